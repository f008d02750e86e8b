#include "game/costumes/CostumeMG.h"

#include "engine/core/GameObject.h"
#include "game/core/VariableReader.h"
#include "game/costumes/CostumeItem.h"
#include "game/costumes/CostumePicture.h"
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
    SavingSES::SaveNow();
}

}  // namespace game
