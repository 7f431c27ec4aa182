/*
 * Maps between viewport pixels and the world rectangle centred on the object's position. The
 * height shown comes from orthographicSize alone and the width follows the viewport's shape, so a
 * wider window shows more world at the same scale. The overloads without a size pass in pixelSize.
 * Enabling registers the camera with the render system; disabling and destruction both unregister
 * it.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace dw {

namespace {
// A viewport of 0x0 counts as 1x1, so the divisions by width and height below stay finite.
Vec2 SafeSize(Vec2i s) {
    return {static_cast<float>(std::max(1, s.x)), static_cast<float>(std::max(1, s.y))};
}
}  // namespace

Camera::~Camera() {
    if (system_) system_->Unregister(this);
}

void Camera::OnEnable() {
    engine().render().Register(this);
}

void Camera::OnDisable() {
    if (system_) system_->Unregister(this);
}

float Camera::aspect() const {
    Vec2 s = SafeSize(pixelSize);
    return s.x / s.y;
}

Rect Camera::ViewRect() const {
    return ViewRect(pixelSize);
}
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return ScreenToWorldPoint(screen, pixelSize);
}
Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToScreenPoint(world, pixelSize);
}

Rect Camera::ViewRect(Vec2i screen) const {
    Vec2 s = SafeSize(screen);
    float halfH = orthographicSize, halfW = orthographicSize * s.x / s.y;
    Vec2 c = transform().position();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen, Vec2i screenSize) const {
    Vec2 s = SafeSize(screenSize);
    // With orthographicSize 5 and 720 pixels of height this is 10/720, so pixel row 0 lands 5
    // units above the centre.
    float unitsPerPixel = 2 * orthographicSize / s.y;
    Vec2 c = transform().position();
    return {c.x + (screen.x - s.x * 0.5f) * unitsPerPixel,
            c.y - (screen.y - s.y * 0.5f) * unitsPerPixel};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world, Vec2i screenSize) const {
    Vec2 s = SafeSize(screenSize);
    float pixelsPerUnit = s.y / std::max(1e-6f, 2 * orthographicSize);
    Vec2 c = transform().position();
    return {s.x * 0.5f + (world.x - c.x) * pixelsPerUnit,
            s.y * 0.5f - (world.y - c.y) * pixelsPerUnit};
}

CameraView Camera::View() const {
    return {transform().position(), orthographicSize, backgroundColor};
}

}  // namespace dw
