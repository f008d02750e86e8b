#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"

namespace game {

// Katana time's slicing: while the shop runs katana time, every swipe across the screen
// slices the big glimbo and pays by the katana level.
class swipeScript3 : public engine::Component {
  public:
    static inline swipeScript3* instance = nullptr;

    // A slice's pay: what the counter shows and what the balance gets.
    struct Payout {
        std::int32_t counter = 0;
        std::int32_t balance = 0;
    };

    static constexpr float kPauseSeconds = 0.08f;
    static constexpr float kSlashSeconds = 1.5f;
    static constexpr float kCounterSeconds = 2;

    bool swipedLeft = false;
    bool swipedRight = false;
    bool swipedUp = false;
    bool swipedDown = false;
    bool debug = false;
    bool swiped = false;
    bool cnRun = false;
    float minDIST = 0;
    engine::Vec2 startPos;
    engine::Vec2 direction;
    engine::Template bb;  // the slash effect
    engine::Ref<engine::GameObject> transf;
    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::Animator> anm;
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

    // What one slice pays at a katana level, with or without the play-time boost.
    static Payout PayoutFor(std::int32_t katanaLevel, bool boost);

    void Start() override;
    void Update() override;

  private:
    void Detect();
    void DetectTouch();
    void DetectKeys();
    bool AnyDirection() const;
    void Slice();
    void Slash(float degrees);
    void LogDirections();
    void ClearDirections();
    void AfterEvent();
    void ShowCount();
    void ShowMain(bool shown);
    engine::Routine Pause();

    // A touch that began during katana time: only its end is a swipe, so a press from
    // before (the katana button's own) never pays.
    bool touchBegan_ = false;
};

}  // namespace game
