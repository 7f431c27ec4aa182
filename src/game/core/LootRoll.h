#pragma once
// The loot roll shared by containers and killed zombies: each template of a
// pool has its own chance, scaled by the building's tier, the searching skill,
// the difficulty and two global factors, and what is rolled comes out as new
// item instances with drawn durability, dirt, contents, charge or amount.
#include <cstdint>
#include <memory>
#include <vector>

namespace dw {

class Item;
class Random;
struct RunStatistics;

/// The share of every authored chance that the world's loot keeps.
inline constexpr float RANDOM_WORLD_LOOT_SPAWNRATE = 0.3075f;

struct LootRollFactors {
    float ItemSpawnChanceMod = 1.0f;
    float LootSpawnrateDifficultyMod = 1.0f;
    /// The player's Searching level.
    int searching = 0;
    /// Counts every item found (not for single-spawn rolls); may be null.
    RunStatistics* statistics = nullptr;
};

/// The chance out of 10000 that `item` is rolled.
float LootChance(const Item& item, float SpawnChanceMod, int BuildingTier,
                 const LootRollFactors& factors);

std::vector<std::unique_ptr<Item>> CalculateLoot(const std::vector<const Item*>& itemPool,
                                                 float SpawnChanceMod, std::int8_t BuildingTier,
                                                 float SpawnDurabilityMod, bool IsSingleSpawn,
                                                 const LootRollFactors& factors, Random& random);

}  // namespace dw
