#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/state/RunState.h"

namespace engine {
class GameObject;
}

namespace game {

// The promotion panel: three slides in turn, a blinking tap hint, and links to the
// maker's other game and social-media page. Once closed it stays away for the run.
class ads : public engine::Component {
  public:
    std::array<engine::Ref<engine::GameObject>, 3> indexObject;
    int adindex = 0;
    float timer = 0;
    float tt = 0;
    static inline bool& close0 = state::run.season3.close0;
    engine::Ref<engine::GameObject> tapObj;
    int tapIndex = 0;

    void Start() override;
    void Update() override;

    void OpenVusk();
    void OpenSocialPage();
    void close();

  private:
    engine::Routine BlinkTapHint();
    void ShowSlide(int shown, float seconds);
};

}  // namespace game
