/*
 * Shows queued messages one at a time in a banner that slides in, stays a while and slides out.
 * ShowNotification queues a message and starts Display if the banner is idle; the end of the slide
 * in starts Wait, which sends the banner back, removes the entry and calls Display for the next.
 * The displaying flag keeps a second such chain from starting. A message stays at the front of the
 * queue while it is shown, and SkipNotification cuts its turn short.
 */
#include "game/rewards/NotificationManager.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioInstancer.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/save/SavingSES.h"
#include "game/services/AchievementManager.h"
#include "game/services/AdsManager.h"
#include "game/services/GameServiceIds.h"

namespace game {

void NotificationManager::Start() {
    // Every slide out returns here, so the position must be read before the welcome below can move
    // the banner.
    originalPosition = rect().anchoredPosition;
    VariableReader* store = VariableReader::Instance();
    if (displayWelcome && store && !store->displayedWelcome) {
        // Its English text is the fixed one; a new player reads it in their own language.
        ShowNotification("msg", AppLanguage::GetLanguageKeyString("welcome season 3"));
        store->displayedWelcome = true;
        SavingSES::SaveNow();
    }
}

const NotificationType* NotificationManager::Kind(const std::string& name) const {
    auto it = std::find_if(notificationTypes.begin(), notificationTypes.end(),
                           [&](const NotificationType& kind) { return kind.type == name; });
    return it == notificationTypes.end() ? nullptr : &*it;
}

void NotificationManager::ShowNotification(const std::string& type,
                                           const std::string& notificationMsg) {
    // A type that is not in the list matches nothing, and its message is dropped.
    for (const NotificationType& kind : notificationTypes) {
        if (kind.type != type) {
            continue;
        }
        // Duplicates are judged by text alone, even across types, and the message on screen counts
        // too because it is still in the queue.
        bool queued =
            std::any_of(notificationQueue.begin(), notificationQueue.end(),
                        [&](const auto& entry) { return entry.first == notificationMsg; });
        if (!queued) {
            notificationQueue.emplace_back(notificationMsg, kind.type);
        }
        if (!displaying) {
            Display();
        }
    }
}

void NotificationManager::Display() {
    displaying = true;
    // These are references into the front entry, so the queue must not be empty here and must not
    // change while they are in use. Each caller has just added an entry or tested for one.
    const auto& [text, kindName] = notificationQueue.front();
    if (notificationMSG) {
        notificationMSG->text = text;
    }
    const NotificationType* kind = Kind(kindName);
    if (!kind) {
        return;
    }
    if (kind->notificationSoundEffect && AudioInstancer::Instance()) {
        AudioInstancer::Instance()->PlayAudio(kind->notificationSoundEffect, 0.75f, false);
    }
    ShowIcon(*kind);
    engine::Vec2 shown = targetObject ? targetObject->rect().anchoredPosition : onScreenPosition;
    engine::Ref<NotificationManager> self = engine::RefTo(this);
    // Copied as a number, so the later callback does not depend on the pointer into
    // notificationTypes.
    float displayTime = kind->displayTime;
    SlideTo(shown, [self, displayTime] {
        if (self) {
            // The display time starts when the banner has arrived, not when it sets off. The
            // routine is remembered so that SkipNotification can stop it.
            self->currentWait_ = self->StartRoutine(self->Wait(displayTime));
        }
    });
}

void NotificationManager::ShowIcon(const NotificationType& kind) {
    if (!notificationIcon) {
        return;
    }
    // A kind's own icon value wins over its special icon; with neither, the image is just switched
    // off.
    if (kind.icon) {
        notificationIcon->SetEnabled(true);
        notificationIcon->color = *kind.icon;
        return;
    }
    if (kind.specialIcon) {
        engine::GameObject& copy =
            engine::Instantiate(kind.specialIcon, &notificationIcon->gameObject());
        engine::Destroy(&copy, kind.displayTime);
    }
    notificationIcon->SetEnabled(false);
}

void NotificationManager::SlideTo(engine::Vec2 position, std::function<void()> done) {
    // A slide still under way is ended first, or two tweens would pull the banner to different
    // places.
    engine::TweenRunner::Get().KillOn(&gameObject());
    auto tween = engine::Tween::AnchorPos(rect(), position, animationDuration);
    if (done) {
        tween.OnComplete(std::move(done));
    }
}

void NotificationManager::PopFront() {
    if (!notificationQueue.empty()) {
        notificationQueue.erase(notificationQueue.begin());
    }
}

engine::Routine NotificationManager::Wait(float displayTime) {
    co_await engine::WaitSeconds(displayTime);
    SlideTo(originalPosition);
    // The entry goes as the slide out begins, so the same text can be queued again from now on.
    // The banner still counts as busy until the slide is over: with a duration of 0.5, the next
    // message starts half a second later.
    PopFront();
    co_await engine::WaitSeconds(animationDuration);
    currentWait_ = 0;
    displaying = false;
    if (!notificationQueue.empty()) {
        Display();
    }
}

void NotificationManager::SkipNotification() {
    // Without this stop the old routine would wake up later and remove an entry that belongs to
    // the next message.
    if (currentWait_) {
        StopRoutine(currentWait_);
        currentWait_ = 0;
    }
    SlideTo(originalPosition);
    PopFront();
    // Unlike Wait, this does not let the slide out finish; a waiting message turns the banner
    // round at once.
    displaying = false;
    if (!notificationQueue.empty()) {
        Display();
    }
}

void NotificationManager::BTN_Display(const std::string& noti) {
    if (noti != "freeglimbos") {
        return;
    }
    // The first press only puts up the offer. A press while that offer is at the front goes on to
    // the video.
    if (notificationQueue.empty() || notificationQueue.front().second != "ad") {
        ShowNotification("ad", AppLanguage::GetLanguageKeyString("glimbotv"));
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (ads && !ads->RewardVideoAvailable()) {
        // The service already knows there is none: the offer gives way to saying so at once.
        SkipNotification();
    } else if (notificationMSG) {
        notificationMSG->text = AppLanguage::GetLanguageKeyString("loading");
    }
    // Checked when the video is asked for, not when it has been watched.
    AchievementManager::CheckAndUnlock(GameServiceIds::achievement_dev_supporter());
    StartVideo();
}

void NotificationManager::StartVideo() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowRewardedAd("freeglimbos");
    }
}

}  // namespace game
