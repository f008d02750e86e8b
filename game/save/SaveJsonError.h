#pragma once

#include <stdexcept>

namespace game {

// JSON that does not describe a save record: the message names the member that is wrong.
class SaveJsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
