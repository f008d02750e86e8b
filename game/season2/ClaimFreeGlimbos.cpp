/*
 * Opens and closes the download screen and pays each button's reward once. The displaying flag
 * carries the intent between the methods: Start and the closing routine hide the object only while
 * it is false.
 */
#include "game/season2/ClaimFreeGlimbos.h"

#include "engine/core/Platform.h"
#include "engine/ui/Animator.h"
#include "game/season2/Season2Counters.h"

namespace game {

void ClaimFreeGlimbos::Start() {
    if (!displaying) {
        gameObject().SetActive(false);
    }
}

void ClaimFreeGlimbos::HasDownload(int buttonId) {
    if (buttonId != 0 && buttonId != 1) {
        return;
    }
    bool& claimed = buttonId == 0 ? claimed1 : claimed2;
    // Without a reward screen set, nothing is paid and the claim stays open, yet the page still
    // opens.
    if (!claimed && rewardScreen) {
        engine::Instantiate(rewardScreen, &gameObject());
        AddCapped(state::run.season2.glimbos, reward);
        claimed = true;
    }
    state::AskSeason2Save();
    engine::Platform::OpenURL(urls[std::size_t(buttonId)]);
}

void ClaimFreeGlimbos::OpenDownloadPage() {
    if (th) {
        th->SetBool("close", false);
    }
    // Set before activating, because a Start that runs only now would otherwise hide the screen
    // again.
    displaying = true;
    gameObject().SetActive(true);
}

void ClaimFreeGlimbos::CloseDownloadScreen() {
    if (th) {
        th->SetBool("close", true);
    }
    displaying = false;
    if (!gameObject().activeSelf()) {
        return;
    }
    // Drops the wait of an earlier close, so repeated presses leave one routine running.
    StopAllRoutines();
    StartRoutine(HideAfterClosing());
}

// Hidden once the closing animation has played, unless the screen was opened again meanwhile.
engine::Routine ClaimFreeGlimbos::HideAfterClosing() {
    co_await engine::NextFrame();
    co_await engine::WaitUntil([this] { return displaying || !th || th->normalizedTime() >= 1; });
    if (!displaying) {
        gameObject().SetActive(false);
    }
}

}  // namespace game
