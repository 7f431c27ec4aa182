#pragma once
// Maps world units (y up) to screen pixels (y down) for a camera and an output
// size: the camera centre lands in the middle of the screen and the
// orthographic half-height spans half the screen height.
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace dw {

struct ViewTransform {
    Vec2 center;
    float pixelsPerUnit = 1.0f;
    Vec2 halfScreen;

    /// A camera with a non-positive size falls back to a half-height of 5 units.
    static ViewTransform For(const CameraView& camera, Vec2i outputPixels) {
        float half = camera.orthographicSize > 1e-4f ? camera.orthographicSize : 5.0f;
        ViewTransform t;
        t.center = camera.center;
        t.halfScreen = {outputPixels.x * 0.5f, outputPixels.y * 0.5f};
        t.pixelsPerUnit = outputPixels.y / (2.0f * half);
        return t;
    }

    Vec2 ToScreen(Vec2 world) const {
        return {halfScreen.x + (world.x - center.x) * pixelsPerUnit,
                halfScreen.y - (world.y - center.y) * pixelsPerUnit};
    }
};

}  // namespace dw
