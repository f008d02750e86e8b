/*
 * Passes ad requests to the ad service and turns its events into rewards and messages.
 * ShowRewardedAd records the reward type and starts a video; the service's events then come back
 * through ToManager to Rewarded, Closed or ShowFailed on whichever manager is live. typeReward and
 * rewardGranted carry the state from the request to those reactions. Banner and interstitial calls
 * go straight to the service and keep no state here.
 */
#include "game/services/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/arcade/SceneLoader.h"
#include "game/core/GameManager.h"
#include "game/lang/AppLanguage.h"
#include "game/minigames/roulette/RoulleteAC.h"
#include "game/minigames/wheel/FortuneWheelSES3.h"
#include "game/rewards/NotificationManager.h"
#include "game/services/VideoAds4.h"
#include "services/Ads.h"

namespace game {
namespace {

services::Ads& Service() {
    return services::Adverts();
}

void Tell(const std::string& key) {
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->ShowNotification("msg", AppLanguage::GetLanguageKeyString(key));
    }
}

// The offer's "Loading..." gives way at once: the player is about to leave the scene.
void TellInstead(const std::string& key) {
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->SkipNotification();
    }
    Tell(key);
}

// The live manager reacts; a service event after it is gone is dropped.
template <void (AdsManager::*reaction)()>
std::function<void()> ToManager() {
    // The lambda captures nothing and looks the manager up when the event fires, so it holds no
    // pointer that could dangle.
    return [] {
        if (AdsManager* manager = AdsManager::Instance()) {
            (manager->*reaction)();
        }
    };
}

}  // namespace

void AdsManager::Awake() {
    // The manager has to outlive the scene that asked, because typeReward must still be there when
    // the reward event comes.
    engine::DontDestroyOnLoad(&gameObject());
    LoadRewardedAd();
}

void AdsManager::OnEnable() {
    services::AdEvents events;
    events.initialised = [] { engine::Log::Info("ADSMANAGER - ad service initialised"); };
    // The service's string argument is dropped: the payout is chosen by typeReward, so the wrapper
    // only adapts the signature.
    events.rewarded = [](const std::string&) { ToManager<&AdsManager::Rewarded>()(); };
    events.rewardedClosed = ToManager<&AdsManager::Closed>();
    events.rewardedShowFailed = ToManager<&AdsManager::ShowFailed>();
    events.bannerLoaded = [] { engine::Log::Info("ADSMANAGER - Banner has loaded"); };
    events.bannerLoadFailed = [] {
        engine::Log::Info("ADSMANAGER - Banner loading process has failed.");
    };
    Service().Subscribe(std::move(events));
}

void AdsManager::OnDisable() {
    // Subscribes an empty set of events, so no reactions are supplied while the component is
    // disabled.
    Service().Subscribe({});
}

void AdsManager::Start() {
    Service().ValidateIntegration();
    Service().Init(appKey);
}

void AdsManager::OnApplicationPause(bool paused) {
    Service().SetPaused(paused);
}

void AdsManager::ShowRewardedAd(const std::string& type) {
    // Both fields are set before the video starts, because Rewarded reads the type and Closed
    // reads the flag. Clearing the flag keeps an earlier video's reward from hiding a skipped one.
    typeReward = type;
    rewardGranted = false;
    if (Service().IsRewardedVideoAvailable()) {
        Service().ShowRewardedVideo();
        return;
    }
    engine::Log::Info("reward Ad not ready");
    // This request ends here: the player is told and a load is asked for, but the video is not
    // shown by itself once it arrives.
    Tell("notload");
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    Service().LoadRewardedVideo();
}

bool AdsManager::RewardVideoAvailable() const {
    return Service().IsRewardedVideoAvailable();
}

bool AdsManager::RewardReady() {
    // Unlike RewardVideoAvailable, this asks for a load when nothing is ready, then checks again.
    // The answer is still false if the load has not finished by then.
    if (!Service().IsRewardedVideoAvailable()) {
        LoadRewardedAd();
    }
    return Service().IsRewardedVideoAvailable();
}

void AdsManager::Rewarded() {
    engine::Log::Info("ADSMANAGER -- Give rewards to player --");
    // Raised before the type is looked at, so Closed counts the video as rewarded even when the
    // type matches no branch or its receiver is not live. In those cases nothing is paid.
    rewardGranted = true;
    if (typeReward == "freeglimbos") {
        if (GameManager* game = GameManager::Instance()) {
            game->ExplodeGlimbos();
        }
    } else if (typeReward == "wheelspin") {
        if (FortuneWheelSES3* wheel = FortuneWheelSES3::Instance()) {
            wheel->TurnWheel();
        }
    } else if (typeReward == "roulletespin") {
        if (RoulleteAC* roulette = RoulleteAC::Instance()) {
            roulette->RestartGame();
        }
    } else if (typeReward == "season2glimbos") {
        if (VideoAds4* television = VideoAds4::Instance()) {
            television->RewardPlayer();
        }
    }
}

void AdsManager::Closed() {
    // Only logs; the payout belongs to Rewarded.
    if (!rewardGranted) {
        engine::Log::Info("ADSMANAGER -- Ad skipped or closed before completion, no reward. -- ");
    }
}

// The player is told, then taken home: whatever the video was for is abandoned.
void AdsManager::ShowFailed() {
    engine::Log::Warning("ADSMANAGER -- rewarded video could not be shown");
    TellInstead("notload");
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadHome();
    }
}

void AdsManager::LBanner() {
    Service().LoadBanner();
}

void AdsManager::ShowBanner() {
    Service().DisplayBanner();
}

void AdsManager::HideBanner() {
    Service().HideBanner();
}

void AdsManager::DestroyBanner() {
    Service().DestroyBanner();
}

void AdsManager::LoadInterstitial() {
    Service().LoadInterstitial();
}

bool AdsManager::InterstitialIsReady() const {
    return Service().IsInterstitialReady();
}

void AdsManager::ShowInterstitial() {
    // When no interstitial is ready this only logs; loading one is left to LoadInterstitial.
    if (Service().IsInterstitialReady()) {
        Service().ShowInterstitial();
    } else {
        engine::Log::Info("Ad not ready");
    }
}

}  // namespace game
