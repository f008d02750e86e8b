#include "game/season2/swipeScript3.h"

namespace game {

swipeScript3::swipeScript3() {
    if (instance == nullptr) {
        instance = this;
    }
}

swipeScript3::~swipeScript3() {
    if (instance == this) {
        instance = nullptr;
    }
}

void swipeScript3::KatanaEventActive() {
    if (collected) {
        collected->gameObject().SetActive(true);
    }
    katana = true;
    ll = false;
    coll = 0;
}

void swipeScript3::KatanaEventUnactive() {
    katana = false;
    swiped = false;
    if (main) {
        main->SetActive(true);
    }
}

void swipeScript3::ResetGlimbo() {
    if (!katana && main) {
        main->SetActive(true);
    }
}

}  // namespace game
