#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// A key that taps the object it is on, as a pointer pressed and released at its centre
// would: only while nothing else catches the pointer there. A held key taps once, as the
// backend reports a key when it goes down, not while it repeats. The press it uses is used
// up, so nothing else acts on it too.
class KeyTap : public Component {
  public:
    std::string key;  // as the input names it: "space", "return", "h"

    void Update() override;

  private:
    bool Uncovered() const;
};

}  // namespace engine
