#pragma once
// The ad provider used when no advertising network is wired in: it needs no
// connection, has an interstitial ready as soon as one is asked for (the
// house card, HouseAdCard) and grants a rewarded video's reward at once. It
// logs what it does; the application key is never written anywhere.
#include <functional>
#include <string>

#include "game/ads/AdProvider.h"

namespace dw {

class Log;

class OfflineHouseAds final : public AdProvider {
public:
    /// Shows the house card; the callback runs when it is closed.
    using ShowCard = std::function<void(std::function<void()> closed)>;

    OfflineHouseAds(Log& log, ShowCard showCard);

    void ValidateIntegration() override;
    void Init(const std::string& appKey, const std::string& userId,
              const std::vector<AdFormat>& formats) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return rewardedReady_; }
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool paused) override;

    bool initialised() const { return initialised_; }

private:
    Log& log_;
    ShowCard showCard_;
    bool initialised_ = false;
    bool rewardedReady_ = false;
};

}  // namespace dw
