#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace game {

// One registered label and the text key that fills it.
struct TextUIs {
    std::string key;
    engine::Ref<engine::Label> ui;
};

}  // namespace game
