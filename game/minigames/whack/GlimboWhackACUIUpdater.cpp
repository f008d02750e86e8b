/*
 * Puts the whack game's scores, lives and result into labels and panels and decides none of them
 * itself. Start slides two panels in, the update calls change one piece of the display each during
 * play, and EndGame fills the end screen and slides the same panels out. Each scene reference is
 * tested before use, so an unset one costs only its own part of the display.
 */
#include "game/minigames/whack/GlimboWhackACUIUpdater.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "game/core/AbbrevationUtility.h"
#include "game/effects/Bounce2d.h"
#include "game/lang/AppLanguage.h"

namespace game {
namespace {

void SlideTo(const engine::Ref<engine::GameObject>& panel, float y, float seconds) {
    if (panel) {
        // Only the height is animated; x is read back from the panel, so it keeps its column.
        engine::RectTransform& rect = panel->rect();
        engine::Tween::AnchorPos(rect, {rect.anchoredPosition.x, y}, seconds,
                                 engine::Ease::InOutExpo);
    }
}

void ShowScore(const engine::Ref<engine::Label>& label, int score) {
    if (!label) {
        return;
    }
    if (auto* bounce = label->gameObject().GetComponent<Bounce2d>()) {
        bounce->Bounce();
    }
    label->text = std::to_string(score);
}

}  // namespace

void GlimboWhackACUIUpdater::Start() {
    SlideTo(scores, 0, startAnimationSpeed);
    SlideTo(playHoles, 10, startAnimationSpeed);
}

void GlimboWhackACUIUpdater::UpdatePlayerScore(int score) {
    ShowScore(playerScoreLabel, score);
}

void GlimboWhackACUIUpdater::UpdateRobotscore(int score) {
    ShowScore(robotScoreLabel, score);
}

void GlimboWhackACUIUpdater::DisableLife(int life) {
    // Lives count from 0, so with three icons a call with 3 or -1 changes nothing.
    if (life >= 0 && life < int(lives.size()) && lives[life]) {
        lives[life]->SetActive(false);
    }
}

void GlimboWhackACUIUpdater::EndGame(bool win, const engine::BigInteger& winamount) {
    if (winLooseText) {
        winLooseText->text =
            win ? AppLanguage::Exclaimed(AppLanguage::GetLanguageKeyString("you win"))
                : AppLanguage::GetLanguageKeyString("too bad");
    }
    // A loss shows 0 whatever amount was passed in.
    shownAmount = win ? winamount : 0;
    if (winAmountText) {
        winAmountText->text = AbbrevationUtility::AbbreviateNumber(shownAmount);
    }
    if (endscreen) {
        endscreen->SetActive(true);
    }
    // The panels part in opposite directions, to y = 900 and y = -900.
    SlideTo(scores, kOutOfSight, 3);
    SlideTo(playHoles, -kOutOfSight, 3);
}

}  // namespace game
