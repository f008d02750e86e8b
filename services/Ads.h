#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

// What the ad service tells the game; an event left empty gets no reaction.
struct AdEvents {
    std::function<void()> initialised;
    std::function<void(const std::string& placement)> rewarded;
    std::function<void()> rewardedClosed;
    std::function<void()> rewardedShowFailed;
    std::function<void()> bannerLoaded;
    std::function<void()> bannerLoadFailed;
};

// The ad mediation service. The game only shows rewarded videos that the player asks
// for; banners and interstitials exist and are never shown.
class Ads {
  public:
    virtual ~Ads() = default;

    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Subscribe(AdEvents events) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
};

// The provider in use for this run; one with no videos until the game picks another.
Ads& Adverts();
void UseAdverts(std::unique_ptr<Ads> provider);

}  // namespace services
