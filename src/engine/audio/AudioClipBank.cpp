#include "engine/audio/AudioClipBank.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/FolderPath.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace dw {

using nlohmann::json;

int AudioClipBank::LoadManifest(const std::string& jsonPath) {
    std::ifstream in(jsonPath);
    if (!in) {
        log_.Errorf("{}: cannot open the clip manifest", jsonPath);
        return 0;
    }
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log_.Errorf("{}: not a JSON object", jsonPath);
        return 0;
    }
    const std::filesystem::path folder = std::filesystem::path(jsonPath).parent_path();
    int added = 0;
    for (const auto& [name, entry] : doc.items()) {
        auto fail = [&](const std::string& why) {
            log_.Errorf("{}: clip '{}': {}", jsonPath, name, why);
        };
        if (!entry.is_object()) {
            fail("not an object");
            continue;
        }
        AudioClip clip{name, {}, 0.0f};
        bool ok = true;
        for (const auto& [key, value] : entry.items()) {
            if (key == "file" && value.is_string()) {
                if (auto path = PathInFolder(folder, value.get<std::string>())) {
                    clip.path = path->string();
                } else {
                    fail("\"file\" must name a file in the manifest's folder");
                    ok = false;
                }
            } else if (key == "length" && IsFloatNumber(value) && value.get<float>() >= 0) {
                clip.length = value.get<float>();
            } else if (key == "file" || key == "length") {
                fail("\"" + key + "\" has the wrong type");
                ok = false;
            } else {
                fail("unknown key '" + key + "'");
            }
        }
        if (!ok) continue;
        if (clip.path.empty()) {
            fail("no \"file\"");
            continue;
        }
        bool isNew = !clips_.count(name);
        Add(std::move(clip));
        if (isNew) ++added;
    }
    return added;
}

const AudioClip* AudioClipBank::Add(AudioClip clip) {
    if (auto it = clips_.find(clip.name); it != clips_.end()) {
        log_.Errorf("Audio clip '{}' is defined twice; the first definition is kept", clip.name);
        return &it->second;
    }
    std::string key = clip.name;
    return &clips_.emplace(std::move(key), std::move(clip)).first->second;
}

const AudioClip* AudioClipBank::TryFind(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

const AudioClip* AudioClipBank::Find(const std::string& name) const {
    if (const AudioClip* c = TryFind(name)) return c;
    if (reported_.insert(name).second) log_.Errorf("Audio clip '{}' not found", name);
    return nullptr;
}

}  // namespace dw
