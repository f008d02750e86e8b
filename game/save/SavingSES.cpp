#include "game/save/SavingSES.h"

#include <filesystem>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/serial/FormatError.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/news/NewsFetcher.h"
#include "game/rewards/FreeGift.h"
#include "game/save/Season3SaveNrbf.h"
#include "game/shop/ShoppingItem.h"

namespace game {
namespace {

ShoppingItemSaveData RecordOf(const ShoppingItem& item) {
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
    library_ = engine::Settings::GetString("saveLibraryName", std::string(kDefaultSaveLibrary));
}

void SavingSES::Start() {
    savePath = (engine::Paths::DataDir() / "tappolo_SES03.dat").string();
    if (!std::filesystem::exists(savePath)) {
        CreateSave();
    }
    LoadSave();
}

// Leaving the game or sending it to the background saves, from any scene. Before the file
// has been read there is nothing of the player's to write.
void SavingSES::OnApplicationPause(bool paused) {
    if (paused && !savePath.empty()) {
        Save();
    }
}

void SavingSES::CreateSave() {
    engine::Log::Info("creating save");
    Season3Save save = NewSeason3Save(library_);
    for (ShoppingItem* item : shopItems) {
        item->SV_SetDefaultValues();
        save.shopItemDatas->push_back(RecordOf(*item));
    }
    Write(save);
}

Season3Save SavingSES::Snapshot() const {
    const VariableReader& store = *VariableReader::Instance();
    Season3Save save = NewSeason3Save(library_);
    CopyStore(store, save);
    for (const ShoppingItem* item : shopItems) {
        save.shopItemDatas->push_back(RecordOf(*item));
    }
    save.nads = nads_;
    save.set_language = AppLanguage::set_language;
    save.boughtSeasonHat = boughtSeasonHat_;
    save.lastNewsID = NewsFetcher::lastNewsID;
    save.currentCostume = store.currentCostume;
    save.claimedHolidayGift = FreeGift::claimedHolidayGift;
    return save;
}

void SavingSES::Save() {
    engine::Log::Info("saving..");
    engine::Log::Info("<color='green'>" + VariableReader::Instance()->glimboReader.str() +
                      " </color>");
    Write(Snapshot());
    engine::Log::Info("game saved");
}

void SavingSES::SaveNow() {
    if (SavingSES* saver = Instance()) {
        saver->Save();
    }
}

void SavingSES::Write(const Season3Save& save) {
    try {
        engine::AtomicFile::Write(savePath, WriteSeason3(save));
    } catch (const std::exception& error) {
        engine::Log::Error("The game could not be saved to " + savePath + ": " + error.what());
    }
}

void SavingSES::LoadSave() {
    Season3Save save;
    try {
        save = ReadSeason3(engine::AtomicFile::Read(savePath));
    } catch (const std::exception& error) {
        SetAsideUnreadable(error.what());
        save = NewSeason3Save(library_);
    }
    Apply(save);
    AppLanguage* language = AppLanguage::Instance();
    if (language) {
        language->SetLanguage(AppLanguage::set_language);
    }
}

// A file that cannot be read is kept, never overwritten; the game goes on from a new save.
void SavingSES::SetAsideUnreadable(const std::string& why) {
    std::string kept = "(it could not be moved)";
    try {
        kept = "it is kept as " + engine::AtomicFile::MoveAside(savePath).string();
    } catch (const std::exception& error) {
        kept += std::string(": ") + error.what();
    }
    engine::Log::Error("The save file " + savePath + " cannot be read (" + why + "); " + kept +
                       "; starting from a new save");
    unreadableNotice_ = true;
}

void SavingSES::Apply(const Season3Save& save) {
    library_ = save.library;
    for (const auto& record : save.shopItemDatas.value_or(ShopItemList{})) {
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
    AppLanguage::set_language = save.set_language.value_or("");
    store.currentCostume = save.currentCostume.value_or("");
    NewsFetcher::lastNewsID = save.lastNewsID;
    FreeGift::claimedHolidayGift = save.claimedHolidayGift;
    nads_ = save.nads;
    boughtSeasonHat_ = save.boughtSeasonHat;
}

}  // namespace game
