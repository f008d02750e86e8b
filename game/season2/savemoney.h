#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/InPlaceFile.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/save/Season2Save.h"

namespace game {

// The season-2 save file. It starts at launch, before any season-2 component, reads the file
// into the run's live season-2 record (creating it with new-game values when missing), and
// from then on writes the record at the end of every frame in which a save was asked for,
// and at once when the player leaves. Writes land in place and reach the disk about once a
// second while changes come.
class savemoney : public engine::Singleton<savemoney> {
  public:
    std::string savePath;

    static constexpr double kFlushSeconds = 1.0;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Asks for a save: the record is written at the end of this frame.
    void Save();
    // Reads the file into the live record, after writing a save still asked for.
    void LoadSave();
    // Writes the record now when a save was asked for; the end of each frame calls it.
    void WriteAsked();

    // The record as it would be written now.
    Season2Save Snapshot() const;
    // Language keys of what the player should be told about the save since last asked.
    std::vector<std::string> TakeNotices() { return std::exchange(notices_, {}); }

  private:
    engine::Routine AtEachFrameEnd();
    void Write();
    template <class Flusher>
    void Flush(Flusher flush);
    void Apply(Season2Save loaded);
    void TellOfWriteFailure(const std::string& why);

    std::string library_;
    std::optional<engine::InPlaceFile> file_;
    bool loaded_ = false;
    bool toldOfWriteFailure_ = false;
    std::vector<std::string> notices_;
};

}  // namespace game
