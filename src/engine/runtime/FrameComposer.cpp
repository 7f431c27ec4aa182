/*
 * Clears the draw list, passes the screen size to the UI, then adds the world and the canvases.
 */
#include "engine/runtime/FrameComposer.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/AtlasSpriteLookup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawBuilder.h"

namespace dw {

FrameComposer::FrameComposer(Engine& engine)
    : engine_(engine),
      sprites_(std::make_unique<AtlasSpriteLookup>(engine.render().sprites(),
                                                   engine.render().textures())) {}

// Defined here because the header only forward-declares AtlasSpriteLookup, and unique_ptr needs
// the full type to delete it.
FrameComposer::~FrameComposer() = default;

void FrameComposer::Compose(Vec2i screenPixels, float dpiFactor, DrawList& out) {
    out.Clear();
    // Set before the scene check, so the UI knows the size even when nothing is drawn.
    engine_.eventSystem().SetScreen(
        {static_cast<float>(screenPixels.x), static_cast<float>(screenPixels.y)}, dpiFactor);
    Scene* scene = engine_.activeScene();
    if (!scene) return;
    collector_.Collect(*scene, engine_.render(), screenPixels, out);
    UiDrawBuilder(sprites_.get()).Build(engine_.eventSystem(), *scene, out);
}

}  // namespace dw
