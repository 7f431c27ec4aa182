#pragma once
// An empty active scene and one square atlas page of plain sprites: what the
// draw-collection benchmarks build their towns and floors on.
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace dw::bench {

/// Loads an empty scene into `engine` and returns it, run for one frame.
inline Scene* LoadEmptyScene(Engine& engine) {
    engine.scenes().Register(0, "Bench", [](Scene&, SceneSteps&) {});
    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    return engine.activeScene();
}

/// A sprite `name` of `pixels` square on a 1024 x 1024 page of its own.
inline const Sprite* AddPlainSprite(Engine& engine, const std::string& name, int pixels) {
    TextureId page = engine.render().textures().AddImage("bench.png", 1024, 1024);
    Sprite s;
    s.name = name;
    s.texture = page;
    s.w = s.h = pixels;
    return engine.render().sprites().Add(s, 1024, 1024);
}

}  // namespace dw::bench
