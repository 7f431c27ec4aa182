/*
 * Pins the rules by which weather is drawn and presented. DrawWeather turns a random stream, a
 * day, a difficulty and a scenario into one record with code, name, winds, duration, effect and
 * icon; small functions beside it choose rain icons and clips, ease volumes and decide on wind
 * particles. Some tests sample many draws to see which results can occur, others replay a seed on
 * a second generator to compare values exactly. The order of draws is part of what is checked, so
 * adding or moving a draw in DrawWeather breaks the replay.
 */
#include "game/core/WeatherRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"

namespace dw {
namespace {

// The codes left when Rainy and HeavyWind are ruled out. Those two are also the ones that become
// snow and storms in some scenarios.
const std::set<Weather> kDryWeathers = {Weather::Sunny, Weather::SunnyWindy, Weather::Cloudy,
                                        Weather::VeryCloudy};
const std::set<Weather> kEveryWeather = {Weather::Sunny,  Weather::SunnyWindy,
                                         Weather::Cloudy, Weather::VeryCloudy,
                                         Weather::Rainy,  Weather::HeavyWind};

// The limit needs both conditions: day 1 and a difficulty of 2 or lower. Day 2 at difficulty 2 and
// day 1 at difficulty 3 each lift one of them, and each must show the full set again.
TEST(WeatherRulesTest, TheFirstDayAtEasierDifficultiesHasNoRainSnowOrStorm) {
    Random rng(1);
    for (std::uint8_t difficulty : {0, 1, 2}) {
        std::set<Weather> day1;
        // With 500 draws over so few codes, one that can occur is practically sure to turn up, and
        // the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 500; ++i)
            day1.insert(DrawWeather(rng, 1, difficulty, Scenario::Normal).weather);
        EXPECT_EQ(day1, kDryWeathers) << int(difficulty);
    }
    std::set<Weather> day2, hardDay1;
    for (int i = 0; i < 500; ++i) {
        day2.insert(DrawWeather(rng, 2, 2, Scenario::Normal).weather);
        hardDay1.insert(DrawWeather(rng, 1, 3, Scenario::Normal).weather);
    }
    EXPECT_EQ(day2, kEveryWeather);
    EXPECT_EQ(hardDay1, kEveryWeather);
}

TEST(WeatherRulesTest, DrawsConsumeWindsCodeDurationThenRainInThatOrder) {
    // Generator b mirrors by hand each draw that DrawWeather takes from a. All four winds are
    // drawn even though only one becomes the main wind, so the stream does not depend on the
    // weather code up to the rain target.
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        Random a(seed), b(seed);
        WeatherDraw d = DrawWeather(a, 5, 2, Scenario::Normal);
        EXPECT_EQ(d.LWindFactor, b.Range(0.1f, 3.0f));
        EXPECT_EQ(d.NWindFactor, b.Range(2.0f, 6.0f));
        EXPECT_EQ(d.HWindFactor, b.Range(5.0f, 10.0f));
        EXPECT_EQ(d.StormWindFactor, b.Range(8.0f, 16.0f));
        // The upper bound is excluded, so 0 to 5 covers the six codes.
        EXPECT_EQ(d.weather, static_cast<Weather>(b.Range(0, 6)));
        EXPECT_EQ(d.weatherTime, b.Range(3, 15));
        // Only rain takes this extra draw. Taking it for other codes would shift b and fail the
        // check on the next value.
        if (d.weather == Weather::Rainy) {
            EXPECT_EQ(d.rainToReach, b.Range(0.2f, 1.0f));
        }
        EXPECT_EQ(a.NextU32(), b.NextU32()) << "seed " << seed;
    }
}

// Finds a seed whose draw gives `code` for the scenario, so the table rows can be checked.
WeatherDraw DrawCode(Weather code, Scenario scenario, std::uint8_t difficulty = 2) {
    for (std::uint64_t seed = 1;; ++seed) {
        Random rng(seed);
        WeatherDraw d = DrawWeather(rng, 2, difficulty, scenario);
        if (d.weather == code) return d;
    }
}

// The same code reads differently by scenario. Rainy turns into plain overcast in the desert and
// snowfall in winter, while HeavyWind becomes a storm in those two but stays an ordinary heavy
// wind in Normal and Mist.
TEST(WeatherRulesTest, EachCodeHasItsNameWindAndEffectByScenario) {
    struct Case {
        Weather code;
        Scenario scenario;
        // Held as std::string so that comparing it with the C string in the draw compares the text
        // and not the pointers.
        std::string name;
        WindKind wind;
        WeatherEffect effect;
        WeatherIcon icon;
        bool storm;
    };
    const Case cases[] = {
        {Weather::Sunny, Scenario::Normal, "Sunny", WindKind::Light, WeatherEffect::None,
         WeatherIcon::None, false},
        {Weather::SunnyWindy, Scenario::Desert, "Sunny/Windy", WindKind::Normal,
         WeatherEffect::None, WeatherIcon::None, false},
        {Weather::Cloudy, Scenario::Winter, "Cloudy", WindKind::Light, WeatherEffect::None,
         WeatherIcon::Cloudy, false},
        {Weather::VeryCloudy, Scenario::Normal, "Very Cloudy", WindKind::Light, WeatherEffect::None,
         WeatherIcon::VeryCloudy, false},
        {Weather::Rainy, Scenario::Desert, "Very Cloudy", WindKind::Light, WeatherEffect::None,
         WeatherIcon::VeryCloudy, false},
        {Weather::Rainy, Scenario::Winter, "Snowy", WindKind::Normal, WeatherEffect::Snowfall,
         WeatherIcon::Snowfall, false},
        {Weather::HeavyWind, Scenario::Normal, "Heavy Wind", WindKind::Heavy, WeatherEffect::None,
         WeatherIcon::None, false},
        {Weather::HeavyWind, Scenario::Desert, "SandStorm", WindKind::Storm,
         WeatherEffect::SandStorm, WeatherIcon::DustStorm, true},
        {Weather::HeavyWind, Scenario::Winter, "SnowStorm", WindKind::Storm,
         WeatherEffect::SnowStorm, WeatherIcon::SnowStorm, true},
        {Weather::HeavyWind, Scenario::Mist, "Heavy Wind", WindKind::Heavy, WeatherEffect::None,
         WeatherIcon::None, false},
    };
    for (const Case& c : cases) {
        WeatherDraw d = DrawCode(c.code, c.scenario);
        std::string what = c.name + " in scenario " + std::to_string(int(c.scenario));
        EXPECT_EQ(d.name, c.name) << what;
        EXPECT_EQ(d.wind, c.wind) << what;
        EXPECT_EQ(d.effect, c.effect) << what;
        EXPECT_EQ(d.icon, c.icon) << what;
        EXPECT_EQ(d.storm, c.storm) << what;
        EXPECT_EQ(d.rainToReach, 0.0f) << what;  // only rain sets a rain target
        // The main wind must be exactly the factor drawn for the row's wind kind, not a new draw.
        float expectedWind = c.wind == WindKind::Light    ? d.LWindFactor
                             : c.wind == WindKind::Normal ? d.NWindFactor
                             : c.wind == WindKind::Heavy  ? d.HWindFactor
                                                          : d.StormWindFactor;
        EXPECT_EQ(d.mainWind, expectedWind) << what;
    }
}

TEST(WeatherRulesTest, RainSetsATargetAndTheIconForItsLevel) {
    for (std::uint64_t seed = 1; seed < 400; ++seed) {
        Random rng(seed);
        WeatherDraw d = DrawWeather(rng, 2, 2, Scenario::Normal);
        // Seeds that give other weather are skipped, so the range of seeds has to be wide enough
        // to meet rain.
        if (d.weather != Weather::Rainy) continue;
        EXPECT_STREQ(d.name, "Rainy");
        EXPECT_EQ(d.effect, WeatherEffect::Rain);
        EXPECT_GE(d.rainToReach, 0.2f);
        EXPECT_LE(d.rainToReach, 1.0f);
        EXPECT_EQ(d.icon, RainIconFor(d.rainToReach));
        EXPECT_EQ(d.mainWind, d.NWindFactor);
    }
    EXPECT_EQ(RainIconFor(0.2f), WeatherIcon::LightRain);
    EXPECT_EQ(RainIconFor(0.33f), WeatherIcon::NormalRain);
    EXPECT_EQ(RainIconFor(0.67f), WeatherIcon::HeavyRain);
}

// In these cases the shortest duration is difficulty + 1 and the longest is 5 × (difficulty + 1) -
// 1. Difficulty 2 thus gives 3 to 14, which matches the Range(3, 15) in the draw order test.
TEST(WeatherRulesTest, DurationGrowsWithDifficulty) {
    Random rng(5);
    struct Case {
        std::uint8_t difficulty;
        int min, max;
    };
    for (Case c : {Case{0, 1, 4}, Case{2, 3, 14}, Case{4, 5, 24}}) {
        std::set<int> seen;
        // The widest case has 20 possible values, so 3000 draws are ample to meet both ends.
        for (int i = 0; i < 3000; ++i)
            seen.insert(DrawWeather(rng, 3, c.difficulty, Scenario::Normal).weatherTime);
        // The set is sorted, so its first and last elements are the smallest and largest durations
        // seen.
        EXPECT_EQ(*seen.begin(), c.min) << int(c.difficulty);
        EXPECT_EQ(*seen.rbegin(), c.max) << int(c.difficulty);
    }
}

// In winter the winds are multiplied by (difficulty + 1) div 2, held to at least 1. Difficulties 1
// and 2 give 1 and keep the storm at 8 to 16; 3 and 4 give 2 and raise it to 16 to 32.
TEST(WeatherRulesTest, WinterWindScalesWithDifficultyButNeverCalms) {
    Random rng(9);
    struct Case {
        std::uint8_t difficulty;
        float stormMin, stormMax;
    };
    // Custom difficulty 0 would give a factor of (0 + 1) div 2 = 0: a storm at 0 m/s.
    for (Case c :
         {Case{0, 8, 16}, Case{1, 8, 16}, Case{2, 8, 16}, Case{3, 16, 32}, Case{4, 16, 32}}) {
        for (int i = 0; i < 300; ++i) {
            WeatherDraw d = DrawWeather(rng, 3, c.difficulty, Scenario::Winter);
            EXPECT_GE(d.StormWindFactor, c.stormMin) << int(c.difficulty);
            EXPECT_LE(d.StormWindFactor, c.stormMax) << int(c.difficulty);
            EXPECT_GT(d.LWindFactor, 0.0f);
        }
    }
    // Outside winter the difficulty does not scale the wind.
    for (int i = 0; i < 300; ++i)
        EXPECT_LE(DrawWeather(rng, 3, 4, Scenario::Normal).StormWindFactor, 16.0f);
}

// Each threshold belongs to the louder clip: 0.329 is still Light and 0.33 is already Medium.
TEST(WeatherRulesTest, RainClipThresholds) {
    struct Case {
        float level;
        RainClip clip;
    };
    for (Case c : {Case{0.02f, RainClip::Light}, Case{0.329f, RainClip::Light},
                   Case{0.33f, RainClip::Medium}, Case{0.669f, RainClip::Medium},
                   Case{0.67f, RainClip::Heavy}, Case{1.0f, RainClip::Heavy}})
        EXPECT_EQ(RainClipFor(c.level), c.clip) << c.level;
}

// The step is the fraction of the remaining distance to cover: from 0.5 towards 0 with 0.02 gives
// 0.5 - 0.5 × 0.02 = 0.49. The clamp keeps a large step from overshooting and a negative one from
// moving away.
TEST(WeatherRulesTest, VolumeApproachesItsTargetByTheClampedStep) {
    EXPECT_FLOAT_EQ(ApproachVolume(0.0f, 1.0f, 0.02f), 0.02f);
    EXPECT_FLOAT_EQ(ApproachVolume(0.5f, 0.0f, 0.02f), 0.49f);
    EXPECT_FLOAT_EQ(ApproachVolume(0.2f, 1.0f, 5.0f), 1.0f);   // clamped to 1
    EXPECT_FLOAT_EQ(ApproachVolume(0.2f, 1.0f, -1.0f), 0.2f);  // clamped to 0
}

TEST(WeatherRulesTest, WindParticlesOnlyAboveFive) {
    EXPECT_FALSE(WindParticlesPlay(5.0f));
    EXPECT_TRUE(WindParticlesPlay(5.01f));
}

}  // namespace
}  // namespace dw
