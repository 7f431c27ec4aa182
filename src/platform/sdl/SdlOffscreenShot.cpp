/*
 * Composes the engine's frame at the picture's own size and draws it through a temporary
 * SdlOffscreen; Save composes again itself, so the picture shows the state at that moment.
 */
#include "platform/sdl/SdlOffscreenShot.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "platform/sdl/SdlOffscreen.h"

namespace dw {

SdlOffscreenShot::SdlOffscreenShot(Engine& engine, Vec2i size, const SdlFontFiles& fonts)
    : engine_(engine), size_(size), fontFiles_(fonts), composer_(engine) {}

void SdlOffscreenShot::Prepare() {
    composer_.Compose(size_, 1.0f, list_);
}

bool SdlOffscreenShot::Save(const std::string& path) {
    // Made on the first Save and kept for later ones.
    if (!fonts_) fonts_ = std::make_unique<SdlFonts>(engine_.log(), fontFiles_);
    SdlOffscreen target(size_, *fonts_, engine_.log());
    if (!target.ok()) return false;
    composer_.Compose(size_, 1.0f, list_);
    target.Render(list_, engine_.render().textures());
    return target.SavePng(path);
}

}  // namespace dw
