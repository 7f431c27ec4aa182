/*
 * Keeps the light registered with the render system while enabled, and takes a new serial at each
 * enable, before registering.
 */
#include "engine/render/Light2D.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace dw {

Light2D::~Light2D() {
    if (system_) system_->Unregister(this);
}

void Light2D::OnEnable() {
    RenderSystem& system = engine().render();
    enableSerial_ = system.NextSerial();
    system.Register(this);
}

void Light2D::OnDisable() {
    if (system_) system_->Unregister(this);
}

}  // namespace dw
