#include "game/core/CoreContent.h"

#include <fstream>
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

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

    template <typename T>
    void Read(const char* key, T& out) const {
        auto it = object_.find(key);
        if (it == object_.end()) return;
        try {
            out = it->get<T>();
        } catch (const json::exception& e) {
            Error(key, std::string("wrong type (") + it->type_name() + ")");
        }
    }

    void Error(const std::string& key, const std::string& what) const {
        log_.Errorf("{}: {}/{}: {}", file_, path_, key, what);
    }

private:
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
    root.OnlyKeys({"startIntensity", "nightVisionCoef"});
    root.Read("startIntensity", out.sun.startIntensity);
    root.Read("nightVisionCoef", out.sun.nightVisionCoef);
}

void LoadWeather(const std::string& file, Log& log, CoreContent& out) {
    auto doc = ReadJsonFile(file, log);
    if (!doc) return;
    StrictObject root(*doc, file, "", log);
    root.OnlyKeys({"snowStormFadeInSeconds", "fadeOutSeconds"});
    root.Read("snowStormFadeInSeconds", out.weatherSounds.snowStormFadeInSeconds);
    root.Read("fadeOutSeconds", out.weatherSounds.fadeOutSeconds);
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
    LoadWeather(dataDir + "/tuning/weather.json", log, content);
    LoadAudio(dataDir + "/audio.json", log, content);
    return content;
}

}  // namespace dw
