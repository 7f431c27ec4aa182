/*
 * Loads assets from a named folder by wrapping it in a content source, then logs the counts; an
 * empty name logs an error and returns a default result.
 */
#include "platform/storage/AssetFolder.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {

AssetLoadResult LoadAssets(Engine& engine, const std::string& folder) {
    if (folder.empty()) {
        engine.log().Error(
            "No asset folder found: the game will draw no sprites and play no sounds");
        return {};
    }
    // The FolderContentSource argument selects the other overload, so this is no recursion.
    AssetLoadResult result = LoadAssets(engine, FolderContentSource(folder));
    engine.log().Infof("Assets from {}: {} sprites, {} sounds, {} music tracks", folder,
                       result.sprites, result.soundClips, result.musicTracks);
    return result;
}

}  // namespace dw
