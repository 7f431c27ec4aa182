#pragma once
// Loads the generated assets' catalogues into the engine: sprite atlases,
// sound clips and music tracks (manifests only; pixels and samples are the
// backend's job). The manifests are content: their errors are returned, and
// any one of them refuses the start.
#include "engine/content/ContentError.h"

namespace dw {

class ContentSource;
class Engine;

struct AssetLoadResult {
    int sprites = 0;
    int soundClips = 0;
    int musicTracks = 0;
    /// Every problem of the manifests (also logged); empty when all is well.
    ContentErrors errors;
};

/// Loads atlas/*.json, sounds/sounds.json and music/music.json of `assets`
/// (the sound and music manifests are optional); the errors are also logged.
AssetLoadResult LoadAssets(Engine& engine, const ContentSource& assets);

}  // namespace dw
