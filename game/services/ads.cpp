/*
 * Turns three promotion slides on a timer, blinks a tap hint from a routine and opens two links.
 * adindex runs one ahead of the slide shown. close0 is bound to the run state, so a new instance
 * of a closed panel hides itself in its first Update.
 */
#include "game/services/ads.h"

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace game {

void ads::Start() {
    StartRoutine(BlinkTapHint());
}

void ads::Update() {
    if (close0) {
        gameObject().SetActive(false);
        return;
    }
    timer += engine::Time::deltaTime();
    // tt starts at 0, so the first Update moves adindex from 0 to 1 and shows slide 0 at once.
    if (timer >= tt) {
        ++adindex;
        timer = 0;
    }
    // Slide 0 for 4 s, slide 1 for 7 s, slide 2 for 4 s, then round again.
    switch (adindex) {
        case 1:
            ShowSlide(0, 4);
            break;
        case 2:
            ShowSlide(1, 7);
            break;
        case 3:
            ShowSlide(2, 4);
            break;
        case 4:
            // The last slide stays up for this frame; the next Update shows slide 0.
            adindex = 1;
            break;
        default:
            break;
    }
}

void ads::ShowSlide(int shown, float seconds) {
    tt = seconds;
    for (int i = 0; i < int(indexObject.size()); ++i) {
        if (indexObject[i]) {
            indexObject[i]->SetActive(i == shown);
        }
    }
}

engine::Routine ads::BlinkTapHint() {
    for (;;) {
        co_await engine::WaitSeconds(0.3);
        // Phase 0 hides the hint, phase 1 shows it and phase 2 leaves it shown while restarting
        // the count: about 0.3 seconds hidden, then 0.6 shown.
        const int phase = tapIndex++;
        if (phase == 2) {
            tapIndex = 0;
        } else if (tapObj) {
            tapObj->SetActive(phase == 1);
        }
    }
}

void ads::OpenVusk() {
    engine::Platform::OpenURL(engine::Settings::GetString("otherGameUrl"));
}

void ads::OpenSocialPage() {
    engine::Platform::OpenURL(engine::Settings::GetString("socialPageUrl"));
}

void ads::close() {
    close0 = true;
    gameObject().SetActive(false);
}

}  // namespace game
