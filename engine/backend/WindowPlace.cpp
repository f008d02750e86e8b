/*
 * Saves a window's rectangle in the preferences and fits a rectangle to the displays at hand.
 * FittedTo picks a display first, then settles the size, and only then the position, which depends
 * on the fitted size.
 */
#include "engine/backend/WindowPlace.h"

#include <algorithm>

#include "engine/core/Prefs.h"

namespace engine {
namespace {

constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";

bool Contains(const WindowPlace& display, long long x, long long y) {
    // The sums are 64-bit so that large stored values cannot overflow. Right and bottom edges are
    // exclusive, so a point on the border of two adjoining displays belongs to one.
    return x >= display.x && y >= display.y && x < display.x + (long long)display.width &&
           y < display.y + (long long)display.height;
}

}  // namespace

std::optional<WindowPlace> WindowPlace::Load() {
    // A place counts only when all four values are stored.
    for (const char* key : {kX, kY, kWidth, kHeight}) {
        if (!Prefs::HasKey(key)) {
            return std::nullopt;
        }
    }
    return WindowPlace{Prefs::GetInt(kX), Prefs::GetInt(kY), Prefs::GetInt(kWidth),
                       Prefs::GetInt(kHeight)};
}

void WindowPlace::Store() const {
    Prefs::SetInt(kX, x);
    Prefs::SetInt(kY, y);
    Prefs::SetInt(kWidth, width);
    Prefs::SetInt(kHeight, height);
}

std::optional<WindowPlace> WindowPlace::FittedTo(const std::vector<WindowPlace>& displays) const {
    // The display under the window's title bar, so it can still be grabbed and moved.
    auto display = std::find_if(displays.begin(), displays.end(), [&](const WindowPlace& d) {
        // Tests the middle of the top edge, with the width held to 0..65536 whatever was stored.
        return Contains(d, x + std::clamp(width, 0, 1 << 16) / 2LL, y);
    });
    if (display == displays.end()) {
        return std::nullopt;
    }
    WindowPlace fitted = *this;
    // The inner max keeps the bounds in order, as std::clamp requires: on a display 300 wide the
    // width becomes 324.
    fitted.width = std::clamp(width, kMinimumWidth, std::max(kMinimumWidth, display->width));
    fitted.height = std::clamp(height, kMinimumHeight, std::max(kMinimumHeight, display->height));
    // On a display 1920 wide at 0, an 800 wide window at 1500 moves to 1120; one wider than the
    // display starts at its left edge.
    fitted.x =
        std::clamp(x, display->x, std::max(display->x, display->x + display->width - fitted.width));
    fitted.y = std::clamp(y, display->y,
                          std::max(display->y, display->y + display->height - fitted.height));
    return fitted;
}

}  // namespace engine
