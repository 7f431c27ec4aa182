// A world saved and rebuilt from its record: the same seed's scene replays
// the saved cities and buildings, and the restored object states are the
// saved ones (destroyed indoors and out, searched, locked).
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "game/world/Building.h"
#include "game/world/ContainerLoot.h"
#include "game/world/Doors.h"
#include "game/world/Location.h"
#include "game/world/Looting.h"
#include "game/world/WorldObject.h"
#include "game/world/WorldPersistence.h"

namespace dw::test {
namespace {

constexpr std::uint64_t kSeed = 11;

class WorldRoundTripTest : public WorldFixture {
protected:
    /// A new scene of the same content and seed that restores `record`.
    void Reload(const SaveGameData& record) {
        engine.scenes().UnloadAll();
        ResetGameStatics();
        GameController::statics.NeedToLoadGame = true;
        GameController::saveGameData = record;
        engine.random().Seed(kSeed);
        BuildScene();
        ApplyWorldSize(0);
        RestoreWorldRecords(record);
        StartWorldGeneration(*map);
        ASSERT_TRUE(RunUntilEntered());
    }
    template <typename T>
    T* FirstSlotWith(std::size_t& building, std::size_t& slot) {
        for (building = 0; building < map->AllBuildings.size(); ++building) {
            const auto& slots = map->AllBuildings[building]->BuildingWO;
            for (slot = 0; slot < slots.size(); ++slot)
                if (WorldObject* wo = slots[slot].Get())
                    if (T* found = wo->gameObject().GetComponent<T>();
                        found && ObjectStateCode(wo) == ObjCode::Default)
                        return found;
        }
        return nullptr;
    }
};

TEST_F(WorldRoundTripTest, DestroyedSearchedAndLockedObjectsStaySoAfterAReload) {
    GenerateAuthoredWorld(kSeed, 0);
    std::size_t doorB = 0, doorI = 0, lootB = 0, lootI = 0;
    Doors* door = FirstSlotWith<Doors>(doorB, doorI);
    ASSERT_NE(door, nullptr);
    door->ForceLockDoor();
    Looting* container = FirstSlotWith<Looting>(lootB, lootI);
    ASSERT_NE(container, nullptr);
    VisualizeAsLooted(*container);
    std::size_t goneB = 0, goneI = 0;
    WorldObject* gone = FirstSlotWith<WorldObject>(goneB, goneI);
    ASSERT_NE(gone, nullptr);
    DestroyWorldObject(*gone);
    WorldObject* outdoor = nullptr;
    for (const auto& location : map->AllLocations)
        for (const auto& slot : location->LocationOuterWorldObjects)
            if (!outdoor && slot) outdoor = slot.Get();
    ASSERT_NE(outdoor, nullptr);
    DestroyWorldObject(*outdoor);
    engine.Frame(0.0f);

    SaveGameData record(0);
    SaveWorldInto(record);
    const std::size_t buildings = map->AllBuildings.size();
    const std::size_t locations = map->AllLocations.size();
    ASSERT_EQ(record.BuildingsToSave.size(), buildings);
    ASSERT_FALSE(record.WorldObjectToSaves.empty());

    Reload(record);
    ASSERT_EQ(map->AllBuildings.size(), buildings);
    ASSERT_EQ(map->AllLocations.size(), locations);
    EXPECT_EQ(LogCount("No loading data"), 0);
    EXPECT_EQ(LogCount("OutOfBoundsExep"), 0);
    SaveGameData again(0);
    SaveWorldInto(again);
    EXPECT_EQ(again.WorldObjectToSaves, record.WorldObjectToSaves);
    EXPECT_EQ(again.ExternalLocationObjects, record.ExternalLocationObjects);

    const auto* lockedAgain =
        dynamic_cast<const Doors*>(map->AllBuildings[doorB]->BuildingWO[doorI].Get());
    ASSERT_NE(lockedAgain, nullptr);
    EXPECT_FALSE(lockedAgain->CanOpenDoor);
    const WorldObject* searchedAgain = map->AllBuildings[lootB]->BuildingWO[lootI].Get();
    ASSERT_NE(searchedAgain, nullptr);
    EXPECT_TRUE(searchedAgain->gameObject().GetComponent<Looting>()->IsLooted);
    EXPECT_EQ(map->AllBuildings[goneB]->BuildingWO[goneI].Get(), nullptr);
}

}  // namespace
}  // namespace dw::test
