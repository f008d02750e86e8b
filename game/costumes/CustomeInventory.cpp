/*
 * Builds the costume menu and switches what is worn. After a short wait SetupDisplay makes an
 * entry for each listed name it can find, then sorts the entries into owned and locked rows. A
 * press arrives from Costume at EquipCostume; UpdateCostume compares it with the store to choose
 * wearing or taking off and hands the result to CostumeMG, which draws it, records it in the store
 * and saves. Entries and the display hold pointers into costumeItems, so that vector must not grow
 * or be replaced while they are in use.
 */
#include "game/costumes/CustomeInventory.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/VariableReader.h"
#include "game/costumes/Costume.h"
#include "game/costumes/CostumeMG.h"
#include "game/rewards/FreeGift.h"

namespace game {
namespace {

const std::string& StoredCostume() {
    static const std::string kNone;
    VariableReader* store = VariableReader::Instance();
    return store ? store->currentCostume : kNone;
}

bool IsRowPiece(const engine::GameObject& object) {
    return object.tag == "ItemRow" || object.tag == "NotUnlockedText" || object.tag == "EmptySlot";
}

}  // namespace

void CustomeInventory::Start() {
    StartRoutine(RestoreWorn());
}

engine::Routine CustomeInventory::RestoreWorn() {
    // Three frames outlast the wait in CostumeMG::FirstDraw when both start together.
    for (int frame = 0; frame < 3; ++frame) {
        co_await engine::WaitEndOfFrame();
        co_await engine::NextFrame();
    }
    SetupDisplay();
    const std::string worn = StoredCostume();
    engine::Log::Info("Costume: " + worn);
    VariableReader* store = VariableReader::Instance();
    CostumeMG* display = CostumeMG::Instance();
    // RenderChanges writes the store and saves, so it runs only when the store says a costume is
    // on; otherwise the display is left as it is.
    if (!worn.empty() && store && store->costumeEquipped && display) {
        display->currentCostume = Item(worn);
        display->RenderChanges();
    }
}

const CostumeItem* CustomeInventory::Item(const std::string& name) const {
    auto found = std::find_if(costumeItems.begin(), costumeItems.end(),
                              [&](const CostumeItem& item) { return item.costumeName == name; });
    return found == costumeItems.end() ? nullptr : &*found;
}

void CustomeInventory::SetupDisplay() {
    if (!costumeTemplate || !rowTemplate || !notUnlockedTemplate) {
        engine::Log::Error("CustomeInventory: the entry, row and caption templates are not wired");
        return;
    }
    // The old entries go before the new ones are made, so calling this again rebuilds the menu
    // instead of doubling it.
    for (const engine::Ref<Costume>& entry : costumes) {
        if (entry) {
            engine::Destroy(&entry->gameObject());
        }
    }
    costumes.clear();
    for (const std::string& name : listedCostumes) {
        if (const CostumeItem* item = Item(name)) {
            AddEntry(*item);
            engine::Log::Info("Costume added: " + name);
        } else {
            engine::Log::Error("Couldn't find costume: " + name + " is it mispelled or not added?");
        }
    }
    RenderCostumeDisplay();
}

void CustomeInventory::AddEntry(const CostumeItem& item) {
    engine::GameObject* rows = Required(itemRowsTransform, "itemRowsTransform");
    if (!rows) {
        return;
    }
    // The entry hangs directly under the container for now; LayOutRows moves it into a row after
    // ClearRows has removed the old ones.
    Costume* entry = engine::Instantiate(costumeTemplate, rows).GetComponent<Costume>();
    entry->cs = engine::RefTo(this);
    // Every costume but the festive one is owned from the start. The gift flag is read as the
    // entry is built, so running SetupDisplay again picks up a claim made since.
    entry->unlocked = item.costumeName != kFestiveCostume || FreeGift::claimedHolidayGift;
    entry->costumeItem = &item;
    // RenderCostume reads the item and the unlocked flag, so both are set before it.
    entry->RenderCostume();
    costumes.push_back(engine::RefTo(entry));
}

void CustomeInventory::RenderCostumeDisplay() {
    ClearRows();
    if (costumes.empty()) {
        engine::Log::Info("No costumes to display.");
        return;
    }
    std::vector<Costume*> owned;
    std::vector<Costume*> locked;
    for (const engine::Ref<Costume>& entry : costumes) {
        (entry->unlocked ? owned : locked).push_back(entry.get());
    }
    LayOutRows(owned, {100, 100});
    if (!locked.empty()) {
        engine::GameObject& caption =
            engine::Instantiate(notUnlockedTemplate, itemRowsTransform.get());
        caption.tag = "NotUnlockedText";
        LayOutRows(locked, {217, 265});
    }
    EvenNames();
    // Locked entries are passed over and keep the unworn look RenderCostume gave them.
    for (Costume* entry : owned) {
        entry->ShowEquipped(entry->costumeItem->costumeName == StoredCostume());
    }
    for (const engine::Ref<Costume>& entry : costumes) {
        entry->gameObject().SetActive(true);
        entry->SetEnabled(true);
    }
}

// Every name at the size the longest one needs, so no costume looks lesser.
void CustomeInventory::EvenNames() {
    // Zero means no label seen yet. Labels showing 40, 28 and 36 all end up at 28.
    int size = 0;
    for (const engine::Ref<Costume>& entry : costumes) {
        if (engine::Label* name = entry->customeName.get()) {
            const int shown = name->shownFontSize();
            size = size == 0 ? shown : std::min(size, shown);
        }
    }
    for (const engine::Ref<Costume>& entry : costumes) {
        if (engine::Label* name = entry->customeName.get()) {
            name->fontSize = size;
        }
    }
}

void CustomeInventory::ClearRows() {
    if (engine::GameObject* rows = itemRowsTransform.get()) {
        for (engine::GameObject* child : rows->children()) {
            if (IsRowPiece(*child)) {
                engine::Destroy(child);
            }
        }
    }
}

void CustomeInventory::LayOutRows(const std::vector<Costume*>& entries, engine::Vec2 fillerSize) {
    engine::GameObject* row = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries 0, 3, 6 and so on each open a new row, and those between join the latest one.
        if (i % kPerRow == 0) {
            row = &engine::Instantiate(rowTemplate, itemRowsTransform.get());
            row->tag = "ItemRow";
        }
        entries[i]->gameObject().SetParent(row);
    }
    // Fills up the last row: 7 entries leave 1 over, so 2 fillers are added. With 6 the outer
    // remainder turns 3 into 0, and with no entries it is 0 too, so the null row is not used.
    const std::size_t missing = (kPerRow - entries.size() % kPerRow) % kPerRow;
    for (std::size_t i = 0; i < missing; ++i) {
        engine::GameObject& filler = engine::GameObject::Create("EmptySlot", row);
        filler.tag = "EmptySlot";
        filler.rect().sizeDelta = fillerSize;
    }
}

void CustomeInventory::EquipCostume(Costume& costume) {
    const std::string& name = costume.costumeItem->costumeName;
    engine::Log::Info("equipped " + name);
    currentEquippedCostume = name;
    UpdateCostume(costume);
}

void CustomeInventory::UpdateCostume(Costume& costume) {
    for (const engine::Ref<Costume>& entry : costumes) {
        if (entry) {
            entry->ShowEquipped(false);
        }
    }
    const CostumeItem* wearing = nullptr;
    // Pressing the costume already worn leaves `wearing` null, which takes it off. The comparison
    // has to come before the display's update, because that overwrites the stored name.
    if (costume.costumeItem->costumeName != StoredCostume()) {
        if (AudioInstancer* audio = AudioInstancer::Instance()) {
            audio->PlayAudioString("special_iap", false, 1);
        }
        costume.ShowEquipped(true);
        wearing = costume.costumeItem;
    }
    if (CostumeMG* display = CostumeMG::Instance()) {
        display->UpdateCostume(wearing);
    }
}

}  // namespace game
