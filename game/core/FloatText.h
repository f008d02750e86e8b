#pragma once

#include <string>

namespace game {

// A float as the log lines show it, to six significant digits ("0.5", "216.667").
std::string FloatText(float value);

}  // namespace game
