#include "game/core/CoreContent.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace dw {

namespace {

using nlohmann::json;

// Reads one file's object, reporting problems as "<file>: <key path>: <what>".
class StrictObject {
public:
    StrictObject(const json& object, std::string file, std::string path, Log& log)
        : object_(object), file_(std::move(file)), path_(std::move(path)), log_(log) {}

    /// Logs every key not in `known`; false when there was one.
    bool OnlyKeys(std::initializer_list<const char*> known) const {
        bool ok = true;
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            bool found = false;
            for (const char* k : known)
                found = found || it.key() == k;
            if (!found) {
                Error(it.key(), "unknown key");
                ok = false;
            }
        }
        return ok;
    }

    bool Has(const char* key) const { return object_.contains(key); }

    /// Leaves `out` as it was when the key is absent or (logged) of the wrong type;
    /// true when it was read.
    template <typename T>
    bool Read(const char* key, T& out) const {
        auto it = object_.find(key);
        if (it == object_.end()) return false;
        if (Holds(*it, out)) {
            try {
                out = it->get<T>();
                return true;
            } catch (const json::exception&) {
            }
        }
        Error(key, std::string("wrong type (") + it->type_name() + ")");
        return false;
    }

    void Error(const std::string& key, const std::string& what) const {
        log_.Errorf("{}: {}/{}: {}", file_, path_, key, what);
    }

private:
    // Numbers the JSON library would convert silently and wrongly: a fraction or
    // a value out of range to an int, a value beyond a float's range to a float.
    static bool Holds(const json& v, const int&) {
        if (!v.is_number_integer()) return false;
        if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= INT32_MAX;
        const auto i = v.get<std::int64_t>();
        return i >= INT32_MIN && i <= INT32_MAX;
    }
    static bool Holds(const json& v, const float&) { return IsFloatNumber(v); }
    static bool Holds(const json& v, const std::vector<float>&) {
        return v.is_array() && std::all_of(v.begin(), v.end(), IsFloatNumber);
    }
    template <typename T>
    static bool Holds(const json&, const T&) {
        return true;  // the library itself refuses a wrong type
    }

    const json& object_;
    std::string file_;
    std::string path_;
    Log& log_;
};

std::optional<json> ReadJsonFile(const std::string& path, Log& log) {
    std::ifstream in(path);
    if (!in) {
        log.Errorf("{}: the file could not be opened", path);
        return std::nullopt;
    }
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log.Errorf("{}: not a JSON object", path);
        return std::nullopt;
    }
    return doc;
}

void ReadPair(const StrictObject& o, const char* key, Vec2& out) {
    std::vector<float> v;
    if (!o.Read(key, v)) return;
    if (v.size() == 2)
        out = {v[0], v[1]};
    else
        o.Error(key, "expected [a, b]");
}

void ReadColor(const StrictObject& o, const char* key, Color& out) {
    std::string hex;
    if (!o.Has(key)) return;
    o.Read(key, hex);
    if (hex.size() == 7 || hex.size() == 9)
        out = Color::FromHex(hex.c_str());
    else
        o.Error(key, "expected \"#rrggbb\" or \"#rrggbbaa\"");
}

void LoadTemperature(const std::string& file, Log& log, CoreContent& out) {
    auto doc = ReadJsonFile(file, log);
    if (!doc) return;
    StrictObject root(*doc, file, "", log);
    root.OnlyKeys({"initialKeys"});
    auto keys = doc->find("initialKeys");
    if (keys == doc->end() || !keys->is_array()) {
        root.Error("initialKeys", "expected an array of {\"hour\", \"celsius\"}");
        return;
    }
    std::vector<Keyframe> read;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const json& k = (*keys)[i];
        std::string path = "/initialKeys/" + std::to_string(i);
        if (!k.is_object()) {
            log.Errorf("{}: {}: expected an object", file, path);
            return;
        }
        StrictObject key(k, file, path, log);
        key.OnlyKeys({"hour", "celsius"});
        Keyframe frame;
        key.Read("hour", frame.time);
        key.Read("celsius", frame.value);
        read.push_back(frame);
    }
    if (read.size() < 3) {
        root.Error("initialKeys", "the curve needs at least three keys (hours 0, 14 and 24)");
        return;
    }
    out.temperatureKeys = std::move(read);
}

void LoadSun(const std::string& file, Log& log, CoreContent& out) {
    auto doc = ReadJsonFile(file, log);
    if (!doc) return;
    StrictObject root(*doc, file, "", log);
    root.OnlyKeys({"startIntensity", "color", "nightVisionCoef"});
    root.Read("startIntensity", out.sun.startIntensity);
    ReadColor(root, "color", out.sun.color);
    root.Read("nightVisionCoef", out.sun.nightVisionCoef);
}

void LoadWorldScale(const std::string& file, Log& log, CoreContent& out) {
    auto doc = ReadJsonFile(file, log);
    if (!doc) return;
    StrictObject root(*doc, file, "", log);
    root.OnlyKeys({"metresPerWorldUnit"});
    root.Read("metresPerWorldUnit", out.metresPerWorldUnit);
    if (!(out.metresPerWorldUnit > 0.0f)) {
        log.Errorf("{}: metresPerWorldUnit must be positive; using 1", file);
        out.metresPerWorldUnit = 1.0f;
    }
}

void LoadParticles(const json& object, const std::string& file, const std::string& path, Log& log,
                   ParticleSettings& out) {
    if (!object.is_object()) {
        log.Errorf("{}: {}: expected an object", file, path);
        return;
    }
    StrictObject o(object, file, path, log);
    o.OnlyKeys({"sprite", "rate", "maxParticles", "lifetime", "speed", "size", "color", "fadeShare",
                "box", "direction", "spread", "force", "drag", "windInfluence", "alignToVelocity",
                "prewarm", "sortingLayer"});
    o.Read("sprite", out.sprite);
    o.Read("rate", out.rate);
    o.Read("maxParticles", out.maxParticles);
    ReadPair(o, "lifetime", out.lifetime);
    ReadPair(o, "speed", out.speed);
    ReadPair(o, "size", out.size);
    ReadColor(o, "color", out.color);
    o.Read("fadeShare", out.fadeShare);
    ReadPair(o, "box", out.box);
    o.Read("direction", out.direction);
    o.Read("spread", out.spread);
    ReadPair(o, "force", out.force);
    o.Read("drag", out.drag);
    o.Read("windInfluence", out.windInfluence);
    o.Read("alignToVelocity", out.alignToVelocity);
    o.Read("prewarm", out.prewarm);
    o.Read("sortingLayer", out.sortingLayer);
}

void LoadWeather(const std::string& file, Log& log, CoreContent& out) {
    auto doc = ReadJsonFile(file, log);
    if (!doc) return;
    StrictObject root(*doc, file, "", log);
    root.OnlyKeys({"snowStormFadeInSeconds", "fadeOutSeconds", "particles"});
    root.Read("snowStormFadeInSeconds", out.weatherSounds.snowStormFadeInSeconds);
    root.Read("fadeOutSeconds", out.weatherSounds.fadeOutSeconds);
    auto particles = doc->find("particles");
    if (particles == doc->end()) return;
    if (!particles->is_object()) {
        root.Error("particles", "expected an object");
        return;
    }
    StrictObject list(*particles, file, "/particles", log);
    list.OnlyKeys({"rain", "dust", "snow", "snowStorm", "mist", "wind"});
    WeatherParticles& p = out.particles;
    std::pair<const char*, ParticleSettings*> systems[] = {
        {"rain", &p.rain},           {"dust", &p.dust}, {"snow", &p.snow},
        {"snowStorm", &p.snowStorm}, {"mist", &p.mist}, {"wind", &p.wind}};
    for (auto [name, settings] : systems)
        if (auto it = particles->find(name); it != particles->end())
            LoadParticles(*it, file, std::string("/particles/") + name, log, *settings);
}

void LoadAudio(const std::string& file, Log& log, CoreContent& out) {
    auto doc = ReadJsonFile(file, log);
    if (!doc) return;
    StrictObject root(*doc, file, "", log);
    root.OnlyKeys({"dayMusic", "nightMusic", "randomNoises", "rainLight", "rainMedium", "rainHeavy",
                   "wind", "sandStorm", "snowStorm", "powerCut", "zombieHit"});
    AudioNames& a = out.audio;
    root.Read("dayMusic", a.dayMusic);
    root.Read("nightMusic", a.nightMusic);
    root.Read("randomNoises", a.randomNoises);
    root.Read("rainLight", a.rainLight);
    root.Read("rainMedium", a.rainMedium);
    root.Read("rainHeavy", a.rainHeavy);
    root.Read("wind", a.wind);
    root.Read("sandStorm", a.sandStorm);
    root.Read("snowStorm", a.snowStorm);
    root.Read("powerCut", a.powerCut);
    root.Read("zombieHit", a.zombieHit);
}

}  // namespace

CoreContent LoadCoreContent(const std::string& dataDir, Log& log) {
    CoreContent content;
    LoadTemperature(dataDir + "/tuning/temperature.json", log, content);
    LoadSun(dataDir + "/tuning/sun.json", log, content);
    LoadWorldScale(dataDir + "/tuning/world.json", log, content);
    LoadWeather(dataDir + "/tuning/weather.json", log, content);
    LoadAudio(dataDir + "/audio.json", log, content);
    return content;
}

}  // namespace dw
