/*
 * Slides one panel between start_ and target, with either the menu or the store inside. Both
 * buttons go through Open, which shuts an open panel and otherwise picks the content and sends it
 * out. The parity of clicks says whether it is open, moveB gives the direction, and Update does
 * the moving and locks the buttons.
 */
#include "game/season2/whenTheStoreIsClicked.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioInstancer.h"

namespace game {
namespace {

constexpr float kAtPanel = 1e-10f;

}  // namespace

void whenTheStoreIsClicked::Start() {
    start_ = rect().anchoredPosition;
    // No index equals -1, so this hides both contents.
    Show(-1);
}

void whenTheStoreIsClicked::Update() {
    const engine::Vec2 here = rect().anchoredPosition;
    const bool atTarget = engine::SquaredDistance(here, target) < kAtPanel;
    const bool resting = AtRest();
    if (engine::Button* button = storeButton.get()) {
        // Buttons are locked while the panel slides. When it is out with the menu, the store
        // button stays locked, so only the menu's own button can close it.
        button->interactable = resting && !(atTarget && hamburger);
    }
    if (engine::Button* button = hamburgerButton.get()) {
        button->interactable = resting && !(atTarget && store);
    }
    // Before the first press the panel is left where it stands.
    if (clicks > 0) {
        const engine::Vec2 to = moveB ? target : start_;
        rect().anchoredPosition = engine::MoveTowards(here, to, kSpeed * engine::Time::deltaTime());
    }
}

bool whenTheStoreIsClicked::AtRest() const {
    const engine::Vec2 here = rect().anchoredPosition;
    return engine::SquaredDistance(here, target) < kAtPanel ||
           engine::SquaredDistance(here, start_) < kAtPanel;
}

void whenTheStoreIsClicked::openPanel() {
    Open(1, store);
}

void whenTheStoreIsClicked::hamOpen() {
    Open(0, hamburger);
}

void whenTheStoreIsClicked::Open(int content, bool& flag) {
    if (AudioInstancer* audio = AudioInstancer::Instance()) {
        audio->PlayAudioString("click", false, 1);
    }
    if (IsOpen()) {
        Close();
        return;
    }
    flag = true;
    ++clicks;
    moveB = true;
    Show(content);
}

void whenTheStoreIsClicked::Close() {
    store = false;
    hamburger = false;
    moveB = false;
    // Expects an open panel: the extra click turns an odd count even, which IsOpen reads as shut.
    // The content stays active while it slides out.
    ++clicks;
}

void whenTheStoreIsClicked::Show(int content) {
    for (int i = 0; i < 2; ++i) {
        if (engine::GameObject* shown = hg[i].get()) {
            shown->SetActive(i == content);
        }
    }
}

}  // namespace game
