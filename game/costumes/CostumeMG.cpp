#include "game/costumes/CostumeMG.h"

#include "engine/core/GameObject.h"
#include "game/core/VariableReader.h"
#include "game/costumes/CostumeItem.h"
#include "game/costumes/CostumePicture.h"
#include "game/costumes/CustomeInventory.h"
#include "game/save/SavingSES.h"

namespace game {

void CostumeMG::Start() {
    StartRoutine(FirstDraw());
}

// The inventory puts the saved costume back a frame later and reads it from the store, so
// a display that starts bare leaves the store alone.
engine::Routine CostumeMG::FirstDraw() {
    co_await engine::WaitEndOfFrame();
    co_await engine::NextFrame();
    co_await engine::WaitEndOfFrame();
    if (currentCostume) {
        RenderChanges();
    }
}

void CostumeMG::UpdateCostume(const CostumeItem* costume) {
    currentCostume = costume;
    RenderChanges();
}

void CostumeMG::RenderChanges() {
    engine::GameObject* hatImage = Required(hat, "hat");
    engine::GameObject* glassesImage = Required(glasses, "glasses");
    static const engine::Template kNone;
    if (hatImage) {
        ShowCostumePicture(*hatImage, currentCostume ? currentCostume->hat : kNone);
    }
    if (glassesImage) {
        ShowCostumePicture(*glassesImage, currentCostume ? currentCostume->glasses : kNone);
    }
    if (VariableReader* store = VariableReader::Instance()) {
        store->costumeEquipped = currentCostume != nullptr;
        store->currentCostume = currentCostume ? currentCostume->costumeName : "";
    }
    FitSeasonHat();
    SavingSES::SaveNow();
}

void CostumeMG::FitSeasonHat() {
    VariableReader* store = VariableReader::Instance();
    if (seasonHat && store) {
        seasonHat->SetActive(store->equippedSEShat && !WearsHat());
    }
}

// Until the inventory puts the saved costume back, the store says what will be worn, so the
// season hat does not show for the frames in between.
bool CostumeMG::WearsHat() const {
    const CostumeItem* worn = currentCostume;
    VariableReader* store = VariableReader::Instance();
    CustomeInventory* inventory = CustomeInventory::Instance();
    if (!worn && store && store->costumeEquipped && inventory) {
        worn = inventory->Item(store->currentCostume);
    }
    return worn && worn->hat;
}

}  // namespace game
