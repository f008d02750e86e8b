#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// A rectangle placed in its parent's rectangle, with y pointing up. The root's parent is
// the 1080 x 1920 canvas.
class RectTransform {
  public:
    static constexpr Vec2 kCanvasSize{1080, 1920};

    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    GameObject& owner() const { return owner_; }

    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 localScale{1, 1};
    float rotation = 0;  // degrees about z, counter-clockwise

    // Anchors, pivot and size in one go; stretch fills the parent.
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    void Stretch(float inset = 0);

    // The rectangle's size and its lower-left corner relative to the pivot.
    Vec2 size() const;
    Vec2 rectMin() const { return size() * Vec2{-pivot.x, -pivot.y}; }

    // Maps this rectangle's pivot-relative points to canvas points.
    Affine localToWorld() const;
    Affine localToParent() const;
    Vec2 position() const { return localToWorld().Apply({0, 0}); }
    void SetPosition(Vec2 world);
    Vec2 lossyScale() const;
    bool Contains(Vec2 worldPoint) const;
    Vec2 WorldCenter() const;
    // The upright canvas rectangle that holds this one, however it is turned or scaled.
    struct Bounds {
        Vec2 min;
        Vec2 size;
        bool Overlaps(const Bounds& other) const {
            return min.x < other.min.x + other.size.x && other.min.x < min.x + size.x &&
                   min.y < other.min.y + other.size.y && other.min.y < min.y + size.y;
        }
    };
    Bounds WorldBounds() const;
    // Whether any of the rectangle lies on the canvas, where it can be seen.
    bool OnCanvas() const;

  private:
    struct ParentRect {
        Vec2 min;
        Vec2 size;
    };
    ParentRect parentRect() const;
    Affine parentToWorld() const;

    GameObject& owner_;
};

}  // namespace engine
