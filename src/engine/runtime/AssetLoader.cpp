#include "engine/runtime/AssetLoader.h"

#include <filesystem>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/runtime/Engine.h"

namespace dw {

AssetLoadResult LoadAssets(Engine& engine, const std::string& folder) {
    AssetLoadResult result;
    if (folder.empty()) {
        engine.log().Error(
            "No asset folder found: the game will draw no sprites and play no sounds");
        return result;
    }
    namespace fs = std::filesystem;
    fs::path root(folder);
    result.atlasPages = engine.render().sprites().LoadFolder((root / "atlas").string());
    std::error_code ec;
    if (fs::exists(root / "sounds" / "sounds.json", ec))
        result.soundClips =
            engine.audio().clips().LoadManifest((root / "sounds" / "sounds.json").string());
    if (fs::exists(root / "music" / "music.json", ec))
        result.musicTracks =
            engine.audio().clips().LoadManifest((root / "music" / "music.json").string());
    engine.log().Infof("Assets from {}: {} atlas pages, {} sounds, {} music tracks", folder,
                       result.atlasPages, result.soundClips, result.musicTracks);
    return result;
}

}  // namespace dw
