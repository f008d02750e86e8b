#pragma once

#include "engine/core/Component.h"

namespace game {

// The amount on a claimed parcel's label: the plane cash the parcel paid.
class readwin : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
