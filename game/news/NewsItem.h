#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

// One entry of the news panel; only the post's text is shown.
class NewsItem : public engine::Component {
  public:
    engine::Ref<engine::Label> blogTitle;
    engine::Ref<engine::Label> blogShortDescription;
};

}  // namespace game
