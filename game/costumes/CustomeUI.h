#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the inventory's user interface; it does nothing by itself.
class CustomeUI : public engine::Component {};

}  // namespace game
