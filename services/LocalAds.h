#pragma once

#include <functional>

#include "services/Ads.h"

namespace services {

// Videos on the player's own machine: the game draws a short clip with a countdown and
// reports whether it was watched to the end. Banners and interstitials never appear.
class LocalAds : public Ads {
  public:
    // The clip to play for `seconds`; the game calls `finished` once, when it closes.
    using Player = std::function<void(float seconds, std::function<void(bool watched)> finished)>;

    struct Options {
        bool available = false;
        bool failing = false;
        float seconds = 5;
        Player player;
    };

    explicit LocalAds(Options options) : options_(std::move(options)) {}

    void Init(const std::string& appKey) override;
    void ValidateIntegration() override {}
    void SetPaused(bool) override {}
    void Subscribe(AdEvents events) override { events_ = std::move(events); }

    void LoadRewardedVideo() override {}
    bool IsRewardedVideoAvailable() const override { return options_.available; }
    void ShowRewardedVideo() override;

    void LoadBanner() override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}

  private:
    void Finished(bool watched);

    Options options_;
    AdEvents events_;
    bool showing_ = false;
};

}  // namespace services
