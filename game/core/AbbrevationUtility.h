#pragma once

#include <map>
#include <string>

#include "engine/core/BigInteger.h"

namespace game {

// Turns a counter into the short text the player sees: 1.23K, 15.5M, 2500S.
class AbbrevationUtility {
  public:
    static std::string AbbreviateNumber(const engine::BigInteger& number);

    // Threshold to suffix, sorted by threshold; built on first use and never changed.
    static const std::map<engine::BigInteger, std::string>& abbrevations();
};

}  // namespace game
