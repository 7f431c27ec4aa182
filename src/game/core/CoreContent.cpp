/*
 * Fills one CoreContent from five JSON files. A separate loader for each file parses it, checks
 * the values against the range constants below and writes into the shared result. Problems go into
 * a common error list instead of stopping the load, so a single run can report faults from several
 * files. The result starts out with its defaults, and whatever a loader does not write keeps them.
 * No loader reads what another has written.
 */
#include "game/core/CoreContent.h"

#include <optional>

#include <fmt/format.h>

#include "engine/content/ContentReader.h"
#include "engine/core/Log.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {

namespace {

using content::Json;

// The ranges of data/tuning/README.md (audio.json has its section there too).
constexpr float kMaxIntensity = 10.0f;
constexpr float kMinMetresPerUnit = 0.01f, kMaxMetresPerUnit = 100.0f;
constexpr float kMaxFadeSeconds = 600.0f;
constexpr float kMaxRate = 20000.0f;
constexpr int kMaxParticles = 20000;
constexpr float kMinLifetime = 0.01f, kMaxLifetime = 600.0f;
constexpr float kMaxSpeed = 1000.0f;
constexpr float kMinSize = 0.001f, kMaxSize = 100.0f;
constexpr float kMaxBox = 1000.0f;
constexpr float kMaxForce = 1000.0f;
constexpr float kMaxDrag = 10.0f;
constexpr float kMaxWindInfluence = 10.0f;
constexpr float kMinCelsius = -60.0f, kMaxCelsius = 60.0f;
constexpr std::size_t kMaxClips = 64;
// The game moves these keys each day: midnight, midday and the next midnight.
constexpr float kKeyHours[] = {0.0f, 14.0f, 24.0f};

/// The parsed object of `path`, or nothing (recorded).
std::optional<Json> ParseFile(const ContentSource& source, const char* path,
                              ContentErrors& errors) {
    std::optional<ContentFile> file = source.ReadFile(path, errors);
    if (!file) return std::nullopt;
    std::optional<Json> doc = content::Parse(*file, errors);
    // Valid JSON can still have an array or a number at the top level. The loaders look up keys by
    // name, so that is refused here.
    if (doc && !doc->is_object()) {
        errors.push_back({file->name, "", "", "expected an object"});
        return std::nullopt;
    }
    // An empty doc from a failed parse also leaves through here, so callers need just one check
    // for a missing file, bad JSON and a wrong top level.
    return doc;
}

std::string FileName(const ContentSource& source, const char* path) {
    return source.Shown(path);
}

/// A [low, high] pair with both ends in [min, max] and low <= high.
void ReadRange(ContentReader& r, const char* key, Vec2& out, float min, float max) {
    // The pair is read into a copy, so out changes only once both the bounds and the order have
    // passed.
    Vec2 v = out;
    if (!r.ReadPresent(key, v)) return;
    // Testing for "not inside" instead of "outside" also catches NaN, which fails every
    // comparison.
    if (!(v.x >= min && v.x <= max && v.y >= min && v.y <= max))
        r.Fail(key, fmt::format("both ends must lie in {}..{}", min, max));
    else if (v.x > v.y)
        r.Fail(key, "the first end must not exceed the second");
    else
        out = v;
}

/// An [x, y] pair with both in [min, max].
void ReadPair(ContentReader& r, const char* key, Vec2& out, float min, float max) {
    // Unlike ReadRange, this sets no order between the two numbers: a force of [5, -3] is fine, a
    // lifetime of [5, 3] is not.
    Vec2 v = out;
    if (!r.ReadPresent(key, v)) return;
    if (!(v.x >= min && v.x <= max && v.y >= min && v.y <= max))
        r.Fail(key, fmt::format("both values must lie in {}..{}", min, max));
    else
        out = v;
}

/// A list of clip names: at most kMaxClips, none empty.
void ReadClips(ContentReader& r, const char* key, std::vector<std::string>& out) {
    std::vector<std::string> names;
    if (!r.ReadPresent(key, names)) return;
    // A list that is too long still has its names checked, so both kinds of problem are recorded
    // in one pass. An empty list is accepted and clears out.
    bool ok = names.size() <= kMaxClips;
    if (!ok) r.Fail(key, fmt::format("at most {} clips", kMaxClips));
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].empty()) ok = r.Fail(key, i, "a clip name must not be empty");
    if (ok) out = std::move(names);
}

void ReadClip(ContentReader& r, const char* key, std::string& out) {
    std::string name;
    if (!r.ReadPresent(key, name)) return;
    if (name.empty())
        r.Fail(key, "a clip name must not be empty");
    else
        out = std::move(name);
}

void LoadTemperature(const ContentSource& source, ContentErrors& errors, CoreContent& out) {
    const char* path = "tuning/temperature.json";
    auto doc = ParseFile(source, path, errors);
    if (!doc) return;
    ContentReader root(*doc, errors, FileName(source, path));
    // temperatureKeys has no built-in default, so without this entry the curve would stay empty.
    // That is why the key is required here while the other loaders accept absent ones.
    if (!root.Require("initialKeys")) return;
    const Json* keys = root.Array("initialKeys");
    if (!keys) return;
    // The count must be checked before the loop, which indexes kKeyHours by position: a fourth
    // entry would read past the end of that array.
    if (keys->size() != std::size(kKeyHours)) {
        root.Fail("initialKeys", "the curve needs three keys (hours 0, 14 and 24)");
        return;
    }
    std::vector<Keyframe> read;
    root.ForEach("initialKeys", [&](ContentReader& key, std::size_t i) {
        Keyframe frame;
        key.Require("hour");
        key.Require("celsius");
        // The Has test keeps an absent hour, already reported by Require, from being reported
        // again as a wrong one. Comparing floats exactly works because 0, 14 and 24 have exact
        // float values.
        if (key.Read("hour", frame.time, 0.0f, 24.0f) && key.Has("hour") &&
            frame.time != kKeyHours[i])
            key.Fail("hour", fmt::format("key {} is at hour {}", i, kKeyHours[i]));
        key.Read("celsius", frame.value, kMinCelsius, kMaxCelsius);
        read.push_back(frame);
    });
    // The keys are handed over together or not at all, since the daily redraws address them by
    // index.
    if (root.failed() || read.size() != std::size(kKeyHours)) return;
    out.temperatureKeys = std::move(read);
}

void LoadSun(const ContentSource& source, ContentErrors& errors, CoreContent& out) {
    const char* path = "tuning/sun.json";
    auto doc = ParseFile(source, path, errors);
    if (!doc) return;
    ContentReader root(*doc, errors, FileName(source, path));
    root.Read("startIntensity", out.sun.startIntensity, 0.0f, kMaxIntensity);
    root.Read("color", out.sun.color);
    root.Read("nightVisionCoef", out.sun.nightVisionCoef, 0.0f, 1.0f);
}

void LoadWorldScale(const ContentSource& source, ContentErrors& errors, CoreContent& out) {
    const char* path = "tuning/world.json";
    auto doc = ParseFile(source, path, errors);
    if (!doc) return;
    ContentReader root(*doc, errors, FileName(source, path));
    root.Read("metresPerWorldUnit", out.metresPerWorldUnit, kMinMetresPerUnit, kMaxMetresPerUnit);
}

void LoadParticles(ContentReader& o, ParticleSettings& out) {
    o.Read("sprite", out.sprite);
    o.Read("rate", out.rate, 0.0f, kMaxRate);
    o.Read("maxParticles", out.maxParticles, 0, kMaxParticles);
    // Lifetime and size have lower bounds above zero, while a speed of 0 is allowed.
    ReadRange(o, "lifetime", out.lifetime, kMinLifetime, kMaxLifetime);
    ReadRange(o, "speed", out.speed, 0.0f, kMaxSpeed);
    ReadRange(o, "size", out.size, kMinSize, kMaxSize);
    o.Read("color", out.color);
    // The same share is used for fading in and for fading out. At 0.5 the two meet in the middle
    // of a particle's life; anything larger would make them overlap.
    o.Read("fadeShare", out.fadeShare, 0.0f, 0.5f);
    ReadPair(o, "box", out.box, 0.0f, kMaxBox);
    // A full turn is accepted either way, so with 90 as up, straight down can be written as 270 or
    // as -90.
    o.Read("direction", out.direction, -360.0f, 360.0f);
    o.Read("spread", out.spread, 0.0f, 360.0f);
    ReadPair(o, "force", out.force, -kMaxForce, kMaxForce);
    o.Read("drag", out.drag, 0.0f, kMaxDrag);
    o.Read("windInfluence", out.windInfluence, 0.0f, kMaxWindInfluence);
    o.Read("alignToVelocity", out.alignToVelocity);
    o.Read("prewarm", out.prewarm);
    o.Read("sortingLayer", out.sortingLayer);
}

void LoadWeather(const ContentSource& source, ContentErrors& errors, CoreContent& out) {
    const char* path = "tuning/weather.json";
    auto doc = ParseFile(source, path, errors);
    if (!doc) return;
    ContentReader root(*doc, errors, FileName(source, path));
    root.Read("snowStormFadeInSeconds", out.weatherSounds.snowStormFadeInSeconds, 0.0f,
              kMaxFadeSeconds);
    root.Read("fadeOutSeconds", out.weatherSounds.fadeOutSeconds, 0.0f, kMaxFadeSeconds);
    const Json* particles = root.Take("particles");
    if (!particles) return;
    ContentReader list(root, "particles", *particles);
    // A "particles" value of the wrong type leaves all six systems at their defaults, but the two
    // fade times read above are kept.
    if (!list.IsObject()) return;
    WeatherParticles& p = out.particles;
    std::pair<const char*, ParticleSettings*> systems[] = {
        {"rain", &p.rain},           {"dust", &p.dust}, {"snow", &p.snow},
        {"snowStorm", &p.snowStorm}, {"mist", &p.mist}, {"wind", &p.wind}};
    for (auto [name, settings] : systems) {
        const Json* value = list.Take(name);
        if (!value) continue;
        ContentReader system(list, name, *value);
        if (!system.IsObject()) continue;
        // Read into a copy: a system with an error keeps its defaults whole.
        ParticleSettings read = *settings;
        LoadParticles(system, read);
        // Finish has to come before the failed() test, so that anything it reports also counts
        // against this system and keeps the copy from being stored.
        system.Finish();
        if (!system.failed()) *settings = std::move(read);
    }
}

void LoadAudio(const ContentSource& source, ContentErrors& errors, CoreContent& out) {
    const char* path = "audio.json";
    auto doc = ParseFile(source, path, errors);
    if (!doc) return;
    ContentReader root(*doc, errors, FileName(source, path));
    AudioNames& a = out.audio;
    ReadClips(root, "dayMusic", a.dayMusic);
    ReadClips(root, "nightMusic", a.nightMusic);
    ReadClips(root, "randomNoises", a.randomNoises);
    // Each pair ties a JSON key to the field it fills, so a new single clip needs a field and one
    // more pair. A rejected name leaves that one field alone and the loop goes on.
    for (auto [key, clip] :
         {std::pair{"rainLight", &a.rainLight}, std::pair{"rainMedium", &a.rainMedium},
          std::pair{"rainHeavy", &a.rainHeavy}, std::pair{"wind", &a.wind},
          std::pair{"sandStorm", &a.sandStorm}, std::pair{"snowStorm", &a.snowStorm},
          std::pair{"powerCut", &a.powerCut}, std::pair{"zombieHit", &a.zombieHit},
          std::pair{"airDrop", &a.airDrop}})
        ReadClip(root, key, *clip);
}

}  // namespace

// Content is returned even when parts of it failed to load; the caller learns of that only through
// errors.
CoreContent LoadCoreContent(const ContentSource& source, ContentErrors& errors) {
    CoreContent content;
    LoadTemperature(source, errors, content);
    LoadSun(source, errors, content);
    LoadWorldScale(source, errors, content);
    LoadWeather(source, errors, content);
    LoadAudio(source, errors, content);
    return content;
}

CoreContent LoadCoreContent(const std::string& dataDir, Log& log, ContentErrors* errorsOut) {
    FolderContentSource source(dataDir);
    ContentErrors errors;
    CoreContent content = LoadCoreContent(source, errors);
    // Logging must come before the move below, which leaves errors in an unspecified state. The
    // move replaces the caller's list, whereas the other overload adds to the list it is given.
    LogContentErrors(errors, log);
    if (errorsOut) *errorsOut = std::move(errors);
    return content;
}

}  // namespace dw
