#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

// One costume: a hat picture, a glasses picture or both, and where they sit in the
// inventory's preview. An empty picture is one the costume does not have.
struct CostumeItem {
    std::string costumeName;
    engine::Template hat;
    engine::Template glasses;
    engine::Vec2 hatPos{0, 90};
    float hatRotation = 0;  // degrees about z: the pictures are flat
    engine::Vec2 hatScale{1, 1};
    engine::Vec2 glassesPos{0, 29};
    float glassesRotation = 0;
    engine::Vec2 glassesScale{1, 1};
};

}  // namespace game
