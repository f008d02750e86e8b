/*
 * Finds its label at once but reads the text at the end of the frame, and does so once: a later
 * language change doesn't refill it.
 */
#include "game/lang/SetTextLang.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"

namespace game {

void SetTextLang::Start() {
    StartRoutine(Fill());
}

engine::Routine SetTextLang::Fill() {
    engine::Ref<engine::Label> ui = engine::RefTo(gameObject().GetComponent<engine::Label>());
    co_await engine::WaitEndOfFrame();
    if (ui) {
        ui->text = AppLanguage::GetLanguageKeyString(key);
    }
}

}  // namespace game
