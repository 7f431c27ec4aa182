/*
 * Rolls the object and vehicle markers in a scene, creates what they yield and then removes the
 * markers. Both passes gather their markers, roll against the chance, pick a prefab and choose its
 * parent through ParentFor. The counts and the save records build up in the caller's containers.
 */
#include "game/world/SpawnerRolls.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/items/Item.h"
#include "game/world/Road.h"
#include "game/world/SpawnerMarkers.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldObject.h"
#include "game/world/WorldPersistence.h"

namespace dw {

namespace {

/// Every live marker of type T; markers inside buildings sit in hidden
/// interiors, so inactive ones count too.
template <typename T>
std::vector<T*> Markers(Scene& scene) {
    // A separate list is needed because the callers create and destroy objects while they walk it.
    std::vector<T*> markers;
    for (Component* c : scene.AllComponents())
        if (auto* marker = dynamic_cast<T*>(c); marker && !marker->IsDestroyRequested())
            markers.push_back(marker);
    return markers;
}

// Chooses what the new object hangs from, and so what it is removed with. A road marker with no
// road above it falls back to the map container.
GameObject* ParentFor(SpawnerType type, GameObject& marker, GameObject* mapContainer) {
    switch (type) {
        case SpawnerType::Road:
            if (Road* road = marker.GetComponentInParent<Road>(true)) return &road->gameObject();
            return mapContainer;
        case SpawnerType::Buildings:
            return &marker;
        case SpawnerType::Default:
            break;
    }
    return mapContainer;
}

}  // namespace

VehicleChoices VehicleChoicesOf(const WorldContent* content) {
    VehicleChoices choices;
    if (!content) return choices;
    for (const WorldObjectKind* kind : content->lightVehicles)
        choices.light.push_back(&kind->prefab);
    for (const WorldObjectKind* kind : content->heavyVehicles)
        choices.heavy.push_back(&kind->prefab);
    return choices;
}

// Turns a direction into degrees for a sprite drawn facing up: (0, 1) gives 0, (1, 0) gives -90
// and (-1, 0) gives 90.
float FacingRotation(Vec2 facing) {
    constexpr float kDegrees = 57.29578f;
    return std::atan2(facing.y, facing.x) * kDegrees - 90.0f;
}

void RollObjectSpawners(Scene& scene, Random& random, bool newGame, GameObject* mapContainer,
                        std::vector<GeneratedObjectToSave>& saved, SpawnerRollCounts& counts) {
    for (ObjectGeneration* marker : Markers<ObjectGeneration>(scene)) {
        ++counts.objectMarkers;
        GameObject& at = marker->gameObject();
        // Markers under the save system roll in a new game only; in a loaded one they are removed
        // without creating anything.
        const bool rolls = !marker->ObjectsToSpawn.empty() && (newGame || !marker->UseSaveSystem);
        // A chance of 1000 out of 10000 succeeds one time in ten.
        if (rolls && random.Range(0, 10000) < marker->chance) {
            const int pick = random.Range(0, static_cast<int>(marker->ObjectsToSpawn.size()));
            const Prefab* prefab = marker->ObjectsToSpawn[static_cast<std::size_t>(pick)];
            const Vec2 position = at.transform.position();
            GameObject* parent = ParentFor(marker->SpawnerType, at, mapContainer);
            if (GameObject* made = prefab->Instantiate(scene, position, 0.0f, parent)) {
                ++counts.objects;
                const WorldObject* object = made->GetComponent<WorldObject>();
                if (marker->UseSaveSystem && object && object->placeableItem) {
                    saved.push_back({object->placeableItem->ID, position, 0});
                    // The index points at the record just pushed, so the records must keep their
                    // order for the link to hold.
                    made->AddComponent<GeneratedObject>()->index = saved.size() - 1;
                }
            }
        }
        // A building's marker is the parent of what it made, so only the component goes;
        // destroying its game object would take the new object along.
        if (marker->SpawnerType == SpawnerType::Buildings)
            scene.Destroy(marker);
        else
            scene.Destroy(&at);
    }
}

void RollVehicleSpawners(Scene& scene, Random& random, bool newGame, float modifier,
                         const VehicleChoices& choices, GameObject* mapContainer,
                         SpawnerRollCounts& counts) {
    for (VehicleSpawner* marker : Markers<VehicleSpawner>(scene)) {
        ++counts.vehicleMarkers;
        GameObject& at = marker->gameObject();
        const std::size_t light = choices.light.size();
        // Light and heavy vehicles form one range with the light ones first. With 3 light and 2
        // heavy, pick 4 means heavy entry 1; without heavy ones allowed the range ends at 3.
        const std::size_t all = light + (marker->CanSpawnHeavyVehicles ? choices.heavy.size() : 0);
        if (newGame && all > 0 &&
            random.Range(0.0f, 10000.0f) < modifier * static_cast<float>(marker->chance)) {
            const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(all)));
            const Prefab* prefab = pick < light ? choices.light[pick] : choices.heavy[pick - light];
            // The marker's game object is always destroyed below, so it must not become the
            // parent; the building type is therefore treated as the default.
            const SpawnerType type =
                marker->SpawnerType == SpawnerType::Road ? SpawnerType::Road : SpawnerType::Default;
            GameObject* parent = ParentFor(type, at, mapContainer);
            const Vec2 position = at.transform.position();
            const Vec2 facing = marker->VehicleCarSpawnDirection;
            // A custom spawn function takes the facing itself, while the plain prefab needs it as
            // an angle. Only a success is counted.
            if (choices.spawn ? choices.spawn(*prefab, position, facing, parent)
                              : prefab->Instantiate(scene, position, FacingRotation(facing),
                                                    parent) != nullptr)
                ++counts.vehicles;
        }
        scene.Destroy(&at);
    }
}

}  // namespace dw
