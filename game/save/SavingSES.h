#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void Save();
    void LoadSave();
    // Saves through the live saver, which every scene after start-up has.
    static void SaveNow();

    // The record as it would be written now.
    Season3Save Snapshot() const;
    // True once after the save file could not be read, so the player can be told.
    bool TakeUnreadableNotice() { return std::exchange(unreadableNotice_, false); }

  private:
    void CreateSave();
    void Apply(const Season3Save& save);
    void SetAsideUnreadable(const std::string& why);
    void Write(const Season3Save& save);

    std::string library_;
    bool nads_ = false;
    bool boughtSeasonHat_ = false;
    bool unreadableNotice_ = false;
};

}  // namespace game
