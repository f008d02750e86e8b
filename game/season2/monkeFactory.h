#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

// The factory: boxes ride a belt under a hanging glimbo that a press drops; every box
// filled moves the prestige meter, every miss sets it back, and a full meter is a prestige.
class monkeFactory : public engine::Component {
  public:
    static constexpr float kBoxLifetime = 5;
    static constexpr int kDoubleSpeed = -5;  // boxes this fast or faster count twice

    engine::Ref<engine::Slider> monkeymeter;
    int maxVal = 25;
    float monkeyVal = 0;
    float lerpspeed = 1.3f;
    float spawnRate = 5;
    float tt = 0;
    // Where boxes enter, and where glimbos wait, in the canvas.
    std::array<engine::Vec2, 2> spawnpos{};
    // Each builds its object under the canvas and returns it.
    engine::Template newpakkage;
    engine::Template glimboObj;
    engine::Ref<engine::GameObject> a;
    bool pakkageDone = false;
    bool failed = false;
    bool multi = false;
    std::shared_ptr<engine::AudioSource> monke, x;
    engine::Ref<engine::GameObject> pres;  // pops when the prestige rises
    engine::Ref<engine::GameObject> canvas;
    // Where a press drops the glimbo (the whole screen when unset), so pressing the power
    // station's buttons above the floor leaves it hanging.
    engine::Ref<engine::GameObject> pressArea;

    void Start() override;
    void Update() override;

    // A box entering the belt at `speed` units a second.
    engine::GameObject& SpawnBox(int speed);

  private:
    void HangGlimbo();
    void Missed();
    void DropOnPress();
    void Filled();
    void PrestigeUp();
    void DrawMaxVal();
};

}  // namespace game
