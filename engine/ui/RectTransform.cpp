/*
 * Works out where a rectangle lies from its anchors, pivot, offset, turn and scale. Nothing is
 * cached: queries walk up the parents to the root, whose parent is the canvas, so a changed field
 * counts from the next call. Sizes derive from the parent's size, positions from chaining
 * localToParent onto the parent's localToWorld.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    // An inset of 10 gives -20, which leaves 10 on each side when the pivot is centred.
    sizeDelta = {-2 * inset, -2 * inset};
}

RectTransform::ParentRect RectTransform::parentRect() const {
    GameObject* parent = owner_.parent();
    if (!parent) {
        return {{0, 0}, kCanvasSize};
    }
    // Its size once: asking the parent for its corner and its size apart asks every
    // ancestor twice as often as the one below it.
    const RectTransform& p = parent->rect();
    const Vec2 size = p.size();
    return {size * Vec2{-p.pivot.x, -p.pivot.y}, size};
}

Vec2 RectTransform::size() const {
    ParentRect parent = parentRect();
    // In a parent 1080 wide, anchors 0 and 1 with a sizeDelta of -20 give 1060; equal anchors
    // leave sizeDelta alone.
    return (anchorMax - anchorMin) * parent.size + sizeDelta;
}

Affine RectTransform::localToParent() const {
    ParentRect parent = parentRect();
    Vec2 anchorLow = parent.min + anchorMin * parent.size;
    Vec2 anchorHigh = parent.min + anchorMax * parent.size;
    // The pivot lands at its own fraction of the span between the anchors, before anchoredPosition
    // shifts it.
    Vec2 anchorPoint = anchorLow + (anchorHigh - anchorLow) * pivot;
    return Affine::Translate(anchorPoint + anchoredPosition) *
           Affine::RotateScale(rotation, localScale);
}

Affine RectTransform::parentToWorld() const {
    GameObject* parent = owner_.parent();
    return parent ? parent->rect().localToWorld() : Affine{};
}

Affine RectTransform::localToWorld() const {
    return parentToWorld() * localToParent();
}

void RectTransform::SetPosition(Vec2 world) {
    // The difference is taken in the parent's space, where anchoredPosition is measured, so
    // anchors and pivot need no change.
    Vec2 inParent = parentToWorld().Inverse().Apply(world);
    Vec2 current = localToParent().Apply({0, 0});
    anchoredPosition = anchoredPosition + (inParent - current);
}

Vec2 RectTransform::lossyScale() const {
    Vec2 scale = localScale;
    for (GameObject* p = owner_.parent(); p; p = p->parent()) {
        scale = scale * p->rect().localScale;
    }
    return scale;
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    // Undoing the transform makes the test upright, even for a turned rectangle. Edges count as
    // inside.
    Vec2 local = localToWorld().Inverse().Apply(worldPoint);
    Vec2 low = rectMin();
    Vec2 high = low + size();
    return local.x >= low.x && local.x <= high.x && local.y >= low.y && local.y <= high.y;
}

Vec2 RectTransform::WorldCenter() const {
    return localToWorld().Apply(rectMin() + size() * 0.5f);
}

RectTransform::Bounds RectTransform::WorldBounds() const {
    Affine toWorld = localToWorld();
    Vec2 low = rectMin();
    Vec2 high = low + size();
    Vec2 first = toWorld.Apply(low);
    Vec2 least = first;
    Vec2 most = first;
    // Once turned, any corner can be the extreme one, so all four are compared.
    for (Vec2 corner : {Vec2{high.x, low.y}, high, Vec2{low.x, high.y}}) {
        Vec2 at = toWorld.Apply(corner);
        least = {std::min(least.x, at.x), std::min(least.y, at.y)};
        most = {std::max(most.x, at.x), std::max(most.y, at.y)};
    }
    return {least, most - least};
}

bool RectTransform::OnCanvas() const {
    const Bounds bounds = WorldBounds();
    return bounds.min.x < kCanvasSize.x && bounds.min.y < kCanvasSize.y &&
           bounds.min.x + bounds.size.x > 0 && bounds.min.y + bounds.size.y > 0;
}

}  // namespace engine
