#pragma once
// The weather's rules, free of the scene: drawing a new weather period (its
// code, duration, wind strengths, rain target and effects per scenario), the
// rain clip for a level, and the per-tick approach of a sound's volume.
#include <cstdint>

#include "game/core/Scenario.h"

namespace dw {

class Random;

/// The code of a weather period, as the game keeps it and the headless stats
/// print it. Codes 0..3 are alike everywhere; 4 and 5 are named for the normal
/// scenario and mean other weathers in the desert and in winter (see DrawWeather).
enum class Weather : std::uint8_t {
    Sunny = 0,
    SunnyWindy = 1,
    Cloudy = 2,
    VeryCloudy = 3,
    /// Very cloudy in the desert, snowy in winter.
    Rainy = 4,
    /// A sand storm in the desert, a snow storm in winter.
    HeavyWind = 5,
};

enum class WindKind : std::uint8_t { Light, Normal, Heavy, Storm };
enum class WeatherEffect : std::uint8_t { None, Rain, Snowfall, SandStorm, SnowStorm };
enum class WeatherIcon : std::uint8_t {
    None,
    Cloudy,
    VeryCloudy,
    LightRain,
    NormalRain,
    HeavyRain,
    Snowfall,
    DustStorm,
    SnowStorm,
};

/// The player's target camera size outdoors, and during storms and mist.
constexpr float kOutdoorCameraSize = 2.5f;
constexpr float kNarrowCameraSize = 1.15f;

struct WeatherDraw {
    float LWindFactor = 1.0f;
    float NWindFactor = 3.0f;
    float HWindFactor = 6.0f;
    float StormWindFactor = 15.0f;
    Weather weather = Weather::Sunny;
    /// Game hours until the next draw.
    std::uint8_t weatherTime = 0;
    /// The name logged when the weather is chosen ("Sunny", "Rainy"...).
    const char* name = "";
    WindKind wind = WindKind::Light;
    /// The wind strength in effect, metres per second.
    float mainWind = 0.0f;
    /// Target rain level; 0 unless it rains.
    float rainToReach = 0.0f;
    WeatherEffect effect = WeatherEffect::None;
    WeatherIcon icon = WeatherIcon::None;
    /// A storm narrows the player's view to kNarrowCameraSize.
    bool storm = false;
};

/// Draws a new weather period, consuming in order: the four wind strengths
/// (light [0.1, 3], normal [2, 6], heavy [5, 10], storm [8, 16]), the code, the
/// duration in [d + 1, 5 (d + 1)) hours for difficulty d, then for rain its
/// target in [0.2, 1]. The first day below difficulty 3 draws only Sunny to
/// VeryCloudy.
/// In winter the winds are multiplied by (difficulty + 1) div 2, but never by
/// less than 1 (the custom difficulty 0 would otherwise calm every storm).
WeatherDraw DrawWeather(Random& rng, int days, std::uint8_t difficulty, Scenario scenario);

/// A saved weather period resumed: the code, hours left and rain target as
/// saved (a code beyond HeavyWind reads as Sunny), the wind strengths drawn
/// afresh in DrawWeather's order, as the save does not keep them.
WeatherDraw ResumeWeather(Random& rng, std::uint8_t difficulty, Scenario scenario, Weather weather,
                          std::uint8_t weatherTime, float rainToReach);

/// The icon for a rain target: light below 0.33, normal below 0.67, heavy above.
WeatherIcon RainIconFor(float rainToReach);

enum class RainClip : std::uint8_t { Light, Medium, Heavy };
/// Heavy from 0.67, medium from 0.33, light below.
RainClip RainClipFor(float rainIntensity);

/// One tick of a weather sound's volume towards its target: volume += (target -
/// volume) * t with t the step duration clamped to [0, 1].
float ApproachVolume(float volume, float target, float stepSeconds);

/// The wind particles play only above 5 metres per second.
constexpr bool WindParticlesPlay(float windStrength) {
    return windStrength > 5.0f;
}

}  // namespace dw
