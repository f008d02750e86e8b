#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class monkeFactory;

// A box on the factory belt: a glimbo landing on its top fills it, one that hits its side
// is a miss.
class boxBehaviour : public engine::Component {
  public:
    // Units a second, negative leftward.
    float speed = -2;
    // The empty and the full look.
    std::array<engine::Ref<engine::GameObject>, 2> sprites;
    engine::Ref<engine::Image> imageRender;
    engine::Ref<engine::GameObject> x2;
    bool a = false;  // filled
    engine::Ref<monkeFactory> factory;

    // How far above the box's centre a glimbo's centre must be to land in it.
    static constexpr float kLandingUnits = 0.5f;

    void Start() override;
    void OnTriggerEnter2D(engine::GameObject& other) override;

    bool isDouble() const;
};

}  // namespace game
