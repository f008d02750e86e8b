/*
 * Carries the season-3 save between the disk and the live game state. Awake picks the library
 * name, Start opens the file and loads it, and Apply spreads the record over VariableReader, the
 * shop items, the season-3 statics and two private flags; Snapshot gathers the same places back
 * into a record for Save. The two directions must stay in step, or a value is lost at the next
 * save. During the launch frame Save just notes the request, and EndOfLaunch carries it out a
 * frame later.
 */
#include "game/save/SavingSES.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Routine.h"
#include "engine/serial/NrbfReader.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/save/SaveLibrary.h"
#include "game/save/SaveTrouble.h"
#include "game/save/Season3SaveNrbf.h"
#include "game/shop/ShoppingItem.h"
#include "game/state/RunState.h"

namespace game {
namespace {

ShoppingItemSaveData RecordOf(const ShoppingItem& item) {
    // The values are positional, so their order must match the members of ShoppingItemSaveData.
    return {item.definitionName, item.itemLevel, item.itemPrice,     item.acTimer,
            item.acTime,         item.unlocked,  item.alreadySpawned};
}

void Restore(ShoppingItem& item, const ShoppingItemSaveData& record) {
    item.itemLevel = record.ItemLevel;
    item.itemPrice = record.ItemPrice;
    item.acTimer = record.ACTimer;
    item.acTime = record.ACTime;
    item.unlocked = record.Unlocked;
    item.alreadySpawned = record.AlreadySpawned;
}

// Store fields and the save members they are kept in, of the same type.
template <class T>
struct Kept {
    // Sharing T makes a row that pairs a counter with a flag fail to compile.
    T VariableReader::*store;
    T Season3Save::*save;
};

constexpr Kept<engine::BigInteger> kCounters[] = {
    {&VariableReader::glimboReader, &Season3Save::glimbos},
    {&VariableReader::x423ewedw, &Season3Save::x423ewedw},
    {&VariableReader::xpReader, &Season3Save::xp},
    {&VariableReader::xpNeedReader, &Season3Save::xpNeed},
    {&VariableReader::levelReader, &Season3Save::level},
    {&VariableReader::multiplier, &Season3Save::multiplier},
    {&VariableReader::xp_multiplier, &Season3Save::xp_multiplier},
};

constexpr Kept<bool> kFlags[] = {
    {&VariableReader::music, &Season3Save::music},
    {&VariableReader::fxs, &Season3Save::fxs},
    {&VariableReader::graphics, &Season3Save::graphics},
    {&VariableReader::displayedWelcome, &Season3Save::displayedWelcome},
    {&VariableReader::equippedSEShat, &Season3Save::equippedSEShat},
    {&VariableReader::costumeEquipped, &Season3Save::costumeEquipped},
};

void CopyStore(const VariableReader& store, Season3Save& save) {
    for (const auto& kept : kCounters) {
        // Both CopyStore overloads run over the same tables, so a new row is saved and loaded
        // alike.
        save.*kept.save = store.*kept.store;
    }
    for (const auto& kept : kFlags) {
        save.*kept.save = store.*kept.store;
    }
}

void CopyStore(const Season3Save& save, VariableReader& store) {
    for (const auto& kept : kCounters) {
        store.*kept.store = save.*kept.save;
    }
    for (const auto& kept : kFlags) {
        store.*kept.store = save.*kept.save;
    }
}

}  // namespace

void SavingSES::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    library_ = SaveLibraryFromSettings();
}

void SavingSES::Start() {
    savePath = (engine::Paths::DataDir() / "tappolo_SES03.dat").string();
    engine::KeptFile::Options options;
    // The writer is copied here, so a replacement must be set before Start.
    options.writer = writer;
    options.maxSize = engine::nrbf::kMaxStreamBytes;
    file_.emplace(savePath, std::move(options));
    // Set before LoadSave, whose language change may ask for a save.
    launching_ = true;
    LoadSave();
    StartRoutine(EndOfLaunch());
}

// Leaving the game or sending it to the background saves at once, from any scene, even in
// the launch frame whose saves otherwise wait for its end: the app may get no later frame.
void SavingSES::OnApplicationPause(bool paused) {
    if (paused) {
        // Both flags are cleared first: launching_ would make Save put the request off, and
        // saveAfterLaunch_ would make EndOfLaunch write a second time.
        launching_ = false;
        saveAfterLaunch_ = false;
        Save();
    }
}

// Saves asked for in the launch frame (the loaded language applied twice, the welcome) are
// made as one in the next frame, so a first launch writes its file once.
engine::Routine SavingSES::EndOfLaunch() {
    co_await engine::NextFrame();
    // Must come before Save, which would otherwise set saveAfterLaunch_ again and write nothing.
    launching_ = false;
    if (std::exchange(saveAfterLaunch_, false)) {
        Save();
    }
}

// Every shop item back at its defaults, and a record of them.
Season3Save SavingSES::FirstLaunchSave() {
    Season3Save save = NewSeason3Save(library_);
    save.set_language = AppLanguage::DeviceLanguage();
    for (ShoppingItem* item : shopItems) {
        item->SV_SetDefaultValues();
        save.shopItemDatas->push_back(RecordOf(*item));
    }
    return save;
}

Season3Save SavingSES::Snapshot() const {
    const VariableReader& store = *VariableReader::Instance();
    Season3Save save = NewSeason3Save(library_);
    CopyStore(store, save);
    for (const ShoppingItem* item : shopItems) {
        // NewSeason3Save has to return a list that is present, since using -> on an empty optional
        // is undefined.
        save.shopItemDatas->push_back(RecordOf(*item));
    }
    // This value and boughtSeasonHat_ are kept in the saver itself; they pass from the loaded
    // record to the next one unchanged.
    save.nads = nads_;
    const Season3Statics& statics = state::run.season3;
    save.set_language = statics.set_language;
    save.boughtSeasonHat = boughtSeasonHat_;
    save.lastNewsID = statics.lastNewsID;
    save.currentCostume = store.currentCostume;
    save.claimedHolidayGift = statics.claimedHolidayGift;
    return save;
}

void SavingSES::Save() {
    // file_ is empty until Start, so an earlier request does nothing.
    if (!file_) {
        return;
    }
    if (launching_) {
        saveAfterLaunch_ = true;
        return;
    }
    engine::Log::Info("saving..");
    engine::Log::Info("<color='green'>" + VariableReader::Instance()->glimboReader.str() +
                      " </color>");
    try {
        // Building the record and its bytes is inside the try too, so a failure there is reported
        // like a disk error.
        file_->Write(WriteSeason3(Snapshot()));
    } catch (const std::exception& error) {
        TellOfWriteFailure(error.what());
        return;
    }
    engine::Log::Info("game saved");
}

void SavingSES::SaveNow() {
    if (SavingSES* saver = Instance()) {
        saver->Save();
    }
}

// The old file stays as it was; every later save tries again, and the player hears of it
// once a run.
void SavingSES::TellOfWriteFailure(const std::string& why) {
    engine::Log::Error("The game could not be saved to " + savePath + ": " + why);
    // The exchange sets the flag and returns its old value, so later failures reach the log but
    // add no notice.
    if (!std::exchange(toldOfWriteFailure_, true)) {
        notices_.push_back(file_->HasGoodFile() ? "savefailed" : "savefailednone");
    }
}

void SavingSES::LoadSave() {
    std::optional<Season3Save> save;
    // The callback assigns save after ReadSeason3 returns, so a read that throws leaves it as it
    // was.
    const engine::KeptFile::Loaded loaded =
        file_->Load([&](std::span<const std::byte> bytes) { save = ReadSeason3(bytes); });
    if (loaded.unreadable) {
        TellOfUnreadable(loaded);
    } else if (!save) {
        engine::Log::Info("creating save");
    }
    // With no record from the file or a backup, the game starts from a first-launch record, which
    // takes the same path through Apply as a loaded one.
    Apply(save ? *save : FirstLaunchSave());
    // Apply must run first, as it puts the language into the statics.
    if (AppLanguage* language = AppLanguage::Instance()) {
        language->SetLanguage(state::run.season3.set_language);
    }
}

void SavingSES::TellOfUnreadable(const engine::KeptFile::Loaded& loaded) {
    notices_.push_back(ReportUnreadable(savePath, loaded, ""));
}

// A file read under another library name is written back under ours.
void SavingSES::Apply(const Season3Save& save) {
    for (const auto& record : save.shopItemDatas.value_or(ShopItemList{})) {
        // Null records and records without a name are skipped; an item that no record names keeps
        // its current values.
        if (!record || !record->ItemName) {
            continue;
        }
        for (ShoppingItem* item : shopItems) {
            if (item->definitionName == *record->ItemName) {
                Restore(*item, *record);
                break;
            }
        }
    }
    VariableReader& store = *VariableReader::Instance();
    CopyStore(save, store);
    Season3Statics& statics = state::run.season3;
    // A null text becomes empty here, and Snapshot later writes it as an empty string, not as
    // null.
    statics.set_language = save.set_language.value_or("");
    store.currentCostume = save.currentCostume.value_or("");
    statics.lastNewsID = save.lastNewsID;
    statics.claimedHolidayGift = save.claimedHolidayGift;
    nads_ = save.nads;
    boughtSeasonHat_ = save.boughtSeasonHat;
}

}  // namespace game
