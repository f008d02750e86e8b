#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

// The main scene's three panels that slide up into view and back down.
class MenuManager : public engine::Singleton<MenuManager> {
  public:
    engine::Ref<engine::GameObject> shopMenu;
    engine::Ref<engine::GameObject> settingsMenu;
    engine::Ref<engine::GameObject> inventoryMenu;
    float animationDuration = 0.5f;
    bool isAnimating = false;

    void OpenMenu(const std::string& menu);
    void CloseMenu(const std::string& menu);
    void ForceClose();
    // Escape closes the open menu, the one opened last when there are two.
    void Update() override;

  private:
    std::string lastOpened_;

    engine::GameObject* Panel(const std::string& menu) const;
    void SlideOut(engine::GameObject& panel, bool guarded);
};

}  // namespace game
