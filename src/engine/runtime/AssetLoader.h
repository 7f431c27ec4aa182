#pragma once
// Loads the generated asset folder's catalogues into the engine:
// sprite atlases, sound clips and music tracks (metadata only; pixels and
// samples are the backend's job).
#include <string>

namespace dw {

class Engine;

struct AssetLoadResult {
    int atlasPages = 0;
    int soundClips = 0;
    int musicTracks = 0;
};

/// Loads everything under `folder` (missing parts are logged and skipped).
AssetLoadResult LoadAssets(Engine& engine, const std::string& folder);

}  // namespace dw
