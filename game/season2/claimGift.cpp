/*
 * Drives one panel and one button through two themes, gift and news, chosen from whether the offer
 * is over or the gift claimed. Start applies the theme and decides what to show; ClaimReward then
 * reads the same flags to decide what a press means. The flags refer to the run state, so they
 * outlast this component.
 */
#include "game/season2/claimGift.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"
#include "game/season2/noChristmas.h"

namespace game {

void claimGift::Start() {
    Theme();
    // Theme has to run first: it enables the button, which LockButton then holds disabled for 6.5
    // seconds.
    if (!xmasrewardClaimed || read) {
        StartRoutine(LockButton());
    } else {
        Show(panel, false);
        gameObject().SetActive(false);
    }
    if (!read) {
        if (!xmasIsover) {
            if (xmasrewardClaimed) {
                return;
            }
            Show(gift, true);
        } else if (!readstatic) {
            ShowNewsPanel();
        }
        read = true;
        state::AskSeason2Save();
    } else if (xmasIsover && !readstatic) {
        ShowNewsPanel();
    }
}

void claimGift::Theme() {
    const bool news = xmasIsover || xmasrewardClaimed;
    if (news && readstatic) {
        Show(panel, false);
    }
    if (!news) {
        Show(gift, true);
        // While the gift is unclaimed `read` is cleared on each Start, so the gift is offered
        // again on the next visit.
        read = false;
    }
    if (engine::Label* label = Required(title, "title")) {
        label->text = AppLanguage::GetLanguageKeyString(news ? "s2 news title" : "s2 gift title");
    }
    if (engine::Image* picture = Required(titleImg, "titleImg")) {
        picture->color = themeSprites[news ? 1 : 0];
    }
    SetButton(news ? "s2 gift ok" : "s2 gift claim", true);
    for (const auto& message : msgs) {
        Show(message, news);
    }
}

void claimGift::ShowNewsPanel() {
    Show(gift, false);
    Show(panel, true);
    // Set on showing rather than on closing, so a later Start does not open the news again while
    // the flag holds.
    readstatic = true;
}

engine::Routine claimGift::LockButton() {
    if (claimButton) {
        claimButton->interactable = false;
    }
    co_await engine::WaitSeconds(kLockSeconds);
    // The button is tested again after the wait instead of being relied on across it.
    if (claimButton) {
        claimButton->interactable = true;
    }
}

void claimGift::ClaimReward() {
    readstatic = true;
    if (xmasIsover) {
        Play(auid3);
        Show(panel, false);
        state::AskSeason2Save();
    } else if (!xmasrewardClaimed) {
        // Disabled before the routine starts, so a second press cannot open the gift twice.
        SetButton("", false);
        Play(auid);
        StartRoutine(OpenGift());
    } else {
        Play(auid3);
        // Reached by the second press, after OpenGift has set the claimed flag; this is where the
        // festive look is chosen.
        state::run.season2.xmasindex = noChristmas::kChristmas;
        Show(panel, false);
        state::AskSeason2Save();
    }
}

engine::Routine claimGift::OpenGift() {
    Play(fireworkSound);
    if (giftanimator) {
        giftanimator->SetBool("open", true);
    }
    co_await engine::WaitSeconds(kOpeningSeconds);
    Show(gift, true);
    co_await engine::WaitSeconds(kShownSeconds);
    Play(auid2);
    co_await engine::WaitSeconds(kShownSeconds);
    // Set 2.9 seconds in (2.3 + 0.3 + 0.3), just before the button is enabled again, so the next
    // press takes ClaimReward's last branch.
    xmasrewardClaimed = true;
    Play(monkeSound);
    SetButton("s2 gift awesome", true);
}

void claimGift::SetButton(const std::string& key, bool interactable) {
    if (engine::Label* label = Required(claimButtontext, "claimButtontext")) {
        label->text = key.empty() ? "" : AppLanguage::GetLanguageKeyString(key);
    }
    if (engine::Button* button = Required(claimButton, "claimButton")) {
        button->interactable = interactable;
    }
}

void claimGift::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace game
