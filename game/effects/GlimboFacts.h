#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
}

namespace game {

// A new fun fact every five seconds; each of the ten once per cycle, in random order.
class GlimboFacts : public engine::Component {
  public:
    engine::Ref<engine::Label> factText;
    std::vector<std::string> facts = {"fact1", "fact2", "fact3", "fact4", "fact5",
                                      "fact6", "fact7", "fact8", "fact9", "fact10"};
    std::vector<std::string> remainingFacts;

    void Start() override;

  private:
    engine::Routine Rotate();
};

}  // namespace game
