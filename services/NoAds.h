#pragma once

#include "services/Ads.h"

namespace services {

// No video can be shown: every request answers "not available" at once.
class NoAds : public Ads {
  public:
    void LoadRewardedAd() override {}
    bool RewardVideoAvailable() const override { return false; }
    void ShowRewardedAd(const std::string& reward, std::function<void(AdResult)> done) override;
};

}  // namespace services
