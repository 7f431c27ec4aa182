/*
 * Connects the game to its ad provider: enabling hooks up the callbacks, starts the provider,
 * creates the interstitial and requests both kinds of ad. Callbacks are assigned before the calls
 * that may trigger them, because a provider can report back before such a call returns. The show
 * methods request the next ad right after each attempt, whether or not one was ready.
 */
#include "game/ads/AdsManager.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdProvider.h"
#include "game/core/GameController.h"

namespace dw {

void AdsManager::OnEnable() {
    if (!provider) return;
    Log& log = engine().log();
    // Must be set before Init, which may raise it at once. In that case no interstitial exists yet
    // on a first enable, so LoadAllAds only requests the rewarded video and InitAdsManager below
    // requests both.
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

// Only the interstitial is dropped; the provider and its callbacks stay. Enabling again runs Init
// once more and creates a new interstitial.
void AdsManager::OnDisable() {
    InterstitialAd.reset();
}

AdsManager::~AdsManager() = default;

// Runs twice during OnEnable. Assigning replaces the earlier callback, so an impression is still
// logged once.
void AdsManager::RegisterProviderEvents() {
    Log& log = engine().log();
    provider->events.impressionData = [&log](const std::string& description,
                                             const std::string& allData) {
        log.Info("AdsManager: I got ImpressionDataReadyEvent ToString(): " + description);
        log.Info("AdsManager: I got ImpressionDataReadyEvent allData: " + allData);
    };
}

namespace {

// Every provider callback only logs: a fixed head, then what the provider said.
std::function<void(const std::string&)> Logs(Log& log, std::string head) {
    return [&log, head = std::move(head)](const std::string& said) { log.Info(head + said); };
}

// Two things said, the second after `middle`.
std::function<void(const std::string&, const std::string&)> Logs(Log& log, std::string head,
                                                                 std::string middle) {
    return [&log, head = std::move(head), middle = std::move(middle)](const std::string& first,
                                                                      const std::string& second) {
        log.Info(head + first + middle + second);
    };
}

}  // namespace

void AdsManager::InitAdsManager() {
    if (!provider) return;
    Log& log = engine().log();
    RegisterProviderEvents();
    AdProviderEvents& e = provider->events;
    e.rewardedOpened = Logs(log, "AdsManager: I got RewardedVideoOnAdOpenedEvent With AdInfo ");
    e.rewardedClosed = Logs(log, "AdsManager: I got RewardedVideoOnAdClosedEvent With AdInfo ");
    e.rewardedAvailable = Logs(log, "AdsManager: I got RewardedVideoOnAdAvailable With AdInfo ");
    e.rewardedUnavailable = [&log] { log.Info("AdsManager: I got RewardedVideoOnAdUnavailable"); };
    e.rewardedShowFailed =
        Logs(log, "AdsManager: I got RewardedVideoOnAdShowFailedEvent With Error", "And AdInfo ");
    e.rewarded =
        Logs(log, "AdsManager: I got RewardedVideoOnAdRewardedEvent With Placement", "And AdInfo ");
    e.rewardedClicked =
        Logs(log, "AdsManager: I got RewardedVideoOnAdClickedEvent With Placement", "And AdInfo ");

    // Replaces, and so destroys, any interstitial created earlier. The provider may return null;
    // the interstitial steps are then skipped and the rewarded video is still requested.
    InterstitialAd =
        provider->CreateInterstitial(GameController::saveSettingsData.AdUnitInterstitial);
    if (InterstitialAd) {
        InterstitialEvents& i = InterstitialAd->events;
        i.loaded = Logs(log, "AdsManager: I got InterstitialOnAdLoadedEvent With AdInfo ");
        i.loadFailed = Logs(log, "AdsManager: I got InterstitialOnAdLoadFailedEvent With Error ");
        i.displayed = Logs(log, "AdsManager: I got InterstitialOnAdDisplayedEvent With AdInfo ");
        i.clicked = Logs(log, "AdsManager: I got InterstitialOnAdClickedEvent With AdInfo ");
        i.closed = Logs(log, "AdsManager: I got InterstitialOnAdClosedEvent With AdInfo ");
        i.infoChanged =
            Logs(log, "AdsManager: I got InterstitialOnAdInfoChangedEvent With AdInfo ");
    }
    RewardedVideoAdId = GameController::saveSettingsData.AdUnitRewarded;
    // Requested only now that the callbacks are in place, so a provider that answers immediately
    // is logged too.
    LoadInterstitialAd();
    LoadRewardedVideo();
}

void AdsManager::LoadAllAds() {
    LoadInterstitialAd();
    LoadRewardedVideo();
}

void AdsManager::LoadInterstitialAd() {
    // Does nothing while there is no interstitial, which lets initCompleted arrive before it has
    // been created.
    if (InterstitialAd) InterstitialAd->LoadAd();
}

void AdsManager::LoadRewardedVideo() {
    if (provider) provider->LoadRewardedVideo();
}

// Needs the interstitial from InitAdsManager; without it an error is logged and nothing is
// requested.
void AdsManager::ShowIntersitialAd() {
    if (!InterstitialAd) {
        engine().log().Error("GameController.instance.adsManager.InterstitialAd is null");
        return;
    }
    if (InterstitialAd->IsAdReady())
        InterstitialAd->ShowAd({});
    else
        engine().log().Info("AdsManager: InterstitialAd.IsAdReady() - False");
    // Reached after a show and after a "not ready" answer alike, so a failed attempt also prepares
    // the next one.
    LoadInterstitialAd();
}

void AdsManager::ShowRewardedVideo() {
    if (!provider) return;
    if (provider->IsRewardedVideoAvailable())
        provider->ShowRewardedVideo();
    else
        engine().log().Info("AdsManager: no rewarded video is available");
    // As with the interstitial, the next video is requested whether or not one could be shown.
    LoadRewardedVideo();
}

void AdsManager::OnApplicationPause(bool paused) {
    engine().log().Infof("AdsManager: application paused: {}", paused);
    if (provider) provider->OnApplicationPause(paused);
}

}  // namespace dw
