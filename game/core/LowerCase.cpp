/*
 * Converts byte by byte; the unsigned char parameter keeps bytes above 127 within std::tolower's
 * accepted range.
 */
#include "game/core/LowerCase.h"

#include <algorithm>
#include <cctype>

namespace game {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

}  // namespace game
