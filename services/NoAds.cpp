/*
 * Answers a rewarded video request inside the call itself, after one log line; an empty callback
 * is skipped.
 */
#include "services/NoAds.h"

#include "engine/core/Log.h"

namespace services {

void NoAds::ShowRewardedAd(const std::string& reward, std::function<void(AdResult)> done) {
    engine::Log::Info("rewarded video \"" + reward + "\" not available");
    if (done) {
        done(AdResult::NotAvailable);
    }
}

}  // namespace services
