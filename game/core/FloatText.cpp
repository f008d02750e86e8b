/*
 * Formats through a default stream, so 1234567 comes out as 1.23457e+06.
 */
#include "game/core/FloatText.h"

#include <sstream>

namespace game {

std::string FloatText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace game
