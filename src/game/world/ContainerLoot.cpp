/*
 * Rolls what containers hold, lays it on the ground and marks containers as searched.
 * StartContainer and Loot are the two ways in: both roll through CalculateLoot with the tier of
 * the surrounding building and pass the result to SpawnItems, which hands each item over to the
 * drop service. Loot also shows a notice, counts the search and marks the container, while
 * StartContainer either lays out a pile or may mark the container without rolling items. Neither
 * does anything without a random source.
 */
#include "game/world/ContainerLoot.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/RunStatistics.h"
#include "game/items/Item.h"
#include "game/world/Building.h"
#include "game/world/Looting.h"

namespace dw {

int GetBuildingTier(const Looting& container) {
    const auto* building = container.gameObject().GetComponentInParent<Building>(true);
    return building ? building->BuildingTier : 1;
}

// IsLooted is set even when there is no opened sprite or no renderer, so the state never depends
// on the picture.
void VisualizeAsLooted(Looting& container) {
    if (container.OpenedSprite)
        if (SpriteRenderer* renderer = container.Renderer.Get())
            renderer->sprite = container.OpenedSprite;
    container.IsLooted = true;
}

void SpawnItems(Looting& container, std::vector<std::unique_ptr<Item>> items, bool ShowMessage,
                const ContainerServices& services) {
    if (ShowMessage && services.message)
        services.message(items.empty() ? "Nothing..." : "Found something...");
    // This function owns the items, so without a drop service they are destroyed with the vector
    // on return.
    if (!services.drop) return;
    const float c = container.RandomDisplacementCoef;
    // A pile laid out with the world keeps its authored look, unscattered.
    const bool exact = container.SpawnOnStart || c == 0.0f || !services.random;
    for (std::unique_ptr<Item>& item : items) {
        Vec2 at = container.SpawnDisplacement;
        if (!exact) {
            // Two separate draws fix the order, x before y, so the same random sequence gives the
            // same scatter. With c = 0.5 an item lands within 0.5 of SpawnDisplacement on each
            // axis.
            const float dx = services.random->Range(-c, c);
            const float dy = services.random->Range(-c, c);
            at += Vec2{dx, dy};
        }
        services.drop(std::move(item), container.gameObject(), at);
    }
}

// IsLooted is not consulted here, so each call makes a fresh roll.
int Loot(Looting& container, const ContainerServices& services) {
    if (!services.random) return 0;
    auto found = CalculateLoot(container.ItemsToSpawn, container.SpawnChanceMod,
                               static_cast<std::int8_t>(GetBuildingTier(container)), 1.0f, false,
                               services.factors, *services.random);
    // Taken before the move below, after which found can no longer be relied on for the count.
    const int count = static_cast<int>(found.size());
    SpawnItems(container, std::move(found), true, services);
    VisualizeAsLooted(container);
    if (services.factors.statistics) ++services.factors.statistics->ContainersSearched;
    return count;
}

void StartContainer(Looting& container, const ContainerServices& services) {
    if (!services.random) return;
    if (container.SpawnOnStart) {
        // A single-spawn roll is a pile being laid out, not something found.
        LootRollFactors factors = services.factors;
        // Only the local copy loses its statistics, so later searches through the same services
        // are still counted.
        factors.statistics = nullptr;
        auto items = CalculateLoot(container.ItemsToSpawn, container.SpawnChanceMod,
                                   static_cast<std::int8_t>(GetBuildingTier(container)), 1.0f, true,
                                   factors, *services.random);
        SpawnItems(container, std::move(items), false, services);
        return;
    }
    // A draw of 1999 marks the container and 2000 leaves it unsearched, about one in five marked.
    // Piles returned above, so they never start looted.
    if (services.random->Range(0, 10000) < CHANCE_ALREADY_LOOTED_OBJ) VisualizeAsLooted(container);
}

}  // namespace dw

namespace dw {

namespace {

// A warm light over the container's own colours: readable on every floor.
constexpr Color kOutlineTint{1.0f, 0.9f, 0.55f, 1.0f};

}  // namespace

void SetOutline(Looting& container) {
    if (SpriteRenderer* renderer = container.Renderer.Get()) renderer->color = kOutlineTint;
}

// Resets to white rather than to a remembered colour, so any other tint on the renderer is lost.
void ClearOutline(Looting& container) {
    if (SpriteRenderer* renderer = container.Renderer.Get()) renderer->color = Color::White();
}

}  // namespace dw

namespace dw {

// Containers already due for destruction may still be listed by the scene and are left out.
int CountContainers(const Scene& scene) {
    int count = 0;
    for (Component* c : scene.AllComponents())
        if (auto* loot = dynamic_cast<Looting*>(c); loot && !loot->IsDestroyRequested()) ++count;
    return count;
}

}  // namespace dw
