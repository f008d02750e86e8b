#pragma once

#include <stdexcept>

namespace engine::nrbf {

// A stream that is not a well-formed save: truncated, foreign or inconsistent.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::nrbf
