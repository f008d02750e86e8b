#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace game {

// Katana time's slicing: while the shop runs katana time, every swipe across the screen
// slices the big glimbo and pays by the katana level.
class swipeScript3 : public engine::Component {
  public:
    static inline swipeScript3* instance = nullptr;

    bool swipedLeft = false;
    bool swipedRight = false;
    bool swipedUp = false;
    bool swipedDown = false;
    bool swiped = false;
    bool cnRun = false;
    float minDIST = 0;
    engine::Vec2 startPos;
    engine::Vec2 direction;
    engine::Template bb;  // the slash effect
    engine::Ref<engine::GameObject> transf;
    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::Label> collected;
    std::shared_ptr<engine::AudioSource> swap;
    std::int32_t coll = 0;
    bool katana = false;
    bool ll = false;
    float tm = 0;

    swipeScript3();
    ~swipeScript3() override;

    // The shop's calls at the start and the end of katana time.
    void KatanaEventActive();
    void KatanaEventUnactive();
    void ResetGlimbo();
};

}  // namespace game
