#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// Marks a language button while its language is the current one, so the player sees
// which one is chosen (and the mark moves at once when another is tapped).
class LanguageMark : public engine::Component {
  public:
    std::string language;
    engine::Ref<engine::Image> face;
    engine::Color color;
    engine::Color markedColor;

    void LateUpdate() override;
};

}  // namespace game
