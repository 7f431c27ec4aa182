/*
 * Turns a pool of item templates into freshly rolled clones. Each template gets one chance draw,
 * and only a successful one goes on to draw durability and then a single kind-specific property.
 * The templates themselves stay untouched, and the caller owns the result.
 */
#include "game/core/LootRoll.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/RunStatistics.h"
#include "game/items/Item.h"
#include "game/items/Rounding.h"

namespace dw {

// Tier 2 gives a building factor of 1.0. The searching bonus uses integer division, so level 19
// still multiplies by 1 and level 20 by 2. A SpawnChance of 1000 with all other factors at 1
// yields 307.5 out of 10000.
float LootChance(const Item& item, float SpawnChanceMod, int BuildingTier,
                 const LootRollFactors& factors) {
    return factors.ItemSpawnChanceMod * factors.LootSpawnrateDifficultyMod *
           (static_cast<float>(BuildingTier) * 0.25f + 0.5f) *
           (static_cast<float>(item.SpawnChance) * SpawnChanceMod) *
           static_cast<float>(factors.searching / 20 + 1) * RANDOM_WORLD_LOOT_SPAWNRATE;
}

std::vector<std::unique_ptr<Item>> CalculateLoot(const std::vector<const Item*>& itemPool,
                                                 float SpawnChanceMod, std::int8_t BuildingTier,
                                                 float SpawnDurabilityMod, bool IsSingleSpawn,
                                                 const LootRollFactors& factors, Random& random) {
    std::vector<std::unique_ptr<Item>> result;
    for (const Item* templ : itemPool) {
        if (!templ) continue;
        const float chance = LootChance(*templ, SpawnChanceMod, BuildingTier, factors);
        if (!(random.Range(0.0f, 10000.0f) < chance)) continue;
        std::unique_ptr<Item> item = templ->Clone();
        // A draw of 80 with a modifier of 1.5 gives 120, which the clamp cuts to 100.
        item->Durability =
            std::clamp(random.Range(50.0f, 100.0f) * SpawnDurabilityMod, 0.0f, 100.0f);
        if (auto* clothes = As<ClothesItem>(item.get())) {
            clothes->Dirtyness = static_cast<float>(random.Range(0, 15));
        } else if (auto* bottle = As<LiquidContainerItem>(item.get())) {
            // Rounding can pass the capacity: 0.27 drawn for a 0.28 container becomes 0.3, and the
            // clamp returns it to 0.28.
            const float drawn = random.Range(0.05f, bottle->MaxContainerSize);
            bottle->LiquidAmount = std::clamp(static_cast<float>(RoundHalfEven(drawn, 1)), 0.0f,
                                              bottle->MaxContainerSize);
        } else if (auto* device = As<PowerConsumableItem>(item.get())) {
            if (device->PowerItem) device->PowerItem->PowerAmount = random.Range(20.0f, 75.0f);
        } else if (item->SpawnAmount != 1) {
            item->Amount = static_cast<std::int16_t>(
                random.Range(static_cast<int>(item->SpawnAmount),
                             static_cast<int>(item->SpawnAmount) + item->SpawnMaxRandomAmount));
        }
        result.push_back(std::move(item));
        // Pool order matters here, since the first success ends the roll before the counter is
        // reached.
        if (IsSingleSpawn) break;
        if (factors.statistics) ++factors.statistics->ItemsFound;
    }
    return result;
}

}  // namespace dw
