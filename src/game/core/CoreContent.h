#pragma once
// The authored content of the game core, read from data/: the initial keys of
// the daily temperature curve, the sun's start and night floor, and the names
// of the music, ambience and weather clips.
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentSource.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Vec2.h"

namespace dw {

class Log;

struct SunTuning {
    /// The sun light's intensity when a game scene starts.
    float startIntensity = 1.0f;
    Color color = Color::White();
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
    /// The aircraft heard over an air drop.
    std::string airDrop;
};

struct WeatherSoundTuning {
    /// A snow storm's sound fades in over this many seconds.
    float snowStormFadeInSeconds = 3.0f;
    /// Rain, dust and snow-storm sounds fade out over this many seconds when they end.
    float fadeOutSeconds = 3.0f;
};

/// How one weather particle system looks and moves (rain, snow, sand, mist, wind).
struct ParticleSettings {
    /// Empty draws plain quads in the colour.
    std::string sprite;
    float rate = 10.0f;
    int maxParticles = 1000;
    Vec2 lifetime{1.0f, 1.0f};
    Vec2 speed{1.0f, 1.0f};
    Vec2 size{0.1f, 0.1f};
    Color color = Color::White();
    /// Particles fade in over the first and out over the last share of their life.
    float fadeShare = 0.0f;
    /// A box of this size centred on the view; zero for a point.
    Vec2 box{0.0f, 0.0f};
    /// Start direction (90 = up) and the width of the cone around it, degrees.
    float direction = 90.0f;
    float spread = 0.0f;
    Vec2 force{0.0f, 0.0f};
    float drag = 0.0f;
    /// Share of the wind strength (metres per second) pushing the particles.
    float windInfluence = 0.0f;
    bool alignToVelocity = false;
    bool prewarm = false;
    std::string sortingLayer = "Effects";
};

struct WeatherParticles {
    ParticleSettings rain, dust, snow, snowStorm, mist, wind;
};

struct CoreContent {
    /// How many metres of art one world unit shows: the map, distances and
    /// camera sizes are in world units, the sprites are drawn in metres.
    float metresPerWorldUnit = 1.0f;
    std::vector<Keyframe> temperatureKeys;
    SunTuning sun;
    AudioNames audio;
    WeatherSoundTuning weatherSounds;
    WeatherParticles particles;
};

/// Reads tuning/temperature.json, tuning/sun.json, tuning/world.json,
/// tuning/weather.json and audio.json of `source` (ranges in data/tuning/README.md,
/// audio.json included). A missing file, an unknown key, a wrong type or a value
/// out of range is recorded with its file and key path, and the part keeps its
/// defaults (a particle system with an error keeps all of them). Any error
/// refuses the start.
CoreContent LoadCoreContent(const ContentSource& source, ContentErrors& errors);

/// For tests and tools: the content folder `dataDir` of the file system, every
/// problem logged (and copied to `errorsOut`).
CoreContent LoadCoreContent(const std::string& dataDir, Log& log,
                            ContentErrors* errorsOut = nullptr);

}  // namespace dw
