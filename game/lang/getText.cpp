/*
 * Each frame copies the text of joe or set, as tmpro selects, if both labels exist.
 */
#include "game/lang/getText.h"

#include "engine/core/GameObject.h"

namespace game {

void getText::Update() {
    engine::Label* own = gameObject().GetComponent<engine::Label>();
    const engine::Ref<engine::Label>& source = tmpro ? joe : set;
    if (own && source) {
        own->text = source->text;
    }
}

}  // namespace game
