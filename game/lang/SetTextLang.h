#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Fills its own label with the text of `key` at the end of its first frame.
class SetTextLang : public engine::Component {
  public:
    std::string key;

    void Start() override;

  private:
    engine::Routine Fill();
};

}  // namespace game
