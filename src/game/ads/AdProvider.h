#pragma once
// The advertising service the game talks to, as an interface of our own: it
// is initialised with the application key, keeps interstitial ad objects per
// ad unit and a rewarded video, and reports what happens through callbacks
// that carry its own descriptions of the event. The game only logs them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dw {

enum class AdFormat { RewardedVideo, Interstitial };

/// Callbacks of one interstitial ad object.
struct InterstitialEvents {
    std::function<void(const std::string& adInfo)> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void(const std::string& adInfo)> displayed;
    std::function<void(const std::string& adInfo)> clicked;
    std::function<void(const std::string& adInfo)> closed;
    std::function<void(const std::string& adInfo)> infoChanged;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd() = 0;
    virtual bool IsAdReady() const = 0;
    /// An empty placement name shows the unit's default placement.
    virtual void ShowAd(const std::string& placement) = 0;

    InterstitialEvents events;
};

/// Callbacks of the service and of its rewarded video.
struct AdProviderEvents {
    std::function<void()> initCompleted;
    std::function<void(const std::string& description, const std::string& allData)> impressionData;
    std::function<void(const std::string& adInfo)> rewardedOpened;
    std::function<void(const std::string& adInfo)> rewardedClosed;
    std::function<void(const std::string& adInfo)> rewardedAvailable;
    std::function<void()> rewardedUnavailable;
    std::function<void(const std::string& error, const std::string& adInfo)> rewardedShowFailed;
    std::function<void(const std::string& placement, const std::string& adInfo)> rewarded;
    std::function<void(const std::string& placement, const std::string& adInfo)> rewardedClicked;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    /// A diagnostic check of the service's set-up.
    virtual void ValidateIntegration() = 0;
    /// `userId` may be empty. initCompleted follows (at once or later).
    virtual void Init(const std::string& appKey, const std::string& userId,
                      const std::vector<AdFormat>& formats) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    AdProviderEvents events;
};

}  // namespace dw
