/*
 * Drives the game's ad manager against a provider that writes its calls into a list, and checks
 * which calls come at which hour and what gets logged. The fixture installs the recording provider
 * before the manager becomes active, so the list starts with the start-up sequence. Later tests
 * set a readiness flag in the shared Calls record, advance the world clock through TickAt or fire
 * provider callbacks by hand. The last test uses the offline provider alone, with no scene.
 */
#include "game/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ads/OfflineHouseAds.h"
#include "support/PlayerSceneFixture.h"

namespace dw {
namespace {

// Records every call the game makes of its provider.
struct Calls {
    std::vector<std::string> made;
    // The two flags are the answers the fakes give when asked about readiness. The questions
    // themselves are not written to `made`, so the expected lists hold only commands.
    bool interstitialReady = false;
    bool rewardedReady = false;
};

class RecordingInterstitial final : public InterstitialAd {
public:
    explicit RecordingInterstitial(Calls& calls) : calls_(calls) {}
    void LoadAd() override { calls_.made.push_back("load interstitial"); }
    bool IsAdReady() const override { return calls_.interstitialReady; }
    void ShowAd(const std::string&) override { calls_.made.push_back("show interstitial"); }

private:
    Calls& calls_;
};

class RecordingProvider final : public AdProvider {
public:
    explicit RecordingProvider(Calls& calls) : calls_(calls) {}
    void ValidateIntegration() override { calls_.made.push_back("validate"); }
    void Init(const std::string& key, const std::string&, const std::vector<AdFormat>&) override {
        calls_.made.push_back("init " + key);
    }
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unit) override {
        calls_.made.push_back("create " + unit);
        return std::make_unique<RecordingInterstitial>(calls_);
    }
    void LoadRewardedVideo() override { calls_.made.push_back("load rewarded"); }
    bool IsRewardedVideoAvailable() const override { return calls_.rewardedReady; }
    void ShowRewardedVideo() override { calls_.made.push_back("show rewarded"); }
    void OnApplicationPause(bool) override {}

private:
    Calls& calls_;
};

class AdsManagerTest : public test::PlayerSceneFixture {
protected:
    void SetUp() override {
        PlayerSceneFixture::SetUp();
        GameController::saveSettingsData.AdAppKey = "0a1b2c3d4";
        GameController::saveSettingsData.AdUnitInterstitial = "unit-one";
        GameObject* holder = scene->CreateGameObject("AdsManager");
        // An inactive holder keeps the manager from starting when it is added, which leaves time
        // to set the provider. SetActive(true) then starts it; activating earlier would start it
        // without the recording provider.
        holder->SetActive(false);
        ads = holder->AddComponent<AdsManager>();
        ads->provider = std::make_unique<RecordingProvider>(calls);
        holder->SetActive(true);
        controller->adsManager = ads;
    }
    void TearDown() override {
        // The settings are static and would otherwise carry the test key and unit into later
        // tests.
        GameController::saveSettingsData = {};
        PlayerSceneFixture::TearDown();
    }
    /// The calls made by the world tick that ends at hh:mm + 1.
    std::vector<std::string> TickAt(int hour, int minute) {
        controller->SetClock(hour, minute);
        // Clearing just before the tick drops the start-up calls and those of earlier ticks, so
        // the result belongs to this tick alone.
        calls.made.clear();
        controller->RunWorldTick();
        return calls.made;
    }

    Calls calls;
    AdsManager* ads = nullptr;
};

// The order matters as well as the content: the interstitial must be created before it can be
// loaded.
TEST_F(AdsManagerTest, StartsWithTheSettingsKeyAndUnitAndLoadsBothKinds) {
    EXPECT_EQ(calls.made, (std::vector<std::string>{"validate", "init 0a1b2c3d4", "create unit-one",
                                                    "load interstitial", "load rewarded"}));
}

TEST_F(AdsManagerTest, LoadsAtSixInTheEveningAndShowsAtEachNewDay) {
    const std::vector<std::string> both{"load interstitial", "load rewarded"};
    // 17:59 ticks over to 18:00 and loads both kinds; the next two lines reach 19:00 and 12:31,
    // where nothing is asked for.
    EXPECT_EQ(TickAt(17, 59), both);
    EXPECT_TRUE(TickAt(18, 59).empty());
    EXPECT_TRUE(TickAt(12, 30).empty());
    // Midnight: nothing ready is logged, and the next one is asked for.
    EXPECT_EQ(TickAt(23, 59), (std::vector<std::string>{"load interstitial"}));
    EXPECT_TRUE(engine.log().Contains("AdsManager: InterstitialAd.IsAdReady() - False"));
    calls.interstitialReady = true;
    // With an ad ready, the same midnight tick shows it first and then loads a replacement. The
    // rewarded video is not asked for at midnight.
    EXPECT_EQ(TickAt(23, 59), (std::vector<std::string>{"show interstitial", "load interstitial"}));
}

TEST_F(AdsManagerTest, WithoutAnInterstitialShowingOnlyLogs) {
    ads->gameObject().SetActive(false);  // disabling drops the interstitial
    ads->ShowIntersitialAd();
    EXPECT_TRUE(engine.log().Contains("GameController.instance.adsManager.InterstitialAd is null"));
}

TEST_F(AdsManagerTest, EachProviderCallbackLogsItsLine) {
    AdProviderEvents& e = ads->provider->events;
    // The next line dereferences the interstitial, so the test stops here if start-up made none.
    ASSERT_TRUE(ads->InterstitialAd);
    InterstitialEvents& i = ads->InterstitialAd->events;
    const struct {
        std::function<void()> fire;
        std::string line;
    } cases[] = {
        {[&] { e.rewardedOpened("o"); }, "RewardedVideoOnAdOpenedEvent With AdInfo o"},
        {[&] { e.rewardedClosed("c"); }, "RewardedVideoOnAdClosedEvent With AdInfo c"},
        {[&] { e.rewardedAvailable("a"); }, "RewardedVideoOnAdAvailable With AdInfo a"},
        {[&] { e.rewardedUnavailable(); }, "RewardedVideoOnAdUnavailable"},
        {[&] { e.rewardedShowFailed("E", "I"); },
         "RewardedVideoOnAdShowFailedEvent With ErrorEAnd AdInfo I"},
        {[&] { e.rewarded("P", "I"); },
         "RewardedVideoOnAdRewardedEvent With PlacementPAnd AdInfo I"},
        {[&] { e.rewardedClicked("P", "I"); },
         "RewardedVideoOnAdClickedEvent With PlacementPAnd AdInfo I"},
        {[&] { e.impressionData("d", "raw"); }, "ImpressionDataReadyEvent allData: raw"},
        {[&] { i.loaded("l"); }, "InterstitialOnAdLoadedEvent With AdInfo l"},
        {[&] { i.loadFailed("f"); }, "InterstitialOnAdLoadFailedEvent With Error f"},
        {[&] { i.displayed("d"); }, "InterstitialOnAdDisplayedEvent With AdInfo d"},
        {[&] { i.clicked("k"); }, "InterstitialOnAdClickedEvent With AdInfo k"},
        {[&] { i.closed("x"); }, "InterstitialOnAdClosedEvent With AdInfo x"},
        {[&] { i.infoChanged("n"); }, "InterstitialOnAdInfoChangedEvent With AdInfo n"},
    };
    // The log is not cleared between cases. No expected line is contained in another, so searching
    // the growing log still ties each callback to its own line.
    for (const auto& c : cases) {
        c.fire();
        EXPECT_TRUE(engine.log().Contains("AdsManager: I got " + c.line)) << c.line;
    }
}

TEST(OfflineHouseAdsTest, TheCardIsShownWhenReadyAndTheRewardComesAtOnce) {
    Log log;
    std::function<void()> closeCard;
    // The ads call this to show a card and hand over what to run on closing. Keeping that function
    // lets the test decide when the card closes.
    OfflineHouseAds ads(log, [&](std::function<void()> closed) { closeCard = std::move(closed); });
    std::vector<std::string> events;
    ads.events.rewarded = [&](const std::string&, const std::string&) {
        events.push_back("rewarded");
    };
    ads.events.rewardedClosed = [&](const std::string&) { events.push_back("closed"); };
    ads.Init("0a1b2c3d4", {}, {AdFormat::RewardedVideo, AdFormat::Interstitial});
    EXPECT_FALSE(log.Contains("0a1b2c3d4"));  // the key is never logged

    auto card = ads.CreateInterstitial("unit");
    card->events.closed = [&](const std::string&) { events.push_back("card closed"); };
    EXPECT_FALSE(card->IsAdReady());
    card->LoadAd();
    ASSERT_TRUE(card->IsAdReady());
    card->ShowAd({});
    // Showing uses up the loaded ad, even while the card is still open.
    EXPECT_FALSE(card->IsAdReady());
    ASSERT_TRUE(closeCard);
    closeCard();

    ads.LoadRewardedVideo();
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    // The reward and the closed event both fire inside this call, in that order, without the test
    // running closeCard again.
    ads.ShowRewardedVideo();
    EXPECT_EQ(events, (std::vector<std::string>{"card closed", "rewarded", "closed"}));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
}

}  // namespace
}  // namespace dw
