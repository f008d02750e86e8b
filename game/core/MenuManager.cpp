/*
 * Slides panels into view by activating them and moving them to the origin, and out by moving them
 * one canvas height down and deactivating them when the slide ends. While isAnimating is set,
 * requests to open or close are turned away; the completion callback clears it. The inventory may
 * open over another panel, but opening any other menu first sends it away.
 */
#include "game/core/MenuManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioInstancer.h"

namespace game {

engine::GameObject* MenuManager::Panel(const std::string& menu) const {
    if (menu == "shop")
        return shopMenu.get();
    if (menu == "settings")
        return settingsMenu.get();
    if (menu == "inventory")
        return inventoryMenu.get();
    engine::Log::Warning("Menu not found: " + menu);
    return nullptr;
}

void MenuManager::OpenMenu(const std::string& menu) {
    if (menu != "inventory") {
        ForceClose();
    }
    if (isAnimating) {
        return;
    }
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->PlayAudioString("click", true, 1);
    }
    engine::GameObject* panel = Panel(menu);
    if (!panel) {
        return;
    }
    // Asking for a panel that is already open closes it, so one button can serve both ways.
    if (panel->activeSelf()) {
        CloseMenu(menu);
        return;
    }
    isAnimating = true;
    lastOpened_ = menu;
    panel->SetActive(true);
    // The slide may outlast this object, so the callback holds a Ref and tests it before touching
    // the flag.
    engine::Ref<MenuManager> self = engine::RefTo(this);
    engine::Tween::AnchorPos(panel->rect(), {0, 0}, animationDuration, engine::Ease::OutQuad)
        .OnComplete([self] {
            if (self) {
                self->isAnimating = false;
            }
        });
}

void MenuManager::CloseMenu(const std::string& menu) {
    if (isAnimating) {
        return;
    }
    engine::GameObject* panel = Panel(menu);
    if (!panel || !panel->activeSelf()) {
        return;
    }
    SlideOut(*panel, true);
}

void MenuManager::Update() {
    if (!engine::Input::GetKeyDown("escape")) {
        return;
    }
    // The menu opened last is tried first and one press closes one panel. An empty lastOpened_ is
    // skipped, which spares a "Menu not found" warning.
    for (const std::string& menu :
         {lastOpened_, std::string("inventory"), std::string("shop"), std::string("settings")}) {
        engine::GameObject* panel = menu.empty() ? nullptr : Panel(menu);
        if (panel && panel->activeSelf()) {
            CloseMenu(menu);
            return;
        }
    }
}

void MenuManager::ForceClose() {
    if (inventoryMenu && inventoryMenu->activeSelf()) {
        SlideOut(*inventoryMenu, false);
    }
}

// Guarded slides hold off other requests until they end; the forced close does not.
void MenuManager::SlideOut(engine::GameObject& panel, bool guarded) {
    if (guarded) {
        isAnimating = true;
    }
    engine::Ref<MenuManager> self = engine::RefTo(this);
    engine::Ref<engine::GameObject> target = engine::RefTo(&panel);
    engine::Vec2 away{0, -engine::RectTransform::kCanvasSize.y};
    engine::Tween::AnchorPos(panel.rect(), away, animationDuration, engine::Ease::InBack)
        .OnComplete([self, target, guarded] {
            // The panel stays active until the slide is over, since hiding it sooner would cut the
            // movement short.
            if (target) {
                target->SetActive(false);
            }
            if (self && guarded) {
                self->isAnimating = false;
            }
        });
}

}  // namespace game
