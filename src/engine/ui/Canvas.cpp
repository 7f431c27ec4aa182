/*
 * Derives the canvas scale from values held by the EventSystem and divides the screen by it to get
 * the root layout. Nothing is cached, so a changed screen size or interface scale shows at the
 * next call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace dw {

Vec2 Canvas::screenSize() const {
    Vec2 s = engine().eventSystem().screenSize();
    return (s.x > 0 && s.y > 0) ? s : referenceResolution;
}

float Canvas::dpiFactor() const {
    return engine().eventSystem().dpiFactor();
}

float Canvas::scaleFactor() const {
    float base = constantScale;
    if (scaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0) {
        Vec2 s = screenSize();
        float logW = std::log2(s.x / referenceResolution.x);
        float logH = std::log2(s.y / referenceResolution.y);
        float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Blending logarithms makes doubling and halving cancel out: a screen twice the reference
        // width and half its height gives 1 and -1, so a match of 0.5 yields scale 1.
        base = std::exp2(logW + (logH - logW) * match);
        // The player's interface scale applies to every canvas that follows the screen.
        base *= engine().eventSystem().uiScale();
    }
    float scale = base * dpiFactor();
    // RootLayout divides by this result, so zero, tiny, infinite or NaN scales become 1.
    return (std::isfinite(scale) && scale > 1e-4f) ? scale : 1.0f;
}

UiLayout Canvas::RootLayout() const {
    float scale = scaleFactor();
    Vec2 s = screenSize();
    return {{0, 0, s.x / scale, s.y / scale}, Affine2::Scaling({scale, scale})};
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent so the canvas does not find itself.
    for (const GameObject* go = gameObject().parent(); go; go = go->parent())
        if (go->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::CopyScalingFrom(const Canvas& other) {
    scaleMode = other.scaleMode;
    referenceResolution = other.referenceResolution;
    matchWidthOrHeight = other.matchWidthOrHeight;
    constantScale = other.constantScale;
}

void Canvas::OnEnable() {
    engine().eventSystem().RegisterCanvas(this);
}
void Canvas::OnDisable() {
    engine().eventSystem().UnregisterCanvas(this);
}

}  // namespace dw
