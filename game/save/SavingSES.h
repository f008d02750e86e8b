#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/KeptFile.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/save/Season3Save.h"

namespace game {

class ShoppingItem;

// The season-3 save file: created with new-save values on the first launch, read once at
// start-up, rewritten whenever something worth keeping changes.
class SavingSES : public engine::Singleton<SavingSES> {
  public:
    std::string savePath;
    std::vector<ShoppingItem*> shopItems;

    // How save files reach the disk; a test puts a failing disk here.
    static inline engine::KeptFile::Writer writer = &engine::AtomicFile::Write;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void Save();
    void LoadSave();
    // Saves through the live saver, which every scene after start-up has.
    static void SaveNow();

    // The record as it would be written now.
    Season3Save Snapshot() const;
    // Language keys of what the player should be told about the save since last asked.
    std::vector<std::string> TakeNotices() { return std::exchange(notices_, {}); }

  private:
    engine::Routine EndOfLaunch();
    Season3Save FirstLaunchSave();
    void Apply(const Season3Save& save);
    void TellOfUnreadable(const engine::KeptFile::Loaded& loaded);
    void TellOfWriteFailure(const std::string& why);

    std::string library_;
    std::optional<engine::KeptFile> file_;
    bool nads_ = false;
    bool boughtSeasonHat_ = false;
    bool launching_ = false;
    bool saveAfterLaunch_ = false;
    bool toldOfWriteFailure_ = false;
    std::vector<std::string> notices_;
};

}  // namespace game
