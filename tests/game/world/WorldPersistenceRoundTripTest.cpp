// A world saved and rebuilt from its record: the same seed's scene replays
// the saved cities and buildings, and the restored object states are the
// saved ones (destroyed indoors and out, searched, locked).
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "engine/scene/GameObject.h"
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
        // The running game holds the restored streams between the two steps.
        GameObject* holder = scene->CreateGameObject("GameController");
        holder->SetActive(false);
        GameController::instance = holder->AddComponent<GameController>();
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

// A saved building whose template no longer exists is skipped; the buildings
// after it must still read their own states, not its. A file that does not
// say how many objects the skipped one held cannot tell, so the states after
// it are left alone rather than put on the wrong objects.
TEST_F(WorldRoundTripTest, ASkippedBuildingTakesItsStatesOutOfTheStream) {
    struct Case {
        const char* name;
        bool slotsKnown;
    };
    for (const Case& c : {Case{"slots saved", true}, Case{"an older file", false}}) {
        SCOPED_TRACE(c.name);
        engine.scenes().UnloadAll();
        GameController::instance = nullptr;
        ResetGameStatics();
        GenerateAuthoredWorld(kSeed, 0);
        // The first building with objects is skipped; the last one holds the change.
        std::size_t skipped = 0;
        while (skipped < map->AllBuildings.size() && map->AllBuildings[skipped]->BuildingWO.empty())
            ++skipped;
        const std::size_t last = map->AllBuildings.size() - 1;
        ASSERT_LT(skipped, last);
        ASSERT_FALSE(map->AllBuildings[last]->BuildingWO.empty());
        WorldObject* gone = map->AllBuildings[last]->BuildingWO.back().Get();
        ASSERT_NE(gone, nullptr);
        DestroyWorldObject(*gone);
        engine.Frame(0.0f);

        SaveGameData record(0);
        SaveWorldInto(record);
        ASSERT_EQ(record.BuildingsToSave[skipped].Slots,
                  static_cast<int>(map->AllBuildings[skipped]->BuildingWO.size()));
        record.BuildingsToSave[skipped].Type = 999;
        if (!c.slotsKnown)
            for (SaveBuilding& b : record.BuildingsToSave)
                b.Slots = -1;

        Reload(record);
        ASSERT_EQ(map->AllBuildings.size(), record.BuildingsToSave.size() - 1);
        const auto& slots = map->AllBuildings.back()->BuildingWO;
        SaveGameData again(0);
        SaveWorldInto(again);
        const auto destroyed = std::count(again.WorldObjectToSaves.begin(),
                                          again.WorldObjectToSaves.end(), ObjCode::Destroyed);
        if (c.slotsKnown) {
            EXPECT_EQ(slots.back().Get(), nullptr) << "the change is back on its own object";
            EXPECT_EQ(destroyed, 1);
            EXPECT_EQ(LogCount("No loading data"), 0);
        } else {
            EXPECT_EQ(destroyed, 0) << "no other object took the change";
            EXPECT_EQ(LogCount("its object count is unknown"), 1);
        }
        EXPECT_EQ(again.BuildingsToSave.size(), map->AllBuildings.size())
            << "the next save lists only the buildings that stand";
    }
}

}  // namespace
}  // namespace dw::test
