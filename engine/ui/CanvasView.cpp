/*
 * Fits the whole canvas into a target and converts points both ways, flipping y between the
 * canvas's upward and the target's downward axis.
 */
#include "engine/ui/CanvasView.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Vec2 kCanvas = RectTransform::kCanvasSize;

}  // namespace

CanvasView CanvasView::Fit(int width, int height) {
    // The floor keeps ToCanvas from dividing by zero when a target has no width or height.
    float scale = std::max(std::min(width / kCanvas.x, height / kCanvas.y), 1e-3f);
    Vec2 shown = kCanvas * scale;
    return {scale, {(width - shown.x) * 0.5f, (height - shown.y) * 0.5f}};
}

Vec2 CanvasView::ToTarget(Vec2 canvas) const {
    return offset + Vec2{canvas.x, kCanvas.y - canvas.y} * scale;
}

Vec2 CanvasView::ToCanvas(Vec2 target) const {
    Vec2 flipped = (target - offset) * (1 / scale);
    return {flipped.x, kCanvas.y - flipped.y};
}

Vec2 CanvasView::size() const {
    return kCanvas * scale;
}

}  // namespace engine
