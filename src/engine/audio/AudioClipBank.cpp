/*
 * Fills a name-to-clip map from JSON manifests and answers look-ups by name. LoadManifest checks
 * each entry on its own, so a bad one is recorded and skipped while the rest still load; accepted
 * entries go through Add. Manifest problems go to the caller's error list, whereas Add and Find
 * write to the log.
 */
#include "engine/audio/AudioClipBank.h"

#include <fmt/format.h>

#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentSource.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace dw {

using content::Json;

namespace {

// "audio/sounds.json" gives "audio"; a path without a slash gives an empty folder.
std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

int AudioClipBank::LoadManifest(const ContentSource& assets, std::string_view path,
                                ContentErrors& errors) {
    // A manifest that cannot be read or parsed adds no clips and returns 0.
    std::optional<ContentFile> file = assets.ReadFile(path, errors);
    if (!file) return 0;
    std::optional<Json> doc = content::Parse(*file, errors);
    if (!doc) return 0;
    ContentReader manifest(*doc, errors,
                           ContentPlace{file->name, "", "", KeyPathStyle::kPointer, ""});
    if (!manifest.IsObject()) return 0;
    int added = 0;
    for (const auto& [name, value] : doc->items()) {
        manifest.Take(name);
        const std::string clipEntry = "clip '" + name + "'";
        ContentReader entry(
            value, errors,
            ContentPlace{file->name, clipEntry, manifest.PathOf(name), KeyPathStyle::kPointer, ""});
        if (!entry.IsObject()) continue;
        // The messages name the key after the clip, as "clip 'x': "length" ...".
        auto fail = [&](std::string message) {
            errors.push_back({file->name, clipEntry, "", std::move(message)});
            // Returning false lets a caller record the problem and clear ok in one statement.
            return false;
        };
        AudioClip clip{name, {}, 0.0f};
        // Stays false once any check fails, but the later checks still run, so a bad file and a
        // bad length are both reported for the same clip.
        bool ok = true;
        std::string fileName;
        if (!entry.Has("file")) {
            entry.Take("file");
            ok = fail("no \"file\"");
        } else if (const Json* f = entry.Take("file"); !f->is_string()) {
            ok = fail("\"file\" has the wrong type: expected a file name, got " + f->dump());
        } else {
            fileName = f->get<std::string>();
            // The joined path is used just after the name passes the plain-path check below, which
            // comes before the existence test.
            const std::string filePath = JoinContentPath(FolderOf(path), fileName);
            if (!ContentSource::IsPlainPath(fileName))
                ok = fail("\"file\" must name a file in the manifest's folder, not '" + fileName +
                          "'");
            else if (!assets.Exists(filePath))
                ok = fail("\"file\": '" + fileName + "' is missing");
            else
                clip.path = assets.Locate(filePath);
        }
        // The length is optional: without it the clip keeps 0. Both ends of the range are
        // accepted, so 3600 passes and 3600.5 is refused.
        if (const Json* length = entry.Take("length")) {
            if (!IsFloatNumber(*length))
                ok = fail("\"length\" has the wrong type: expected seconds, got " + length->dump());
            else if (length->get<float>() < 0 || length->get<float>() > kMaxLength)
                ok = fail(fmt::format("\"length\" must be 0..{} seconds, got {}", kMaxLength,
                                      length->dump()));
            else
                clip.length = length->get<float>();
        }
        entry.Finish();
        if (!ok) continue;
        // Tested here, before Add, so the clash is recorded against this manifest and the clip is
        // not counted. It also catches names loaded from an earlier manifest or added directly.
        if (clips_.count(name)) {
            fail("'" + name + "' is defined twice; the first definition is kept");
            continue;
        }
        Add(std::move(clip));
        ++added;
    }
    return added;
}

const AudioClip* AudioClipBank::Add(AudioClip clip) {
    if (auto it = clips_.find(clip.name); it != clips_.end()) {
        log_.Errorf("Audio clip '{}' is defined twice; the first definition is kept", clip.name);
        return &it->second;
    }
    // The key needs its own copy of the name, because the clip is moved into the map in the same
    // call. Rehashing an unordered_map does not move its elements, so pointers handed out earlier
    // survive later additions.
    std::string key = clip.name;
    return &clips_.emplace(std::move(key), std::move(clip)).first->second;
}

// The silent look-up: a missing name is neither logged nor remembered.
const AudioClip* AudioClipBank::TryFind(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

const AudioClip* AudioClipBank::Find(const std::string& name) const {
    if (const AudioClip* c = TryFind(name)) return c;
    // insert reports true just the first time a name is added, which limits the log to one line
    // per name. reported_ is mutable so that this const method can update it.
    if (reported_.insert(name).second)
        log_.Errorf("Audio clip '{}' is not in the sound or music manifests: it stays silent",
                    name);
    return nullptr;
}

}  // namespace dw
