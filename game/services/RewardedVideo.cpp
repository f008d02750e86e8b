/*
 * Plays the clip on unscaled time, then shrinks and destroys its own object once closed. closing_
 * switches between the two: negative while playing, afterwards the seconds since the close.
 * AdClose and OnDestroy both report through Finish, and the first one to get there decides the
 * result.
 */
#include "game/services/RewardedVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"

namespace game {

void RewardedVideo::Update() {
    const float step = engine::Time::unscaledDeltaTime();
    if (closing_ >= 0) {
        closing_ += step;
        const float scale = std::max(0.0f, 1 - closing_ / kCloseSeconds);
        rect().localScale = {scale, scale};
        if (closing_ >= kCloseSeconds) {
            engine::Destroy(&gameObject());
        }
        return;
    }
    elapsed_ += step;
    Animate();
    if (countdownText) {
        // Rounds up, so 0.8 seconds left still reads 1 and the ready text waits for the full time.
        int left = static_cast<int>(std::ceil(seconds - elapsed_));
        countdownText->text =
            left > 0 ? AppLanguage::GetLanguageKeyString("reward in") + " " + std::to_string(left)
                     : AppLanguage::GetLanguageKeyString("reward ready");
    }
}

// The Glimbo hops and sways while coins rain past it.
void RewardedVideo::Animate() {
    const float phase = elapsed_ * 2 * 3.14159265f;
    if (clip) {
        clip->rect().anchoredPosition.y = 60 * std::abs(std::sin(phase * 0.8f));
        clip->rect().rotation = 8 * std::sin(phase * 0.4f);
    }
    const float count = static_cast<float>(coins.size());
    for (std::size_t i = 0; i < coins.size(); ++i) {
        if (coins[i]) {
            // Spaces the coins evenly and wraps each one back to the top: four coins over a fall
            // of 900 start 225 apart, and a full fall takes 900 / 420, about 2.1 seconds.
            float fallen = std::fmod(elapsed_ * 420 + coinFall * float(i) / count, coinFall);
            coins[i]->rect().anchoredPosition.y = coinFall / 2 - fallen;
        }
    }
}

void RewardedVideo::AdClose() {
    if (closing_ >= 0) {
        return;
    }
    closing_ = 0;
    Finish(elapsed_ >= seconds);
}

// A video taken away unclosed (its scene went) counts as skipped.
void RewardedVideo::OnDestroy() {
    Finish(false);
}

void RewardedVideo::Finish(bool watched) {
    // The callback is taken out before it is called, so a Finish reached from inside it finds
    // nothing left to run. A moved-from std::function has no guaranteed state, hence the explicit
    // reset.
    if (auto done = std::move(finished)) {
        finished = nullptr;
        done(watched);
    }
}

}  // namespace game
