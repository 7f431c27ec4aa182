// The world's saved parts one at a time: the moved-object records and their
// place matching, generated and moved objects recreated with their states,
// ground items with their rounds, zombies, and streams shorter than the world.
#include "game/world/WorldPersistence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryFixture.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieKinds.h"
#include "game/world/Building.h"
#include "game/world/ContainerLoot.h"
#include "game/world/Doors.h"
#include "game/world/Location.h"
#include "game/world/Looting.h"
#include "game/world/NearObjectRules.h"
#include "game/world/SpawnerMarkers.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldObject.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/FolderContentSource.h"
#include "support/PlayerSceneFixture.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// Only the ID is filled in, because that is all a moved-object record takes from its item besides
// the place and the state code.
std::unique_ptr<PlaceableItem> Placeable(const std::string& id) {
    auto item = std::make_unique<PlaceableItem>();
    item->ID = id;
    return item;
}

TEST(MovedObjectRecords, MovingTwiceLeavesOneRecordAtTheLastPlaceAndPickingUpLeavesNone) {
    std::vector<GeneratedObjectToSave> moved;
    const auto chairItem = Placeable("chair");
    const PlaceableItem& chair = *chairItem;
    // Nothing is recorded at {1, 1} yet, so this first move simply adds a record at {2.5, 1}.
    SaveSingleMovedWO(moved, chair, {1, 1}, {2.5f, 1}, ObjCode::Default);
    // The old place equals the place in the existing record, so that record gives way to one at
    // {3.25, -4} with the new code. Without the match on the old place the list would hold two
    // chairs for one object.
    SaveSingleMovedWO(moved, chair, {2.5f, 1}, {3.25f, -4}, ObjCode::Looted);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].ID, "chair");
    EXPECT_EQ(moved[0].Pos, (Vec2{3.25f, -4}));
    EXPECT_EQ(moved[0].objCode, static_cast<std::uint8_t>(ObjCode::Looted));

    // A record is found by item and current place, so the delete has to name the last place and
    // not one the chair has left.
    DeleteSingleMovedWO(moved, chair, {3.25f, -4});
    EXPECT_TRUE(moved.empty());
}

TEST(MovedObjectRecords, PickingUpOneOfTwoLikeObjectsAtOnePlaceForgetsOnlyOne) {
    // Two chairs dropped on one spot are two objects, each with its record.
    std::vector<GeneratedObjectToSave> moved;
    const auto chairItem = Placeable("chair");
    const PlaceableItem& chair = *chairItem;
    // This overload has no old place: it records an object that was dropped, not shifted, and so
    // adds an entry even when an equal one exists.
    SaveSingleMovedWO(moved, chair, {5, 5}, ObjCode::Looted);
    SaveSingleMovedWO(moved, *Placeable("table"), {6, 5}, ObjCode::Looted);
    SaveSingleMovedWO(moved, chair, {5, 5}, ObjCode::Looted);
    DeleteSingleMovedWO(moved, chair, {5, 5});
    // Three records less one. Dropping every match would leave one record and dropping none would
    // leave three; the count of chairs below then shows that the table was not the one taken.
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(std::count_if(moved.begin(), moved.end(),
                            [](const GeneratedObjectToSave& r) { return r.ID == "chair"; }),
              1);
}

TEST(MovedObjectRecords, PlacesMatchWhenTheyRoundToTheSameThreeDecimals) {
    struct Case {
        Vec2 a, b;
        bool same;
    };
    // Places are compared in rounded thousandths on both axes: 1.0004 and 0.9996 become 1000.4 and
    // 999.6 and both round to 1000, while cutting off the digits would give 1000 and 999. The
    // negative pair rounds to -3250 the same way. A full step of 0.001, such as 1000 against 1001,
    // is a different place.
    const Case cases[] = {
        {{1.0004f, 0}, {0.9996f, 0}, true},   {{1.0f, 2.0f}, {1.0f, 2.0f}, true},
        {{-3.2501f, 7}, {-3.2499f, 7}, true}, {{1.0f, 0}, {1.001f, 0}, false},
        {{0, 1.0f}, {0, 0.999f}, false},      {{10.5f, -2.0f}, {10.5f, -2.001f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameSavedPlace(c.a, c.b), c.same)
            << c.a.x << "," << c.a.y << " vs " << c.b.x << "," << c.b.y;
}

TEST(MovedObjectRecords, AMoveFromANearbyPlaceOfAnotherObjectKeepsThatObjectsRecord) {
    std::vector<GeneratedObjectToSave> moved;
    const auto chairItem = Placeable("chair");
    const PlaceableItem& chair = *chairItem;
    SaveSingleMovedWO(moved, chair, {5, 5}, ObjCode::Looted);
    // 5.001 is 5001 thousandths and the recorded place is 5000, so no record is replaced. The move
    // adds a second one at {8, 8} and the first keeps its index.
    SaveSingleMovedWO(moved, chair, {5.001f, 5}, {8, 8}, ObjCode::Default);
    ASSERT_EQ(moved.size(), 2u) << "0.001 away is another object";
    EXPECT_EQ(moved[0].Pos, (Vec2{5, 5}));
}

/// A bare scene with the authored items and world objects, and an inventory
/// service for the item look-ups.
class WorldObjectsTest : public SceneFixture {
protected:
    // Runs once, before the first fixture object is built. That order matters because the `items`
    // member takes a reference into `authored` while the fixture is being constructed. All tests
    // of the suite share this content, so they must not change it.
    static void SetUpTestSuite() {
        authored = std::make_unique<WorldGenContent>(AuthoredContent());
    }
    // By now the last fixture, and with it the inventory that refers to the content, has been
    // destroyed.
    static void TearDownTestSuite() { authored.reset(); }

    const WorldContent& world() const { return *authored->world; }
    // The name must exist in the authored content. A function that returns a value cannot use
    // ASSERT, so a missing name is reported without ending the test here.
    const WorldObjectKind& Kind(const std::string& name) const {
        const WorldObjectKind* kind = world().FindObjectKind(name);
        EXPECT_NE(kind, nullptr) << name;
        return *kind;
    }
    /// Live world objects standing for `itemId`.
    std::vector<WorldObject*> ObjectsOf(const std::string& itemId) const {
        std::vector<WorldObject*> found;
        // An object whose destruction has been requested can still be listed by the scene, so it
        // is filtered out to leave only those that remain in play. The result follows the scene's
        // order, which is why callers pick objects by position or sort them.
        for (Component* c : scene->AllComponents())
            if (auto* wo = dynamic_cast<WorldObject*>(c);
                wo && !wo->gameObject().IsDestroyRequested() && wo->placeableItem &&
                wo->placeableItem->ID == itemId)
                found.push_back(wo);
        return found;
    }

    static inline std::unique_ptr<WorldGenContent> authored;
    // Members are built in the order they are declared, and `items` takes all of these as
    // arguments, so it has to stay last.
    InventorySlots slots{SmallLayout()};
    RecordingHooks hooks;
    RecordingDropper dropper;
    CarrySkills skills;
    Log itemLog;
    Random random{7};
    Inventory items{authored->items, slots, hooks, dropper, skills, itemLog, random};
};

TEST_F(WorldObjectsTest, AGeneratedObjectTakenAwayStaysGoneAndASearchedOneStaysSearched) {
    const WorldObjectKind& crate = Kind("wo_wooden_crate");
    const WorldObjectKind& box = Kind("wo_cardboard_box");
    // A new world's markers make and record the objects.
    std::vector<GeneratedObjectToSave> generated;
    SpawnerRollCounts counts;
    // The order crate, box, crate fixes the order of the records: index 0 is the crate at {4, 4},
    // 1 the box and 2 the crate at {9, -1}. The state checks below rely on it.
    for (const auto& [kind, at] : {std::pair{&crate, Vec2{4, 4}}, std::pair{&box, Vec2{-6, 2}},
                                   std::pair{&crate, Vec2{9, -1}}}) {
        auto* marker = Make("Marker", at)->AddComponent<ObjectGeneration>();
        marker->ObjectsToSpawn = {&kind->prefab};
        // With the chance set below, every marker has to yield its object; the check for three
        // records depends on that.
        marker->chance = 10000;
        marker->UseSaveSystem = true;
    }
    RollObjectSpawners(*scene, random, true, nullptr, generated, counts);
    ASSERT_EQ(generated.size(), 3u);

    std::vector<WorldObject*> crates = ObjectsOf(crate.item->ID);
    ASSERT_EQ(crates.size(), 2u);
    // Both crates are alike, so the one to take is told by its place, whichever comes first in the
    // scene.
    WorldObject* taken = crates[0]->transform().position() == Vec2{4, 4} ? crates[0] : crates[1];
    WorldObject* searched = taken == crates[0] ? crates[1] : crates[0];
    RemoveWorldObject(*taken, {});
    VisualizeAsLooted(*searched->gameObject().GetComponent<Looting>());

    // The result has one entry for each generated record, in the same order, with its code read
    // from the scene. The crate that is gone keeps its entry as Destroyed, so that a reload knows
    // not to make it again. No frame runs in between, so the removal has to show at once.
    const std::vector<GeneratedObjectToSave> saved = GeneratedObjectsNow(*scene, generated);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].objCode, static_cast<std::uint8_t>(ObjCode::Destroyed));
    EXPECT_EQ(saved[1].objCode, static_cast<std::uint8_t>(ObjCode::Default));
    EXPECT_EQ(saved[2].objCode, static_cast<std::uint8_t>(ObjCode::Looted));

    // A fresh scene of the restored game.
    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    // The scene pointer and the object pointers gathered earlier belong to the old scene, so they
    // are fetched again before use.
    scene = engine.activeScene();
    // The return value counts the objects made: three records, of which the Destroyed one makes
    // nothing.
    EXPECT_EQ(LoadAllGeneratedWO(*scene, world(), items, saved, nullptr), 2);
    crates = ObjectsOf(crate.item->ID);
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(crates[0]->transform().position(), (Vec2{9, -1}));
    EXPECT_TRUE(crates[0]->gameObject().GetComponent<Looting>()->IsLooted);
    EXPECT_EQ(ObjectsOf(box.item->ID).size(), 1u);
    // And the next save still knows which is which.
    EXPECT_EQ(GeneratedObjectsNow(*scene, saved)[0].objCode, saved[0].objCode);
    // The scene now holds two objects for three records, yet index 2 still reads as Looted: states
    // are matched to records, not counted off by live objects.
    EXPECT_EQ(GeneratedObjectsNow(*scene, saved)[2].objCode, saved[2].objCode);
}

TEST_F(WorldObjectsTest, MovedAndDroppedObjectsComeBackAtTheirPlacesSearchedWhenRecordedSo) {
    const WorldObjectKind& wardrobe = Kind("wo_wardrobe");
    std::vector<GeneratedObjectToSave> moved;
    SaveSingleMovedWO(moved, *wardrobe.item, {0, 0}, {3.5f, 2}, ObjCode::Looted);
    SaveSingleMovedWO(moved, *wardrobe.item, {7, 7}, ObjCode::Default);
    // An ID that no content defines. It goes last so that its message is also the last one in the
    // log, which is what the final check reads.
    moved.push_back({"no-such-object", {1, 1}, 0});

    EXPECT_EQ(LoadAllMovedWO(*scene, world(), items, moved, nullptr), 2);
    std::vector<WorldObject*> made = ObjectsOf(wardrobe.item->ID);
    ASSERT_EQ(made.size(), 2u);
    // Sorted by x, so made[0] is the searched one at 3.5 and made[1] the untouched one at 7.
    std::sort(made.begin(), made.end(), [](WorldObject* a, WorldObject* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    EXPECT_EQ(made[0]->transform().position(), (Vec2{3.5f, 2}));
    EXPECT_TRUE(made[0]->gameObject().GetComponent<Looting>()->IsLooted);
    EXPECT_FALSE(made[1]->gameObject().GetComponent<Looting>()->IsLooted);
    EXPECT_EQ(itemLog.Messages().back().text, "Requested placeableItem not found, returning null");
}

// A moved piece of furniture that is broken later must not come back on a
// reload; the record of a like piece elsewhere stays.
TEST_F(WorldObjectsTest, AMovedObjectThatBreaksLosesItsRecord) {
    GameObject* holder = Make("GameController");
    // The holder is made inactive before the component is added, which gives the test a controller
    // to hold the records without running its start-up.
    holder->SetActive(false);
    GameController::instance = holder->AddComponent<GameController>();
    // A reference to the controller's own list, since that is the list a breaking object must find
    // and remove its record from.
    std::vector<GeneratedObjectToSave>& moved = GameController::instance->AllMovedObjects;
    const WorldObjectKind& wardrobe = Kind("wo_wardrobe");
    SaveSingleMovedWO(moved, *wardrobe.item, {0, 0}, {3.5f, 2}, ObjCode::Looted);
    SaveSingleMovedWO(moved, *wardrobe.item, {7, 7}, ObjCode::Default);
    ASSERT_EQ(LoadAllMovedWO(*scene, world(), items, moved, nullptr), 2);

    WorldObject* broken = nullptr;
    for (WorldObject* made : ObjectsOf(wardrobe.item->ID))
        if (made->transform().position() == Vec2{7, 7}) broken = made;
    ASSERT_NE(broken, nullptr);
    // Damage is passed as a negative amount, here large enough to break the wardrobe in one blow;
    // true reports that it broke.
    EXPECT_TRUE(broken->GetWorldObjectDamage(-1e6f));
    engine.Frame(0.0f);
    // A copy, because `moved` refers into the controller, which belongs to the scene that is about
    // to be replaced.
    const std::vector<GeneratedObjectToSave> saved = moved;
    // The instance is global, so it is cleared before the next assertion, which may end the test
    // early.
    GameController::instance = nullptr;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Pos, (Vec2{3.5f, 2}));

    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    scene = engine.activeScene();
    EXPECT_EQ(LoadAllMovedWO(*scene, world(), items, saved, nullptr), 1);
}

// The first match in catalogue order, or null. It points into the shared catalogue, so clone it
// before changing anything.
const RangeWeapon* AnyRangeWeapon(const ItemCatalogue& items) {
    for (const Item* item : items.AllItems())
        if (const auto* gun = AsExactly<RangeWeapon>(item)) return gun;
    return nullptr;
}

// Gives at most `n` rounds, and fewer when the catalogue has fewer, so the caller has to check the
// size. The catalogue keeps ownership.
std::vector<const AmmoItem*> AnyRounds(const ItemCatalogue& items, std::size_t n) {
    std::vector<const AmmoItem*> rounds;
    for (const Item* item : items.AllItems())
        if (const auto* round = AsExactly<AmmoItem>(item); round && rounds.size() < n)
            rounds.push_back(round);
    return rounds;
}

TEST_F(WorldObjectsTest, AGunOnTheGroundComesBackWithExactlyItsRounds) {
    const RangeWeapon* gunTemplate = AnyRangeWeapon(authored->items);
    const std::vector<const AmmoItem*> rounds = AnyRounds(authored->items, 2);
    ASSERT_TRUE(gunTemplate && rounds.size() == 2);
    auto gun = CloneAs(*gunTemplate);
    // The clone may bring rounds from its template; emptying it makes the three added below the
    // whole load.
    gun->WeaponAmmo.clear();
    // One kind on both sides of another: a record that kept only a count for each kind could not
    // restore the order first, second, first.
    for (const AmmoItem* round : {rounds[0], rounds[1], rounds[0]})
        gun->WeaponAmmo.push_back(CloneAs(*round));
    gun->Durability = 42.5f;
    // An inactive parent, to show that the save also reaches ground items the player cannot
    // currently see.
    GameObject* hidden = Make("HiddenRoom");
    hidden->SetActive(false);
    CreateGroundItem(*scene, std::move(gun), {2, 3}, hidden);
    CreateGroundItem(*scene, authored->items.FindItem(rounds[1]->ID)->Clone(), {-1, 0});

    const std::vector<SaveGroundItem> saved = SaveAllGroundItems(*scene);
    ASSERT_EQ(saved.size(), 2u) << "the one in the hidden room counts too";
    std::vector<SaveGroundItem> withUnknown = saved;
    withUnknown.push_back({{.ID = "no-such-item", .Amount = 1}, {0, 0}});

    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    scene = engine.activeScene();
    EXPECT_EQ(LoadAllGroundItems(*scene, items, withUnknown, nullptr), 2);
    const RangeWeapon* back = nullptr;
    for (Component* c : scene->AllComponents())
        if (auto* ground = dynamic_cast<ItemOnGroundSODefinder*>(c))
            if (const auto* g = AsExactly<RangeWeapon>(ground->item())) {
                back = g;
                EXPECT_EQ(ground->transform().position(), (Vec2{2, 3}));
            }
    ASSERT_NE(back, nullptr);
    std::vector<std::string> ids;
    for (const auto& round : back->WeaponAmmo)
        ids.push_back(round->ID);
    EXPECT_EQ(ids, (std::vector<std::string>{rounds[0]->ID, rounds[1]->ID, rounds[0]->ID}));
    EXPECT_FLOAT_EQ(back->Durability, 42.5f);
}

class ZombieRecordsTest : public PlayerSceneFixture {
protected:
    // Counts messages, not occurrences: a message that contains the fragment twice adds one.
    int LogCount(const std::string& fragment) {
        int n = 0;
        for (const LogMessage& m : engine.log().Messages())
            n += m.text.find(fragment) != std::string::npos;
        return n;
    }
};

TEST_F(ZombieRecordsTest, ZombiesComeBackWithTheirKindsHitPointsAndPlaces) {
    LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
    const FolderContentSource source(DUSTWARD_SOURCE_DIR "/data");
    ContentErrors errors;
    ItemCatalogue catalogue = ItemCatalogue::Load(source, errors);
    ZombieKinds kinds = ZombieKinds::Load(source, engine, &catalogue, errors);
    ASSERT_TRUE(errors.empty());
    // The records below use kinds 0 and 1, so both must exist.
    ASSERT_GE(kinds.names().size(), 2u);
    controller->AllAITypes = &kinds;

    // Kind 0 appears twice with different hit points and speeds, so the values must come from the
    // records and not from the kind. The third zombie stands 250 units from the origin.
    const std::vector<SaveAI> made = {
        {0, 55.0f, 1.25f, {10, -4}}, {1, 20.5f, 0.75f, {-30, 8}}, {0, 70.0f, 1.0f, {200, 150}}};
    for (const SaveAI& z : made)
        controller->SpawnZombie(z.AI_Index, z.Pos)->Init(z.HP, z.Speed);
    controller->RecalculateZombieState();  // the far one sleeps, inactive
    ZombieAI* dead = controller->SpawnZombie(1, {1, 1});
    // Zero hit points make it dead while it is still in the list, so four zombies are listed and
    // three are saved.
    dead->Init(0.0f, 1.0f);

    const std::vector<SaveAI> saved = SaveAllAI(controller->zombies);
    ASSERT_EQ(saved.size(), 3u) << "the dead one is not a zombie to bring back";

    for (const ObjectRef<ZombieAI>& z : controller->zombies.AllAI)
        if (z) scene->Destroy(&z->gameObject());
    engine.Frame(0.0f);
    // The old references must go too, so that the second save sees just the restored zombies.
    controller->zombies.AllAI.clear();
    std::vector<SaveAI> withBadKind = saved;
    withBadKind.push_back({200, 10.0f, 1.0f, {0, 0}});
    EXPECT_EQ(LoadAllAI(*scene, kinds, controller->zombies, withBadKind, nullptr, engine.log()), 3);
    EXPECT_EQ(LogCount("Saved zombie kind 200 does not exist"), 1);

    const std::vector<SaveAI> back = SaveAllAI(controller->zombies);
    ASSERT_EQ(back.size(), made.size());
    // Compared index by index, since both saving and loading keep the order of the list.
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(back[i].AI_Index, made[i].AI_Index);
        EXPECT_FLOAT_EQ(back[i].HP, made[i].HP);
        EXPECT_FLOAT_EQ(back[i].Speed, made[i].Speed);
        EXPECT_EQ(back[i].Pos, made[i].Pos);
    }
}

class ShortStreamsTest : public WorldFixture {};

TEST_F(ShortStreamsTest, AStreamShorterThanTheWorldLogsWhereItEndsAndStopsThere) {
    Build(TinyWorld());
    StartWorldGeneration(*map);
    ASSERT_TRUE(RunUntilEntered());
    const std::vector<ObjCode> full = SaveAllWorldObject(map->AllBuildings);
    const std::vector<ObjCode> outdoor = SaveAllLocationExternalObjects(map->AllLocations);
    // With at least two slots on each side, a stream of one code is sure to end before the world
    // does.
    ASSERT_GE(full.size(), 2u);
    ASSERT_GE(outdoor.size(), 2u);
    // Every slot destroyed, but the data ends after the first.
    LoadAllWorldObjects(map->AllBuildings, {ObjCode::Destroyed}, engine.log());
    LoadAllLocationExternalObjects(map->AllLocations, {ObjCode::Destroyed}, engine.log());
    engine.Frame(0.0f);

    // The second slot of the world is where the data runs out.
    std::size_t b = 0, i = 1;
    // Turns the world-wide slot number 1 into a building and a slot within it. With buildings of 1
    // and 3 slots, i = 1 is past the first, so it becomes 0 in building 1. Buildings without slots
    // are passed with i unchanged.
    while (map->AllBuildings[b]->BuildingWO.size() <= i)
        i -= map->AllBuildings[b++]->BuildingWO.size();
    EXPECT_EQ(LogCount(fmt::format("Error! No loading data for {} building ({}), {} object", b,
                                   map->AllBuildings[b]->gameObject().name, i)),
              1);
    // One message in all: loading stops at the first slot without data and does not report each of
    // the rest.
    EXPECT_EQ(LogCount("Error! No loading data"), 1);
    // Outdoors the log gives the position reached and the length of the data, both 1 after the
    // single code was used.
    EXPECT_EQ(LogCount("SaveCounter: 1; ExternalLocationObjects.Length: 1 [OutOfBoundsExep "
                       "handled]"),
              1);
    const std::vector<ObjCode> after = SaveAllWorldObject(map->AllBuildings);
    ASSERT_EQ(after.size(), full.size()) << "slots stay; their objects go";
    EXPECT_EQ(after[0], ObjCode::Destroyed);
    EXPECT_EQ(std::count(after.begin(), after.end(), ObjCode::Destroyed), 1);
    const std::vector<ObjCode> outdoorAfter = SaveAllLocationExternalObjects(map->AllLocations);
    EXPECT_EQ(std::count(outdoorAfter.begin(), outdoorAfter.end(), ObjCode::Destroyed), 1);
}

TEST_F(ShortStreamsTest, ACodeForAComponentTheObjectLacksIsLoggedIndoorsOnly) {
    Build(TinyWorld());
    StartWorldGeneration(*map);
    ASSERT_TRUE(RunUntilEntered());
    // The streams are made as long as the world, so any message comes from an unsuitable code and
    // not from missing data.
    const std::size_t indoor = SaveAllWorldObject(map->AllBuildings).size();
    const std::size_t outdoor = SaveAllLocationExternalObjects(map->AllLocations).size();
    // The benches are no containers; the doors are doors.
    LoadAllWorldObjects(map->AllBuildings, std::vector<ObjCode>(indoor, ObjCode::Looted),
                        engine.log());
    LoadAllLocationExternalObjects(
        map->AllLocations, std::vector<ObjCode>(outdoor, ObjCode::LockedDoor), engine.log());
    EXPECT_GE(LogCount("Error on loading looted obj data in "), 1);
    // The outdoor objects were given the door code as well, and those without a door pass over it
    // silently.
    EXPECT_EQ(LogCount("Error on loading door data"), 0);
    EXPECT_EQ(LogCount("No loading data"), 0);
    // The save reads the state of the objects themselves, so a code that could not be applied does
    // not turn up again.
    const std::vector<ObjCode> codes = SaveAllWorldObject(map->AllBuildings);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), ObjCode::Looted), 0);
}

}  // namespace
}  // namespace dw::test
