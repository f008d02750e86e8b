#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

// Hands out string objects for a graph to be written. The platform interns the empty
// string, so it is always one shared object; other equal strings share one object only
// when interning is asked for.
class StringPool {
  public:
    explicit StringPool(bool internAll) : internAll_(internAll) {}

    // A null value for nullopt, else the string object for `text`.
    Value Get(const std::optional<std::string>& text);

  private:
    bool internAll_;
    StringPtr empty_;
    std::unordered_map<std::string_view, StringPtr> interned_;
};

}  // namespace engine::nrbf
