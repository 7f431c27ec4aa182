#pragma once
// The authored content of the game core, read from data/: the initial keys of
// the daily temperature curve, the sun's start and night floor, and the names
// of the music, ambience and weather clips.
#include <string>
#include <vector>

#include "engine/core/Curve.h"

namespace dw {

class Log;

struct SunTuning {
    /// The sun light's intensity when a game scene starts.
    float startIntensity = 1.0f;
    /// The darkest the sun gets while no player carries its own night vision.
    float nightVisionCoef = 0.0f;
};

struct AudioNames {
    std::vector<std::string> dayMusic;
    std::vector<std::string> nightMusic;
    std::vector<std::string> randomNoises;
    std::string rainLight, rainMedium, rainHeavy;
    std::string wind, sandStorm, snowStorm;
    std::string powerCut, zombieHit;
};

struct WeatherSoundTuning {
    /// A snow storm's sound fades in over this many seconds.
    float snowStormFadeInSeconds = 3.0f;
    /// Rain, dust and snow-storm sounds fade out over this many seconds when they end.
    float fadeOutSeconds = 3.0f;
};

struct CoreContent {
    std::vector<Keyframe> temperatureKeys;
    SunTuning sun;
    AudioNames audio;
    WeatherSoundTuning weatherSounds;
};

/// Reads data/tuning/temperature.json, data/tuning/sun.json,
/// data/tuning/weather.json and data/audio.json under `dataDir`. A missing
/// file, an unknown key or a wrong type is logged with the file and key path,
/// and the part keeps its defaults.
CoreContent LoadCoreContent(const std::string& dataDir, Log& log);

}  // namespace dw
