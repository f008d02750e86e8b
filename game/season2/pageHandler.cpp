/*
 * Shows whichever of two objects matches the page number, while next and prev only move that
 * number and leave the switching to Update.
 */
#include "game/season2/pageHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void pageHandler::Update() {
    for (int i = 0; i < 2; ++i) {
        if (engine::GameObject* shown = pageObj[i].get();
            shown && shown->activeSelf() != (page == i)) {
            shown->SetActive(page == i);
        }
    }
}

void pageHandler::next() {
    engine::Log::Info("nextpage");
    // maxpages is the last page's index, not a count: the default of 1 allows pages 0 and 1.
    if (page < maxpages) {
        ++page;
    }
}

void pageHandler::prev() {
    if (page > 0) {
        --page;
    }
}

}  // namespace game
