/*
 * Plays a rewarded clip through the supplied player and turns its outcome into events. A request
 * either posts a failure or sets showing_, which blocks further requests until Finished clears it.
 */
#include "services/LocalAds.h"

#include "engine/core/MainThread.h"

namespace services {
namespace {

void Raise(const std::function<void()>& event) {
    if (event) {
        event();
    }
}

}  // namespace

void LocalAds::Init(const std::string&) {
    engine::MainThread::Post([this] { Raise(events_.initialised); });
}

void LocalAds::ShowRewardedVideo() {
    if (showing_) {
        return;
    }
    if (!options_.available || options_.failing || !options_.player) {
        engine::MainThread::Post([this] { Raise(events_.rewardedShowFailed); });
        return;
    }
    showing_ = true;
    options_.player(options_.seconds, [this](bool watched) { Finished(watched); });
}

// A video ends once, however often its close button is pressed.
void LocalAds::Finished(bool watched) {
    if (!showing_) {
        return;
    }
    // Cleared before the events, so a handler may start the next video at once; the reward is
    // raised before the close.
    showing_ = false;
    if (watched && events_.rewarded) {
        events_.rewarded("DefaultRewardedVideo");
    }
    Raise(events_.rewardedClosed);
}

}  // namespace services
