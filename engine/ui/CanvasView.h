#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where the canvas lands on a render target: canvas points (y up) scaled into target
// pixels (y down) and centred, so a window is drawn at its own resolution, letterboxed.
struct CanvasView {
    float scale = 1;
    Vec2 offset;  // the canvas's top-left corner, in target pixels

    // The largest view of the whole canvas that fits a target of this many pixels.
    static CanvasView Fit(int width, int height);

    Vec2 ToTarget(Vec2 canvas) const;
    Vec2 ToCanvas(Vec2 target) const;
    // The canvas's box on the target, in pixels.
    Vec2 size() const;
    friend bool operator==(const CanvasView&, const CanvasView&) = default;
};

}  // namespace engine
