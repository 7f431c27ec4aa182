#pragma once
// Finds the generated asset folder and loads its catalogues into the engine:
// sprite atlases, sound clips and music tracks (metadata only; pixels and
// samples are the backend's job).
#include <string>
#include <vector>

namespace dw {

class Engine;

struct AssetLoadResult {
    int atlasPages = 0;
    int soundClips = 0;
    int musicTracks = 0;
};

/// The first of `candidates` that holds an "atlas" folder, or "" when none does.
std::string FindAssetFolder(const std::vector<std::string>& candidates);

/// Loads everything under `folder` (missing parts are logged and skipped).
AssetLoadResult LoadAssets(Engine& engine, const std::string& folder);

}  // namespace dw
