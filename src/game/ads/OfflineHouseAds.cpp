/*
 * Stands in for an ad network without a connection: loads succeed at once and events are raised
 * from inside the calls themselves. An interstitial is shown through the ShowCard function given
 * to the provider, and its closed event waits for that function's callback. A rewarded video runs
 * through all its events before ShowRewardedVideo returns. Each load allows one show.
 */
#include "game/ads/OfflineHouseAds.h"

#include <memory>

#include "engine/core/Log.h"

namespace dw {

namespace {

constexpr const char* kCardInfo = "house card";
constexpr const char* kRewardedInfo = "house reward";

template <typename Fn, typename... Args>
void Raise(const Fn& event, Args&&... args) {
    // Handlers are optional, and calling an empty std::function would throw.
    if (event) event(std::forward<Args>(args)...);
}

class HouseInterstitial final : public InterstitialAd {
public:
    HouseInterstitial(Log& log, OfflineHouseAds::ShowCard showCard, std::string unit)
        : log_(log), showCard_(std::move(showCard)), unit_(std::move(unit)) {}

    void LoadAd() override {
        // Set before the event, so a loaded handler already sees IsAdReady() as true.
        ready_ = true;
        Raise(events.loaded, std::string(kCardInfo));
    }
    bool IsAdReady() const override { return ready_; }
    void ShowAd(const std::string& placement) override {
        if (!ready_) return;
        // Cleared before anything is raised or shown, so a LoadAd made while the card is still up
        // counts for the next show.
        ready_ = false;
        log_.Infof("House ads: showing a card for unit \"{}\"{}", unit_,
                   placement.empty() ? "" : " at " + placement);
        Raise(events.displayed, std::string(kCardInfo));
        // With no way to show a card, closed follows displayed at once, so a listener still sees
        // the pair.
        if (!showCard_) {
            Raise(events.closed, std::string(kCardInfo));
            return;
        }
        // The card may outlive this object (a scene torn down while it shows).
        std::weak_ptr<bool> alive = alive_;
        showCard_([this, alive] {
            // Checked before `events` is touched, because `this` dangles once the interstitial has
            // been destroyed, as AdsManager::OnDisable does.
            if (!alive.expired()) Raise(events.closed, std::string(kCardInfo));
        });
    }

private:
    Log& log_;
    OfflineHouseAds::ShowCard showCard_;
    std::string unit_;
    bool ready_ = false;
    // Its value is never read; only its lifetime counts, as it expires together with this object.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

OfflineHouseAds::OfflineHouseAds(Log& log, ShowCard showCard)
    : log_(log), showCard_(std::move(showCard)) {}

void OfflineHouseAds::ValidateIntegration() {
    log_.Info("House ads: offline provider, nothing to validate");
}

void OfflineHouseAds::Init(const std::string& appKey, const std::string&,
                           const std::vector<AdFormat>& formats) {
    initialised_ = true;
    log_.Infof("House ads: started offline for {} ad format(s){}", formats.size(),
               appKey.empty() ? " without an application key" : "");
    // Raised before Init returns, so the handler has to be assigned beforehand.
    Raise(events.initCompleted);
}

std::unique_ptr<InterstitialAd> OfflineHouseAds::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<HouseInterstitial>(log_, showCard_, adUnitId);
}

void OfflineHouseAds::LoadRewardedVideo() {
    rewardedReady_ = true;
    Raise(events.rewardedAvailable, std::string(kRewardedInfo));
}

void OfflineHouseAds::ShowRewardedVideo() {
    if (!rewardedReady_) {
        Raise(events.rewardedShowFailed, std::string("nothing loaded"), std::string(kRewardedInfo));
        return;
    }
    // Cleared first, so a load requested by one of the handlers below stays in force.
    rewardedReady_ = false;
    // Nothing to watch offline: the reward is granted at once.
    Raise(events.rewardedOpened, std::string(kRewardedInfo));
    Raise(events.rewarded, std::string(), std::string(kRewardedInfo));
    Raise(events.rewardedClosed, std::string(kRewardedInfo));
}

void OfflineHouseAds::OnApplicationPause(bool paused) {
    log_.Infof("House ads: {}", paused ? "paused" : "resumed");
}

}  // namespace dw
