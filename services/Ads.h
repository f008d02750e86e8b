#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

enum class AdResult { Rewarded, Skipped, NotAvailable, Failed };

// Rewarded videos, the only adverts of the game: the player asks for one and is paid
// when it was watched.
class Ads {
  public:
    virtual ~Ads() = default;

    // Asks the provider to get a video ready for a later offer.
    virtual void LoadRewardedAd() = 0;
    // Whether a video is ready now, so an offer to watch one can be made.
    virtual bool RewardVideoAvailable() const = 0;
    virtual void ShowRewardedAd(const std::string& reward, std::function<void(AdResult)> done) = 0;
};

// The provider in use for this run.
Ads& Adverts();
void UseAdverts(std::unique_ptr<Ads> provider);

}  // namespace services
