/*
 * Turns a scene into the sorted quads and lights of one frame, seen by one camera. Renderers
 * append their quads to a shared scratch buffer, and an item records each one's sort key and range
 * there. Only the items are sorted; their ranges are then copied to the lit or the overlay list.
 * The overload without a camera forwards to the other with the scene's main camera, or resets the
 * output itself when there is none.
 */
#include "engine/render/RenderCollector.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace dw {

namespace {

// Shifts signed values to 0..65535 so that unsigned comparison keeps their order: -1 becomes 32767
// and 0 becomes 32768. Clamping first keeps a large value from spilling into the neighbouring
// field of the key.
std::uint64_t Biased16(int v) {
    return static_cast<std::uint64_t>(std::clamp(v, -32768, 32767) + 32768);
}

// Layer order, then sorting order, then the creation serial: a total order, so
// the result does not depend on the registry's order.
std::uint64_t SortKey(int layerOrder, int sortingOrder, std::uint32_t serial) {
    return Biased16(layerOrder) << 48 | Biased16(sortingOrder) << 32 | serial;
}

}  // namespace

bool RenderCollector::Collect(const Scene& scene, RenderSystem& system, Vec2i screenSize,
                              DrawList& out) {
    if (Camera* camera = system.MainCamera(scene)) {
        Collect(scene, system, *camera, screenSize, out);
        return true;
    }
    out.camera = CameraView{};
    out.ambient = Color::White();
    out.ambientIntensity = 1.0f;
    out.world.clear();
    out.worldOverlay.clear();
    out.lights.clear();
    stats_ = {};
    return false;
}

void RenderCollector::Collect(const Scene& scene, RenderSystem& system, Camera& camera,
                              Vec2i screenSize, DrawList& out) {
    camera.pixelSize = screenSize;
    out.camera = camera.View();
    out.world.clear();
    out.worldOverlay.clear();
    out.lights.clear();
    stats_ = {};

    Rect view = camera.ViewRect(screenSize);
    // The margin counts on both sides: with 0.5, a view 20 wide at x = 0 becomes 21 wide at x =
    // -0.5. Quads and lights are both culled against this wider view.
    view = {view.x - cullMargin, view.y - cullMargin, view.w + 2 * cullMargin,
            view.h + 2 * cullMargin};

    scratch_.clear();
    items_.clear();
    const SortingLayers& layers = system.sortingLayers();
    candidates_.clear();
    system.CollectCandidates(view, candidates_);
    for (const Renderer* r : candidates_) {
        // The system holds the renderers of all running scenes, so those of other scenes are
        // dropped here, before they are counted.
        if (&r->gameObject().scene() != &scene) continue;
        ++stats_.candidates;
        // An index rather than a pointer, since later appends may reallocate the scratch buffer.
        const auto first = static_cast<std::uint32_t>(scratch_.size());
        r->AppendQuads(view, scratch_);
        const auto count = static_cast<std::uint32_t>(scratch_.size()) - first;
        if (count == 0) continue;
        items_.push_back({SortKey(layers.Order(r->sortingLayerId()), r->sortingOrder, r->serial()),
                          first, count, r->lit});
    }
    std::sort(items_.begin(), items_.end(),
              [](const Item& a, const Item& b) { return a.key < b.key; });
    for (const Item& item : items_) {
        auto& target = item.lit ? out.world : out.worldOverlay;
        target.insert(target.end(), scratch_.begin() + item.first,
                      scratch_.begin() + item.first + item.count);
    }
    stats_.quads = static_cast<int>(out.world.size() + out.worldOverlay.size());

    for (const Light2D* light : system.lights()) {
        if (light->type != LightType::Point || &light->gameObject().scene() != &scene) continue;
        if (light->intensity <= 0.0f || light->outerRadius <= 0.0f) continue;
        const Vec2 p = light->transform().position();
        const float r = light->outerRadius;
        // Tests the square around the light's circle, so a light just off a corner of the view may
        // still be kept.
        if (p.x + r < view.x || p.x - r > view.xMax() || p.y + r < view.y || p.y - r > view.yMax())
            continue;
        out.lights.push_back({p, r, std::clamp(light->innerRadius, 0.0f, r), light->intensity,
                              light->color, std::clamp(light->falloff, 0.0f, 1.0f)});
    }
    stats_.lights = static_cast<int>(out.lights.size());

    if (const Light2D* global = system.GlobalLight(scene)) {
        out.ambient = global->color;
        out.ambientIntensity = global->intensity;
    } else {
        out.ambient = Color::White();
        out.ambientIntensity = 1.0f;
    }
}

}  // namespace dw
