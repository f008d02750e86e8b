/*
 * Fills the registered labels shortly after start, and again whenever AppLanguage applies a
 * language.
 */
#include "game/lang/LANGTextUIs.h"

#include "game/core/LowerCase.h"
#include "game/lang/AppLanguage.h"

namespace game {

void LANGTextUIs::Start() {
    StartRoutine(RefreshSoon());
}

engine::Routine LANGTextUIs::RefreshSoon() {
    co_await engine::WaitSeconds(0.1);
    SetUI();
}

void LANGTextUIs::SetUI() {
    for (TextUIs& entry : textUIs) {
        if (entry.ui) {
            // Lookup matches exactly, hence the lowered key.
            entry.ui->text = AppLanguage::GetLanguageKeyString(LowerCase(entry.key));
        }
    }
}

}  // namespace game
