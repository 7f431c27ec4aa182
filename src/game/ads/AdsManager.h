#pragma once
// How the game uses its ad provider: it starts the provider with the
// settings' application key, keeps one interstitial for the settings'
// interstitial unit, loads both kinds of ad ahead of time (at start and at
// 18:00) and shows an interstitial at each new day. Every callback is only
// logged; nothing in the game depends on an ad being shown or rewarded.
#include <memory>
#include <string>

#include "game/ads/AdProvider.h"

#include "engine/scene/Component.h"

namespace dw {

class AdsManager : public Component {
public:
    /// Set by the scene builder before the component is enabled.
    std::unique_ptr<AdProvider> provider;
    /// The interstitial object; absent until InitAdsManager, and after disabling.
    std::unique_ptr<dw::InterstitialAd> InterstitialAd;
    /// The rewarded unit (a setting); not used by the logic.
    std::string RewardedVideoAdId;

    void InitAdsManager();
    void LoadAllAds();
    void LoadInterstitialAd();
    void LoadRewardedVideo();
    void ShowIntersitialAd();
    /// For an interface button; no game code calls it.
    void ShowRewardedVideo();
    /// Pause and resume of the application, handed on to the provider.
    void OnApplicationPause(bool paused);

    void OnEnable() override;
    void OnDisable() override;
    ~AdsManager() override;
    const char* TypeName() const override { return "AdsManager"; }

private:
    void RegisterProviderEvents();
};

}  // namespace dw
