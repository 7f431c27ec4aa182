// The world content: the authored templates, the loader's rules, building
// plans, location grids and their turning, and the street pieces.
#include <map>
#include <set>

#include "game/world/BuildingPlan.h"
#include "game/world/LocationPlan.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldTestSupport.h"
#include "support/ContentErrorsText.h"

namespace dw::test {
namespace {

// Checks world content from two sides: the game's own authored files must load without errors and
// offer enough variety, and small hand-made or edited worlds must bring out single rules of the
// loader and its compilers. Edited worlds start from TinyWorld, have a piece of text replaced and
// are then searched for the expected message. Building plans, turned locations and street pieces
// are tested by calling their functions directly and comparing positions and quarter turns with
// worked values.
TEST(WorldContentTest, TheAuthoredContentLoadsWithoutErrors) {
    WorldGenContent authored = AuthoredContent();
    const ContentErrors& errors = authored.errors;
    const auto& content = authored.world;
    EXPECT_TRUE(errors.empty()) << Joined(errors);

    EXPECT_GE(content->StartedLocations.size(), 6u);
    for (const auto* array : {&content->TopLocations, &content->RightLocations,
                              &content->BottomLocations, &content->LeftLocations}) {
        EXPECT_GE(array->size(), 4u);
        std::set<CitySize> sizes;
        for (const LocationTemplate* t : *array)
            sizes.insert(t->citySize);
        // The set drops repeated sizes, so four locations of one size would not pass.
        EXPECT_GE(sizes.size(), 3u);
    }
    // A location reached by a road heading D faces D, with its entry on the far side.
    for (auto [array, d] : {std::pair{&content->TopLocations, Direction::Top},
                            std::pair{&content->RightLocations, Direction::Right},
                            std::pair{&content->BottomLocations, Direction::Bottom},
                            std::pair{&content->LeftLocations, Direction::Left}})
        for (const LocationTemplate* t : *array)
            EXPECT_EQ(t->faces, d) << t->name;

    std::set<std::string> kinds;
    // Counts how many slots across all locations ask for each width and height, so that the supply
    // of buildings can be held against the demand.
    std::map<std::pair<int, int>, int> slotsPerFootprint;
    for (const auto& b : content->buildings)
        kinds.insert(b->kind);
    for (const char* kind :
         {"house", "shop", "pharmacy", "police", "clinic", "garage", "warehouse", "barn"})
        EXPECT_TRUE(kinds.count(kind)) << kind;
    for (const auto& loc : content->locations)
        for (const LocationSlot& s : loc->slots)
            ++slotsPerFootprint[{s.width, s.height}];
    for (auto [footprint, uses] : slotsPerFootprint) {
        // The table is indexed by size minus one: a slot 2 wide and 1 high looks in
        // BuildingSlots[1][0].
        const auto& templates = content->BuildingSlots[footprint.first - 1][footprint.second - 1];
        // A footprint used by four or more slots needs at least two templates, while a rarer one
        // needs only one. No footprint in use may be left without a building.
        EXPECT_GE(templates.size(), uses >= 4 ? 2u : 1u)
            << footprint.first << "x" << footprint.second;
    }
    EXPECT_GE(content->trees.size(), 5u);
}

TEST(WorldContentTest, EveryAuthoredBuildingHasADoorOut) {
    WorldGenContent authored = AuthoredContent();
    ASSERT_TRUE(authored.world);
    for (const auto& b : authored.world->buildings) {
        int outer = 0;
        // The flag adds as 0 or 1, so the sum is the number of outer doors.
        for (const DoorPlacement& d : b->doors)
            outer += d.outer;
        EXPECT_GT(outer, 0) << b->name << ": a door on a post is no door";
        // One area covers the rooms, and each outer door adds its own step: a building with two
        // outer doors must have three.
        EXPECT_EQ(b->enterAreas.size(), 1u + outer) << b->name;
    }
}

TEST(WorldContentTest, ArraysThatADrawRunsOverMustNotBeEmpty) {
    WorldSources s = TinyWorld();
    // The lengths 24 and 27 are those of the searched texts and must be changed along with them. A
    // wrong length would leave broken JSON, and the test would then meet a parse error instead of
    // the rule.
    s.manifest.text.replace(s.manifest.text.find(R"("TopLocations": ["stop"])"), 24,
                            R"("TopLocations": [])");
    s.manifest.text.replace(s.manifest.text.find(R"("trees": ["t0", "t1", "t2"])"), 27,
                            R"("trees": [])");
    ContentErrors errors;
    LoadWorldContent(s, nullptr, errors);
    const std::string all = Joined(errors);
    // Both empty lists are expected from a single load, so the loader has to carry on after the
    // first.
    EXPECT_NE(all.find("world.json: TopLocations: must not be empty"), std::string::npos) << all;
    EXPECT_NE(all.find("world.json: trees: must not be empty"), std::string::npos) << all;
}

TEST(WorldContentTest, BrokenTemplatesAreReportedWithTheirFileAndEntry) {
    struct Case {
        const char* file;
        std::string from, to;
        const char* message;
    };
    // Each row makes one edit: a row one character short, an unknown character, a wall in the
    // middle of a room, an object in a corner outside the round city, a missing entry, a slot with
    // a bite out of it. The row with an empty message is the exception, where the edit must be
    // accepted.
    const Case cases[] = {
        {"hut.json", R"("|.c.....|")", R"("|.c....|")",
         "plan[7]: every row of the plan must be as long as the first"},
        {"hut.json", R"("|.c.....|")", R"("|.c..?..|")", "character '?' is not in the legend"},
        {"hut.json", R"("|...P...|")", R"("|..|....|")",
         "a wall, door or window stands on a floor cell"},
        {"hub.json", R"("......b..")", R"("b.....b..")", "column 0 lies outside the radius"},
        {"hub.json", R"(["....^....")", R"([".........")", ""},
        {"stop.json", R"("....*....")", R"("....r....")", "needs its entry (*) at column 4"},
        {"stop.json", R"(".AAA.....", ".AAA.....")", R"(".AAA.....", ".AA......")",
         "slot 'A' is not a filled rectangle"},
    };
    for (const Case& c : cases) {
        WorldSources s = TinyWorld();
        // Only buildings and locations are searched, as the cases touch no other kind of file.
        for (auto* list : {&s.buildings, &s.locations})
            for (ContentFile& f : *list)
                if (f.name == c.file) {
                    const auto at = f.text.find(c.from);
                    ASSERT_NE(at, std::string::npos) << c.from;
                    f.text.replace(at, c.from.size(), c.to);
                }
        ContentErrors errors;
        LoadWorldContent(s, nullptr, errors);
        const std::string all = Joined(errors);
        if (*c.message == 0) {
            // A city without that exit is still a valid city.
            EXPECT_TRUE(errors.empty()) << all;
            continue;
        }
        EXPECT_NE(all.find(std::string(c.file) + ": "), std::string::npos) << all;
        EXPECT_NE(all.find(c.message), std::string::npos) << c.message << "\n" << all;
    }
}

TEST(WorldContentTest, CapitalLettersOfALayoutAreLeftForSlots) {
    WorldSources s = TinyWorld();
    // Location grids use capitals such as the A in .AAA..... to mark slots, so a legend entry
    // under a capital would give one character two meanings.
    s.legend.text.replace(s.legend.text.find(R"("b": {"object": "bench"})"), 24,
                          R"("B": {"object": "bench"})");
    ContentErrors errors;
    LoadWorldContent(s, nullptr, errors);
    EXPECT_NE(Joined(errors).find("capital letters are building slots"), std::string::npos)
        << Joined(errors);
}

// The plan is drawn with walls on the even rows and columns and floor cells on the odd ones, so
// nine characters hold four cells. Each character step is a quarter unit, measured from the centre
// with y upwards.
TEST(WorldContentTest, ABuildingPlanCompilesToWallsOpeningsFloorAndMarkers) {
    ContentErrors errors;
    WorldContent content;
    LegendContext context{content, errors, "test", "plan"};
    Legend legend;
    // The entries get only a kind, since the test is about geometry and not about the sprites.
    LegendEntry wall;
    wall.kind = LegendEntry::Kind::Wall;
    LegendEntry floor;
    floor.kind = LegendEntry::Kind::Floor;
    LegendEntry door;
    door.kind = LegendEntry::Kind::Door;
    LegendEntry window;
    window.kind = LegendEntry::Kind::Window;
    LegendEntry spawn;
    spawn.kind = LegendEntry::Kind::SpawnPoint;
    legend = {{'-', wall}, {'|', wall},   {'+', {}},   {'.', floor},
              {'D', door}, {'W', window}, {'P', spawn}};
    // Two rooms side by side, a door between them and one out, a window.
    const std::vector<std::string> plan = {"+---+---+", "|...|...|", "|...|...|",
                                           "|...D...|", "|...|...|", "|...|...W",
                                           "|...|.P.|", "|...|...|", "+--D+---+"};
    BuildingStyle style;
    style.floor = content.Sprite("wood");
    BuildingTemplate b;
    CompileBuildingPlan(plan, legend, style, context, b);
    ASSERT_TRUE(errors.empty()) << Joined(errors);
    EXPECT_EQ(b.width, 1);
    EXPECT_EQ(b.height, 1);
    EXPECT_EQ(b.size, Vec2(2, 2));
    // Four by four cells of half a unit fill the building's 2 by 2 size.
    EXPECT_EQ(b.floor.size(), 16u);
    ASSERT_EQ(b.doors.size(), 2u);
    EXPECT_EQ(b.windows.size(), 1u);
    // The inner door stands in the vertical wall; the outer one swings into the building.
    const DoorPlacement* inner = b.doors[0].vertical ? &b.doors[0] : &b.doors[1];
    // The order of the two doors is left open, so the vertical one is taken as the inner and the
    // other as the outer.
    const DoorPlacement* outer = inner == &b.doors[0] ? &b.doors[1] : &b.doors[0];
    // The inner door is at row 3, column 4: x = (4 - 4) × 0.25 = 0 and y = (4 - 3) × 0.25 = 0.25.
    // The outer one, at row 8, column 3, gives (-0.25, -1).
    EXPECT_EQ(inner->position, Vec2(0, 0.25f));
    EXPECT_EQ(outer->position, Vec2(-0.25f, -1));
    EXPECT_EQ(outer->swing, 1);
    EXPECT_FALSE(inner->outer);
    EXPECT_TRUE(outer->outer);
    // The doorway area: the rooms, and a step into the outer door only, from
    // inside the rooms' box to just past the wall line (short of a closed leaf).
    ASSERT_EQ(b.enterAreas.size(), 2u);
    EXPECT_EQ(b.enterAreas[0].center, Vec2(0, 0));
    // The box stops 0.15 short of each outer wall line: 2 - 2 × 0.15 = 1.7.
    EXPECT_EQ(b.enterAreas[0].size, Vec2(1.7f, 1.7f));
    const TriggerBox& step = b.enterAreas[1];
    EXPECT_FLOAT_EQ(step.center.x, -0.25f);
    EXPECT_FLOAT_EQ(step.size.x, kCellSize);
    EXPECT_NEAR(step.center.y - step.size.y * 0.5f, -1.02f, 1e-5f);
    // The rooms' box ends at -0.85, so the step must reach above that. Otherwise a gap would lie
    // between the two areas and someone walking in would leave both for a moment.
    EXPECT_GT(step.center.y + step.size.y * 0.5f, -1.0f + 0.15f);
    // The rear strip runs along the top wall.
    EXPECT_FLOAT_EQ(b.backArea.center.y, 1.4f);
    // Centred at 1.4 and 0.8 deep, the strip runs from the wall line at y = 1 up to 1.8.
    EXPECT_EQ(b.backArea.size, Vec2(2, 0.8f));
    ASSERT_EQ(b.spawnPoints.size(), 1u);
    EXPECT_EQ(b.spawnPoints[0], Vec2(0.5f, -0.5f));
    // Every wall segment blocks: 16 on the outline less the door and the window,
    // 4 inside less the door.
    float blocked = 0;
    // The longer side of each collider is its length along the wall, so the sum is the same
    // whether neighbouring segments are merged or kept apart.
    for (auto [at, size] : b.wallColliders)
        blocked += std::max(size.x, size.y);
    EXPECT_FLOAT_EQ(blocked, (15 + 3) * kCellSize);
    EXPECT_FALSE(b.innerWalls.empty());
    EXPECT_FALSE(b.roof.empty());
}

// A quarter turn counter-clockwise takes (x, y) to (-y, x), so the exit at (0, 8) moves to (-8, 0)
// and the slot at (4, 0) to (0, 4). The source template stays as it was and a new one is returned.
TEST(WorldContentTest, TurningALocationTurnsItsExitsSlotsAndEntry) {
    LocationTemplate t;
    t.name = t.source = "yard";
    t.citySize = CitySize::Small;
    t.faces = Direction::Top;
    t.stubs = {{{0, 8}, Direction::Top, "RoadVertical", nullptr, 0}};
    t.slots = {{{4, 0}, 2, 1, true}};
    t.objects = {{nullptr, {2, 2}, 0}};
    LocationGrids tags;
    auto left = TurnLocation(t, 1, tags);  // a quarter turn counter-clockwise
    EXPECT_EQ(left->name, "yard@Left");
    EXPECT_EQ(left->faces, Direction::Left);
    ASSERT_EQ(left->stubs.size(), 1u);
    EXPECT_EQ(left->stubs[0].position, Vec2(-8, 0));
    EXPECT_EQ(left->stubs[0].direction, Direction::Left);
    // The tag has to change with the direction, since a road that ran up the map now runs across
    // it.
    EXPECT_EQ(left->stubs[0].tag, "RoadHorizontal");
    EXPECT_EQ(left->slots[0].position, Vec2(0, 4));
    // An odd number of turns swaps the sides: a slot 2 by 1 becomes 1 by 2.
    EXPECT_EQ(left->slots[0].width, 1);
    EXPECT_EQ(left->slots[0].height, 2);
    EXPECT_EQ(left->objects[0].quarterTurns, 1);
    // Three turns from Top pass through Left and Bottom and end at Right.
    EXPECT_EQ(TurnLocation(t, 3, tags)->faces, Direction::Right);
}

TEST(WorldContentTest, StreetPiecesFollowTheirNeighbours) {
    struct Case {
        bool top, right, bottom, left;
        std::string sprite;
        int turns;
    };
    // Turns are counter-clockwise from each sprite's own pose: the straight joins top and bottom,
    // the turn joins right and bottom, the T lacks only its left arm, and the end opens downwards.
    // For the T, three turns move the missing side from left to bottom, right and then top, which
    // matches the row without a top neighbour. With no neighbours at all the plain piece is used.
    const Case cases[] = {
        {true, false, true, false, "road_straight", 0},
        {false, true, false, true, "road_straight", 1},
        {false, true, true, false, "road_turn", 0},
        {true, false, false, true, "road_turn", 2},
        {true, true, true, false, "road_t", 0},
        {false, true, true, true, "road_t", 3},
        {false, false, true, false, "road_end", 0},
        {true, false, false, false, "road_end", 2},
        {true, true, true, true, "road_cross", 0},
        {false, false, false, false, "road_plain", 0},
    };
    for (const Case& c : cases) {
        StreetPiece p = StreetPieceFor(c.top, c.right, c.bottom, c.left);
        EXPECT_EQ(p.sprite, c.sprite);
        EXPECT_EQ(p.quarterTurns, c.turns) << c.sprite;
    }
}

}  // namespace
}  // namespace dw::test
