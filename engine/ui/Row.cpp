/*
 * Lays out a row's active children by overwriting their anchors, sizeDelta and anchoredPosition.
 * Layout first measures them all, as the alignment needs the total width, then places them from
 * left to right.
 */
#include "engine/ui/Row.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void Row::Layout() {
    std::vector<GameObject*> placed;
    for (GameObject* child : gameObject().children()) {
        if (child->activeSelf() && !child->destroying()) {
            placed.push_back(child);
        }
    }
    if (placed.empty()) {
        return;
    }
    const Vec2 box = rect().size();
    const float inner = box.x - padding.left - padding.right;
    const float innerHeight = box.y - padding.top - padding.bottom;
    const float gaps = spacing * static_cast<float>(placed.size() - 1);
    // An inner width of 320 with gaps of 10 gives three children (320 - 20) / 3 = 100 each.
    const float sharedWidth = (inner - gaps) / static_cast<float>(placed.size());

    std::vector<Vec2> sizes;
    float total = gaps;
    for (GameObject* child : placed) {
        // Measured before the anchors change below, since size() depends on them.
        Vec2 size = child->rect().size();
        size.x = controlChildWidth ? sharedWidth : size.x;
        sizes.push_back(size);
        total += size.x;
    }
    // Children are placed from the row's lower-left corner.
    float x = padding.left + (inner - total) * HorizontalFraction(childAlignment);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        RectTransform& child = placed[i]->rect();
        float y = padding.bottom + (innerHeight - sizes[i].y) * VerticalFraction(childAlignment);
        child.SetAnchor({0, 0});
        child.sizeDelta = sizes[i];
        // anchoredPosition places the pivot, so the pivot's share of the size is added to the
        // corner.
        child.anchoredPosition = Vec2{x, y} + sizes[i] * child.pivot;
        x += sizes[i].x + spacing;
    }
}

}  // namespace engine
