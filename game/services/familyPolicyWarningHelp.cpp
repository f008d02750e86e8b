/*
 * Hides the notice at the start, shows it on ClickAds and hides it again on Close, all through
 * Show.
 */
#include "game/services/familyPolicyWarningHelp.h"

#include "engine/core/GameObject.h"

namespace game {

void familyPolicyWarningHelp::Start() {
    Show(false);
}

void familyPolicyWarningHelp::ClickAds() {
    Show(true);
}

void familyPolicyWarningHelp::Close() {
    Show(false);
}

void familyPolicyWarningHelp::Show(bool shown) {
    if (engine::GameObject* notice = Required(warning, "warning")) {
        notice->SetActive(shown);
    }
}

}  // namespace game
