#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A text that slides in to a first place, creeps on, and at `offTimer` hurries to its last
// place and stays; one that does not get there in 10 seconds starts over.
class textAnimation : public engine::Component {
  public:
    engine::Vec2 pos1;
    engine::Vec2 pos2;
    float offTimer = 6;
    float speed = 900;
    float timer = 0;
    float tt = 0;
    bool stc = false;
    bool stc2 = false;
    bool reset = false;
    bool stopCode = false;

    static constexpr float kInFrom = 1;
    static constexpr float kInUntil = 1.7f;
    static constexpr float kCreep = 20;
    static constexpr float kHurry = 1000;
    static constexpr float kGiveUp = 10;

    void Start() override;
    void Update() override;

  private:
    void MoveTowards(engine::Vec2 to, float unitsPerSecond);
    void StartOver();

    engine::Vec2 start_;
};

}  // namespace game
