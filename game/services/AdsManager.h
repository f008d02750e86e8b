#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace game {

// Rewarded videos: asks the ad service for one and pays the reward of the type recorded
// when it was asked for. Lives for the whole run, so every scene can ask.
class AdsManager : public engine::Singleton<AdsManager> {
  public:
    std::string appKey;
    std::string typeReward;
    bool rewardGranted = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void ShowRewardedAd(const std::string& type);
    void LoadRewardedAd();
    bool RewardVideoAvailable() const;
    bool RewardReady();

    void LBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadInterstitial();
    bool InterstitialIsReady() const;
    void ShowInterstitial();

    // The ad service's events.
    void Rewarded();
    void Closed();
    void ShowFailed();
};

}  // namespace game
