#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The side panel that slides in with the store or the menu, and out again when the button
// that opened it is pressed a second time.
class whenTheStoreIsClicked : public engine::Component {
  public:
    std::array<engine::Ref<engine::GameObject>, 2> hg;  // 0 the menu, 1 the store
    engine::Ref<engine::Button> storeButton;
    engine::Ref<engine::Button> hamburgerButton;
    int clicks = 0;
    bool store = false;
    bool hamburger = false;
    bool moveB = false;
    engine::Vec2 target;

    static constexpr float kSpeed = 1400;  // canvas units a second

    void Start() override;
    void Update() override;
    void openPanel();
    void hamOpen();
    // The panel is out, or on its way; Close sends it back as a second press would.
    bool IsOpen() const { return clicks % 2 == 1; }
    void Close();

  private:
    void Open(int content, bool& flag);
    void Show(int content);
    bool AtRest() const;

    engine::Vec2 start_;
};

}  // namespace game
