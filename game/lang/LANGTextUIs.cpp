#include "game/lang/LANGTextUIs.h"

#include <algorithm>
#include <cctype>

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
            std::string key = entry.key;
            std::transform(key.begin(), key.end(), key.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            entry.ui->text = AppLanguage::GetLanguageKeyString(key);
        }
    }
}

}  // namespace game
