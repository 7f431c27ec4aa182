/*
 * Keeps a renderer's registration in step with its being enabled, static or destroyed.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace dw {

Renderer::~Renderer() {
    if (system_) system_->Unregister(this);
}

void Renderer::SetSortingLayer(const std::string& name) {
    sortingLayerId_ = engine().render().sortingLayers().Id(name);
}

const std::string& Renderer::sortingLayerName() const {
    return engine().render().sortingLayers().Name(sortingLayerId_);
}

void Renderer::SetStatic(bool isStatic) {
    if (isStatic == static_) return;
    // Unregister clears system_, so the pointer is kept for registering again. Register picks the
    // list by static_, which must therefore change between the two calls.
    RenderSystem* system = slot_ != Slot::None ? system_ : nullptr;
    if (system) system->Unregister(this);
    static_ = isStatic;
    if (system) system->Register(this);
}

void Renderer::RefreshBounds() {
    if (!static_ || slot_ == Slot::None || !system_) return;
    RenderSystem* system = system_;
    // Registering again puts it back among the pending ones, whose bounds are taken at the next
    // collection.
    system->Unregister(this);
    system->Register(this);
}

void Renderer::OnEnable() {
    RenderSystem& system = engine().render();
    // NextSerial starts at 1, so 0 means not numbered yet; enabling again keeps the first number.
    if (serial_ == 0) serial_ = system.NextSerial();
    system.Register(this);
}

void Renderer::OnDisable() {
    if (system_) system_->Unregister(this);
}

}  // namespace dw
