#pragma once
// The clips the game can play, by name, loaded from the sounds.json and
// music.json manifests (no decoding). Pointers stay valid for the bank's life.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioClip.h"

namespace dw {

class Log;

class AudioClipBank {
public:
    explicit AudioClipBank(Log& log) : log_(log) {}
    AudioClipBank(const AudioClipBank&) = delete;
    AudioClipBank& operator=(const AudioClipBank&) = delete;

    /// Reads a manifest `{"<name>": {"file": "<name>.wav", "length": seconds}}`;
    /// files are relative to the manifest's folder. Returns the clips added; bad
    /// files and entries are logged (file and clip named) and skipped.
    int LoadManifest(const std::string& jsonPath);
    /// A duplicate name is logged and the first clip kept (and returned).
    const AudioClip* Add(AudioClip clip);

    /// The clip, or nullptr; an unknown name is logged once per name.
    const AudioClip* Find(const std::string& name) const;
    const AudioClip* TryFind(const std::string& name) const;
    std::size_t Count() const { return clips_.size(); }

private:
    Log& log_;
    std::unordered_map<std::string, AudioClip> clips_;
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace dw
