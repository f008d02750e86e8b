/*
 * Places each live child below the one before, moving down by its height plus spacing; skipped
 * children leave no gap.
 */
#include "engine/ui/Column.h"

#include "engine/core/GameObject.h"

namespace engine {

void Column::Layout() {
    float top = rect().size().y;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf() || child->destroying()) {
            continue;
        }
        RectTransform& placed = child->rect();
        const Vec2 size = placed.size();
        placed.SetAnchor({0.5f, 0});
        // Adding size times pivot turns the wanted lower-left corner into the pivot's position.
        placed.anchoredPosition = Vec2{-size.x * 0.5f, top - size.y} + size * placed.pivot;
        top -= size.y + spacing;
    }
}

}  // namespace engine
