#include "game/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdProvider.h"
#include "game/core/GameController.h"

namespace dw {

void AdsManager::OnEnable() {
    if (!provider) return;
    Log& log = engine().log();
    provider->events.initCompleted = [this, &log] {
        log.Info("AdsManager initialized");
        LoadAllAds();
    };
    RegisterProviderEvents();
    provider->ValidateIntegration();
    provider->Init(GameController::saveSettingsData.AdAppKey, {},
                   {AdFormat::RewardedVideo, AdFormat::Interstitial});
    InitAdsManager();
}

void AdsManager::OnDisable() {
    InterstitialAd.reset();
}

AdsManager::~AdsManager() = default;

void AdsManager::RegisterProviderEvents() {
    Log& log = engine().log();
    provider->events.impressionData = [&log](const std::string& description,
                                             const std::string& allData) {
        log.Info("AdsManager: I got ImpressionDataReadyEvent ToString(): " + description);
        log.Info("AdsManager: I got ImpressionDataReadyEvent allData: " + allData);
    };
}

void AdsManager::InitAdsManager() {
    if (!provider) return;
    Log& log = engine().log();
    RegisterProviderEvents();
    AdProviderEvents& e = provider->events;
    e.rewardedOpened = [&log](const std::string& info) {
        log.Info("AdsManager: I got RewardedVideoOnAdOpenedEvent With AdInfo " + info);
    };
    e.rewardedClosed = [&log](const std::string& info) {
        log.Info("AdsManager: I got RewardedVideoOnAdClosedEvent With AdInfo " + info);
    };
    e.rewardedAvailable = [&log](const std::string& info) {
        log.Info("AdsManager: I got RewardedVideoOnAdAvailable With AdInfo " + info);
    };
    e.rewardedUnavailable = [&log] { log.Info("AdsManager: I got RewardedVideoOnAdUnavailable"); };
    e.rewardedShowFailed = [&log](const std::string& error, const std::string& info) {
        log.Info("AdsManager: I got RewardedVideoOnAdShowFailedEvent With Error" + error +
                 "And AdInfo " + info);
    };
    e.rewarded = [&log](const std::string& placement, const std::string& info) {
        log.Info("AdsManager: I got RewardedVideoOnAdRewardedEvent With Placement" + placement +
                 "And AdInfo " + info);
    };
    e.rewardedClicked = [&log](const std::string& placement, const std::string& info) {
        log.Info("AdsManager: I got RewardedVideoOnAdClickedEvent With Placement" + placement +
                 "And AdInfo " + info);
    };

    InterstitialAd =
        provider->CreateInterstitial(GameController::saveSettingsData.AdUnitInterstitial);
    if (InterstitialAd) {
        InterstitialEvents& i = InterstitialAd->events;
        i.loaded = [&log](const std::string& info) {
            log.Info("AdsManager: I got InterstitialOnAdLoadedEvent With AdInfo " + info);
        };
        i.loadFailed = [&log](const std::string& error) {
            log.Info("AdsManager: I got InterstitialOnAdLoadFailedEvent With Error " + error);
        };
        i.displayed = [&log](const std::string& info) {
            log.Info("AdsManager: I got InterstitialOnAdDisplayedEvent With AdInfo " + info);
        };
        i.clicked = [&log](const std::string& info) {
            log.Info("AdsManager: I got InterstitialOnAdClickedEvent With AdInfo " + info);
        };
        i.closed = [&log](const std::string& info) {
            log.Info("AdsManager: I got InterstitialOnAdClosedEvent With AdInfo " + info);
        };
        i.infoChanged = [&log](const std::string& info) {
            log.Info("AdsManager: I got InterstitialOnAdInfoChangedEvent With AdInfo " + info);
        };
    }
    RewardedVideoAdId = GameController::saveSettingsData.AdUnitRewarded;
    LoadInterstitialAd();
    LoadRewardedVideo();
}

void AdsManager::LoadAllAds() {
    LoadInterstitialAd();
    LoadRewardedVideo();
}

void AdsManager::LoadInterstitialAd() {
    if (InterstitialAd) InterstitialAd->LoadAd();
}

void AdsManager::LoadRewardedVideo() {
    if (provider) provider->LoadRewardedVideo();
}

void AdsManager::ShowIntersitialAd() {
    if (!InterstitialAd) {
        engine().log().Error("GameController.instance.adsManager.InterstitialAd is null");
        return;
    }
    if (InterstitialAd->IsAdReady())
        InterstitialAd->ShowAd({});
    else
        engine().log().Info("AdsManager: InterstitialAd.IsAdReady() - False");
    LoadInterstitialAd();
}

void AdsManager::ShowRewardedVideo() {
    if (!provider) return;
    if (provider->IsRewardedVideoAvailable())
        provider->ShowRewardedVideo();
    else
        engine().log().Info("AdsManager: no rewarded video is available");
    LoadRewardedVideo();
}

void AdsManager::OnApplicationPause(bool paused) {
    engine().log().Infof("AdsManager: application paused: {}", paused);
    if (provider) provider->OnApplicationPause(paused);
}

}  // namespace dw
