#pragma once

#include <string>

#include "engine/core/BigInteger.h"

namespace game {

// Which form of a counted word a language uses for `count`: "one", "two", "few", or "" for
// the plain plural. Amounts of a thousand and more are shown abbreviated ("1.5K"), and
// languages read those with the plain plural.
std::string PluralForm(const std::string& language, const engine::BigInteger& count);

}  // namespace game
