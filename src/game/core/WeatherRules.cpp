/*
 * Turns a weather code and a scenario into a full WeatherDraw. Both entry points take the same
 * path: DrawWinds fills the four strengths, the code and duration are drawn or taken from the
 * save, and ApplyKind looks up the table row and picks the wind in effect. The draws share one
 * Random, so changing their order or number changes what later draws give for the same seed.
 */
#include "game/core/WeatherRules.h"

#include <algorithm>
#include <functional>

#include "engine/core/Random.h"

namespace dw {

namespace {

struct WeatherKind {
    const char* name;
    WindKind wind;
    WeatherEffect effect;
    WeatherIcon icon;
    bool storm;
};

// Sunny to VeryCloudy are the same everywhere; Rainy and HeavyWind depend on
// the scenario.
constexpr WeatherKind kCommon[4] = {
    {"Sunny", WindKind::Light, WeatherEffect::None, WeatherIcon::None, false},
    {"Sunny/Windy", WindKind::Normal, WeatherEffect::None, WeatherIcon::None, false},
    {"Cloudy", WindKind::Light, WeatherEffect::None, WeatherIcon::Cloudy, false},
    {"Very Cloudy", WindKind::Light, WeatherEffect::None, WeatherIcon::VeryCloudy, false},
};
// Row 0 answers for Rainy and row 1 for HeavyWind; the winter and other tables must keep the same
// order for KindFor.
constexpr WeatherKind kDesert[2] = {
    {"Very Cloudy", WindKind::Light, WeatherEffect::None, WeatherIcon::VeryCloudy, false},
    {"SandStorm", WindKind::Storm, WeatherEffect::SandStorm, WeatherIcon::DustStorm, true},
};
constexpr WeatherKind kWinter[2] = {
    {"Snowy", WindKind::Normal, WeatherEffect::Snowfall, WeatherIcon::Snowfall, false},
    {"SnowStorm", WindKind::Storm, WeatherEffect::SnowStorm, WeatherIcon::SnowStorm, true},
};
// Serves each scenario except Desert and Winter. The rain row has no icon because ApplyKind sets
// it from the rain target.
constexpr WeatherKind kOther[2] = {
    {"Rainy", WindKind::Normal, WeatherEffect::Rain, WeatherIcon::None, false},
    {"Heavy Wind", WindKind::Heavy, WeatherEffect::None, WeatherIcon::None, false},
};

const WeatherKind& KindFor(Weather weather, Scenario scenario) {
    // Codes below Rainy index the table directly, so its rows must stay in enum order.
    if (weather < Weather::Rainy) return kCommon[static_cast<std::size_t>(weather)];
    const std::size_t i = weather == Weather::Rainy ? 0 : 1;
    if (scenario == Scenario::Desert) return kDesert[i];
    if (scenario == Scenario::Winter) return kWinter[i];
    return kOther[i];
}

float WindFor(const WeatherDraw& d, WindKind kind) {
    switch (kind) {
        case WindKind::Light:
            return d.LWindFactor;
        case WindKind::Normal:
            return d.NWindFactor;
        case WindKind::Heavy:
            return d.HWindFactor;
        case WindKind::Storm:
            return d.StormWindFactor;
    }
    return d.LWindFactor;
}

}  // namespace

// The four wind strengths, in this order, scaled in winter.
static void DrawWinds(Random& rng, std::uint8_t difficulty, Scenario scenario, WeatherDraw& d) {
    d.LWindFactor = rng.Range(0.1f, 3.0f);
    d.NWindFactor = rng.Range(2.0f, 6.0f);
    d.HWindFactor = rng.Range(5.0f, 10.0f);
    d.StormWindFactor = rng.Range(8.0f, 16.0f);
    if (scenario == Scenario::Winter) {
        // Integer division: difficulty 4 gives 5 / 2 = 2 and difficulty 5 gives 3, which turns a
        // storm of 10 into 30.
        float factor = static_cast<float>(std::max(1, (difficulty + 1) / 2));
        d.LWindFactor *= factor;
        d.NWindFactor *= factor;
        d.HWindFactor *= factor;
        d.StormWindFactor *= factor;
    }
}

// What the code means in the scenario; a rain target (drawn when not given) sets the icon.
static void ApplyKind(Scenario scenario, WeatherDraw& d, const std::function<float()>& rainTarget) {
    const WeatherKind& kind = KindFor(d.weather, scenario);
    d.name = kind.name;
    d.wind = kind.wind;
    d.mainWind = WindFor(d, kind.wind);
    d.effect = kind.effect;
    d.icon = kind.icon;
    d.storm = kind.storm;
    if (kind.effect == WeatherEffect::Rain) {
        // The target is asked for in rain alone, so DrawWeather uses up no random number for it in
        // other weathers.
        d.rainToReach = rainTarget();
        d.icon = RainIconFor(d.rainToReach);
    }
}

WeatherDraw DrawWeather(Random& rng, int days, std::uint8_t difficulty, Scenario scenario) {
    WeatherDraw d;
    DrawWinds(rng, difficulty, scenario, d);
    const Weather last = (days == 1 && difficulty < 3) ? Weather::VeryCloudy : Weather::HeavyWind;
    // The upper bound is exclusive, hence the + 1 that lets `last` itself be drawn.
    d.weather = static_cast<Weather>(rng.Range(0, static_cast<int>(last) + 1));
    int n = difficulty + 1;
    // Difficulty 2 gives n = 3 and so 3 to 14 hours. The largest value, 5n - 1, fits a byte up to
    // difficulty 50.
    d.weatherTime = static_cast<std::uint8_t>(rng.Range(n, 5 * n));
    ApplyKind(scenario, d, [&rng] { return rng.Range(0.2f, 1.0f); });
    return d;
}

WeatherDraw ResumeWeather(Random& rng, std::uint8_t difficulty, Scenario scenario, Weather weather,
                          std::uint8_t weatherTime, float rainToReach) {
    WeatherDraw d;
    DrawWinds(rng, difficulty, scenario, d);
    d.weather = weather <= Weather::HeavyWind ? weather : Weather::Sunny;
    d.weatherTime = weatherTime;
    // The saved target counts just when the code means rain in this scenario; otherwise
    // rainToReach stays 0.
    ApplyKind(scenario, d, [rainToReach] { return rainToReach; });
    return d;
}

WeatherIcon RainIconFor(float rainToReach) {
    if (rainToReach < 0.33f) return WeatherIcon::LightRain;
    if (rainToReach < 0.67f) return WeatherIcon::NormalRain;
    return WeatherIcon::HeavyRain;
}

RainClip RainClipFor(float rainIntensity) {
    if (rainIntensity >= 0.67f) return RainClip::Heavy;
    if (rainIntensity >= 0.33f) return RainClip::Medium;
    return RainClip::Light;
}

float ApproachVolume(float volume, float target, float stepSeconds) {
    // Each step closes a share of the gap: from 0 towards 1, steps of 0.25 give 0.25, then 0.4375.
    // The clamp keeps a step longer than one second from overshooting.
    return volume + (target - volume) * std::clamp(stepSeconds, 0.0f, 1.0f);
}

}  // namespace dw
