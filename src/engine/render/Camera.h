#pragma once
// An orthographic camera looking down at its object's position: what part of
// the world is visible, and conversions between screen pixels (origin top-left,
// y down) and world units (y up). Rotation of the camera's object is ignored.
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace dw {

class RenderSystem;

class Camera : public Component {
public:
    ~Camera() override;

    /// Half the visible height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Black();
    /// Marks the main camera (as does the tag "MainCamera").
    bool isMain = false;
    /// The viewport in pixels; the frame collector sets it each frame, so game
    /// code can convert pointer positions without knowing the window.
    Vec2i pixelSize{1280, 720};

    /// Width over height of the viewport.
    float aspect() const;
    /// The visible world rectangle.
    Rect ViewRect() const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    // The same for a given viewport size (pixels; sizes below 1 count as 1).
    Rect ViewRect(Vec2i screen) const;
    Vec2 ScreenToWorldPoint(Vec2 screen, Vec2i screenSize) const;
    Vec2 WorldToScreenPoint(Vec2 world, Vec2i screenSize) const;
    CameraView View() const;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Camera"; }

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
};

}  // namespace dw
