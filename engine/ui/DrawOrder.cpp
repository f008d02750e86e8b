/*
 * Walks the hierarchy from each root, parents before children, carrying a layer down the branches,
 * then sorts by layer so that higher layers come last and thus on top.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/SortingGroup.h"

namespace engine {
namespace {

struct Entry {
    int layer;
    std::size_t sequence;
    GameObject* object;
};

void Collect(GameObject& object, int layer, std::vector<Entry>& out) {
    // Returning before the children leaves the whole branch out.
    if (!object.activeSelf() || object.destroying()) {
        return;
    }
    // An override replaces the inherited layer instead of adding to it: order 2 inside a group of
    // order 5 puts that branch at 2.
    if (auto* group = object.GetComponent<SortingGroup>(); group && group->overrideSorting) {
        layer = group->sortingOrder;
    }
    out.push_back({layer, out.size(), &object});
    for (GameObject* child : object.children()) {
        Collect(*child, layer, out);
    }
}

}  // namespace

std::vector<GameObject*> DrawOrder() {
    std::vector<Entry> entries;
    for (GameObject* root : World::Get().Roots()) {
        Collect(*root, 0, entries);
    }
    // Must be stable, so objects of one layer keep their walk order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.layer < b.layer; });
    std::vector<GameObject*> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries) {
        order.push_back(entry.object);
    }
    return order;
}

}  // namespace engine
