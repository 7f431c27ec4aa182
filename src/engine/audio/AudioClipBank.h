#pragma once
// The clips the game can play, by name, loaded from the sounds.json and
// music.json manifests (no decoding; format: tools/FORMATS.md). Pointers stay
// valid for the bank's life.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentError.h"

namespace dw {

class ContentSource;
class Log;

class AudioClipBank {
public:
    explicit AudioClipBank(Log& log) : log_(log) {}
    AudioClipBank(const AudioClipBank&) = delete;
    AudioClipBank& operator=(const AudioClipBank&) = delete;

    /// The longest clip a manifest may give, in seconds.
    static constexpr float kMaxLength = 3600.0f;

    /// Reads the manifest at `path` in `assets`:
    /// `{"<name>": {"file": "<name>.wav", "length": seconds}}`, files named
    /// relative to the manifest's folder. Returns the clips added; problems are
    /// recorded with the file and the clip, and a broken clip is skipped.
    int LoadManifest(const ContentSource& assets, std::string_view path, ContentErrors& errors);
    /// A duplicate name is logged and the first clip kept (and returned).
    const AudioClip* Add(AudioClip clip);

    /// The clip, or nullptr; an unknown name is logged once per name (a look-up
    /// at run time: content names are checked where they are loaded).
    const AudioClip* Find(const std::string& name) const;
    const AudioClip* TryFind(const std::string& name) const;
    std::size_t Count() const { return clips_.size(); }

private:
    Log& log_;
    std::unordered_map<std::string, AudioClip> clips_;
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace dw
