/*
 * Fills the engine's sprite atlas and clip bank from the asset manifests, gathering counts and
 * problems in one result. No step returns early, so one call can report problems from all the
 * manifests.
 */
#include "engine/runtime/AssetLoader.h"

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentSource.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/runtime/Engine.h"

namespace dw {

AssetLoadResult LoadAssets(Engine& engine, const ContentSource& assets) {
    AssetLoadResult result;
    result.sprites = engine.render().sprites().LoadFolder(assets, "atlas", result.errors);
    AudioClipBank& clips = engine.audio().clips();
    // A missing manifest is skipped without an error and its count stays 0.
    if (assets.Exists("sounds/sounds.json"))
        result.soundClips = clips.LoadManifest(assets, "sounds/sounds.json", result.errors);
    if (assets.Exists("music/music.json"))
        result.musicTracks = clips.LoadManifest(assets, "music/music.json", result.errors);
    LogContentErrors(result.errors, engine.log());
    return result;
}

}  // namespace dw
