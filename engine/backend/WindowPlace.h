#pragma once

#include <optional>
#include <vector>

namespace engine {

// The window's size and place on the desktop, kept in the stored preferences between runs.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;

    // The smallest window in which every button can still be hit and every text read.
    static constexpr int kMinimumWidth = 324;
    static constexpr int kMinimumHeight = 576;

    static std::optional<WindowPlace> Load();
    void Store() const;

    // This place made usable on these displays: at least the minimum size, no larger than
    // the display it is on, and on a display at all; none when it lies off every display.
    std::optional<WindowPlace> FittedTo(const std::vector<WindowPlace>& displays) const;
};

}  // namespace engine
