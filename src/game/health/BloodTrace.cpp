/*
 * Puts a randomly turned blood-drop sprite on the ground and books its removal in the same call,
 * so the caller has nothing to clean up.
 */
#include "game/health/BloodTrace.h"

#include <array>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace dw {

namespace {
constexpr std::array<const char*, 3> kBloodDrops = {"blood_drop_0", "blood_drop_1", "blood_drop_2"};
// Over the floors and roads, under everything that stands on them.
constexpr int kBloodTraceOrder = 30;
}  // namespace

GameObject* DropBloodTrace(Scene& scene, GameObject* parent, Vec2 at, Random& random) {
    GameObject* trace = scene.CreateGameObject("BloodTrace", parent);
    trace->transform.SetPosition(at);
    trace->transform.localRotation = random.Range(0.0f, 360.0f);
    auto* sprite = trace->AddComponent<SpriteRenderer>();
    // The bound follows the array size, so one more sprite needs no change here.
    sprite->SetSprite(kBloodDrops[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(kBloodDrops.size())))]);
    sprite->SetSortingLayer("Roads");
    sprite->sortingOrder = kBloodTraceOrder;
    // The returned pointer must not be used after this delay.
    scene.Destroy(trace, kBloodTraceSeconds);
    return trace;
}

}  // namespace dw
