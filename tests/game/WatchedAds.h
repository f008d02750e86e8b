#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/Ads.h"

namespace game::testing {

// A video that is always ready and always watched to the end; it notes what it paid for.
class WatchedAds : public services::Ads {
  public:
    void LoadRewardedAd() override {}
    bool RewardVideoAvailable() const override { return true; }
    void ShowRewardedAd(const std::string& reward,
                        std::function<void(services::AdResult)> done) override {
        rewards.push_back(reward);
        done(services::AdResult::Rewarded);
    }

    std::vector<std::string> rewards;
};

}  // namespace game::testing
