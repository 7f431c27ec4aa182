// Scripted input: reading a script (and refusing a bad line by its number),
// playing its steps into the input model, and a seeded scripted run of the game.
#include "game/core/InputScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameRun.h"
#include "game/core/ScriptedRun.h"
#include "game/world/Building.h"
#include "game/world/Doors.h"
#include "game/world/MapController.h"
#include "game/world/WorldContent.h"
#include "support/CheckoutFolders.h"

namespace dw::test {
namespace {

/// The few names these tests use (the game's own table is the platform's).
Key TestKeys(std::string_view name) {
    if (name == "W") return Key::W;
    if (name == "Left_Shift") return Key::LeftShift;
    // Any name outside these two maps to Key::Unknown, and the "Hyper" case below depends on that
    // to be refused as a key the game does not read.
    return Key::Unknown;
}

TEST(InputScriptTest, ReadsEveryActionWithItsArguments) {
    const ScriptParse p = ParseInputScript(R"(# a comment line
0 key down W
0.5 key up Left_Shift   # a comment after a step
1 tap 640 360
2 drag 10 20 110 220 0.5

3 screenshot out/pic.png
4 stats
5 give 0123456789abcdef0123456789abcdef 3
6 teleport -12.5 40
7 time 21:05
8 quit
)",
                                           TestKeys);
    // Has to stop the test on failure, since a refused script has no steps and the indexing below
    // would run past the end.
    ASSERT_TRUE(p.ok()) << p.errorLine << ": " << p.error;
    ASSERT_EQ(p.steps.size(), 10u);
    EXPECT_EQ(p.steps[0].action, ScriptAction::KeyDown);
    EXPECT_EQ(p.steps[0].key, Key::W);
    EXPECT_EQ(p.steps[0].line, 2);
    EXPECT_EQ(p.steps[1].action, ScriptAction::KeyUp);
    EXPECT_EQ(p.steps[1].key, Key::LeftShift);
    EXPECT_DOUBLE_EQ(p.steps[1].time, 0.5);
    // A tap keeps its point in `from`, the same field a drag starts from and a teleport takes its
    // target from.
    EXPECT_EQ(p.steps[2].from, (Vec2{640, 360}));
    EXPECT_EQ(p.steps[3].to, (Vec2{110, 220}));
    // `seconds` is how long the drag lasts, apart from `time`, which is when it starts: this one
    // starts at 2 and ends at 2.5.
    EXPECT_FLOAT_EQ(p.steps[3].seconds, 0.5f);
    EXPECT_EQ(p.steps[4].text, "out/pic.png");
    EXPECT_EQ(p.steps[4].line, 7);
    EXPECT_EQ(p.steps[5].action, ScriptAction::Stats);
    // The ID stays text and is not looked up while parsing, so a well-formed step can name an item
    // that does not exist; that only shows when the step runs.
    EXPECT_EQ(p.steps[6].text, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(p.steps[6].count, 3);
    EXPECT_EQ(p.steps[7].from, (Vec2{-12.5f, 40}));
    EXPECT_EQ(p.steps[8].hour, 21);
    EXPECT_EQ(p.steps[8].minute, 5);
    EXPECT_EQ(p.steps[9].action, ScriptAction::Quit);
}

TEST(InputScriptTest, StepsRunByTimeThenByLine) {
    const ScriptParse p = ParseInputScript("2 quit\n1 stats\n1 key down W\n", TestKeys);
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.steps.size(), 3u);
    EXPECT_EQ(p.steps[0].line, 2);
    EXPECT_EQ(p.steps[1].line, 3);
    EXPECT_EQ(p.steps[2].line, 1);
}

// One refused script. `line` is the expected 1-based line of the fault and `says` is a fragment
// that the message must contain, so the rest of the wording can change. `name` becomes the test's
// suffix, so it must be unique and made of characters GoogleTest allows in names.
struct BadLine {
    const char* name;
    const char* script;
    int line;
    const char* says;
};

class InputScriptRefusalTest : public ::testing::TestWithParam<BadLine> {};

// Refusal is all or nothing: in "UnknownAction" the good `0 stats` before the bad line is dropped
// too, so a caller can never play half a script.
TEST_P(InputScriptRefusalTest, NamesTheLineAndKeepsNoSteps) {
    const ScriptParse p = ParseInputScript(GetParam().script, TestKeys);
    EXPECT_FALSE(p.ok());
    EXPECT_EQ(p.errorLine, GetParam().line);
    EXPECT_NE(p.error.find(GetParam().says), std::string::npos) << p.error;
    EXPECT_TRUE(p.steps.empty());
}

// Several cases sit right on a limit: 24:00 is one minute past the last time of day, and 0 units
// is one below the least. "nan" needs its own case because common number parsers accept it, and
// NaN compares false with everything, so a check for below zero alone would let it through.
INSTANTIATE_TEST_SUITE_P(
    InputScript, InputScriptRefusalTest,
    ::testing::Values(BadLine{"UnknownAction", "0 stats\n\n1 jump\n", 3,
                              "no action is named \"jump\""},
                      BadLine{"TimeNotANumber", "soon quit\n", 1, "starts with its time"},
                      BadLine{"NegativeTime", "# c\n-1 quit\n", 2, "starts with its time"},
                      BadLine{"NanTime", "nan quit\n", 1, "starts with its time"},
                      BadLine{"TimeAlone", "0 stats\n4\n", 2, "wants an action"},
                      BadLine{"UnknownKey", "0 key down Hyper\n", 1, "no key the game reads"},
                      BadLine{"KeyWithoutDirection", "0 key W\n", 1, "key down|up NAME"},
                      BadLine{"KeySideways", "0 key left W\n", 1, "down or up"},
                      BadLine{"TapOneNumber", "0 tap 5\n", 1, "tap X Y"},
                      BadLine{"TapWords", "0 tap x y\n", 1, "two numbers"},
                      BadLine{"DragBackInTime", "0 drag 0 0 1 1 -2\n", 1, "negative seconds"},
                      BadLine{"ScreenshotNotPng", "0 screenshot a.jpg\n", 1, ".png"},
                      BadLine{"StatsWithArguments", "0 stats now\n", 1, "stats wants no arguments"},
                      BadLine{"GiveNoUnits", "0 give abc 0\n", 1, "from 1"},
                      BadLine{"SpawnWithoutOffset", "0 spawn abc 1\n", 1, "spawn ID DX DY [N]"},
                      BadLine{"SpawnFarBeyondTheWorld", "0 spawn abc 1e9 0\n", 1, "DX and DY"},
                      BadLine{"SpawnNoUnits", "0 spawn abc 1 0 -2\n", 1, "spawn wants a whole"},
                      BadLine{"TimeOutOfTheDay", "0 time 24:00\n", 1, "HH:MM"},
                      BadLine{"TimeWithoutColon", "0 time 1200\n", 1, "HH:MM"},
                      BadLine{"SleepNowhere", "0 sleep Great\n", 1, "VeryBad, Bad, Medium or Good"},
                      BadLine{"NeedUnknown", "0 need mood 5\n", 1, "no need is named \"mood\""},
                      BadLine{"NeedWithoutValue", "0 need thirst\n", 1, "need hunger|thirst"},
                      BadLine{"NeedNotANumber", "0 need thirst lots\n", 1, "a number"},
                      BadLine{"NeedHitPoints", "0 need hp 0\n", 1, "no need is named \"hp\""},

                      BadLine{"DamageWithoutAmount", "0 damage Head\n", 1, "PART|random AMOUNT"},
                      BadLine{"DamageNegative", "0 damage Head -5\n", 1, "hit points from 0"},
                      BadLine{"DamageUnknownWound", "0 damage Head 5 scratch\n", 1,
                              "bruise, light, medium, heavy or deadly"}),
    [](const auto& info) { return std::string(info.param.name); });

// The script's time 0 is the first frame with control, and that frame's own 0.1 s is not counted.
// The press therefore happens in that frame, the key is still held four frames later at 0.4 s, and
// the fifth brings the clock to 0.5 s and releases it.
TEST(ScriptPlayerTest, TheClockStartsWhenThePlayerGainsControl) {
    Input input;
    const ScriptParse p = ParseInputScript("0 key down W\n0.5 key up W\n", TestKeys);
    ScriptPlayer player(p.steps, {});
    // These ten frames add up to 1 s, longer than the whole script. If they counted, the key would
    // already be released by the first frame with control and the checks below would fail.
    for (int i = 0; i < 10; ++i)
        player.AfterFrame(input, 0.1f, false);
    EXPECT_FALSE(input.GetKey(Key::W)) << "nothing runs while the loading cover is up";
    player.AfterFrame(input, 0.1f, true);
    EXPECT_TRUE(input.GetKey(Key::W));
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    // No engine loop runs in this test, so the input frame has to be closed by hand before the
    // next one is played.
    input.EndFrame();
    for (int i = 0; i < 4; ++i)
        player.AfterFrame(input, 0.1f, true);
    EXPECT_TRUE(input.GetKey(Key::W)) << "0.4 s after control";
    player.AfterFrame(input, 0.1f, true);
    EXPECT_FALSE(input.GetKey(Key::W));
    EXPECT_TRUE(player.finished());
}

// Frames of 0.25 s add up exactly in binary, so the steps fall on known frames: the tap begins at
// 0 and lifts at 0.25, the drag begins at 1, is a quarter of the way at 1.25 and lifts at 2.
TEST(ScriptPlayerTest, ATapIsOneFrameDownAndADragMovesTheFingerAcross) {
    Input input;
    const ScriptParse p = ParseInputScript("0 tap 100 50\n1 drag 0 0 100 0 1\n", TestKeys);
    ScriptPlayer player(p.steps, {});
    player.AfterFrame(input, 0.25f, true);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position, (Vec2{100, 50}));
    input.EndFrame();
    // The finger lifts on the very next frame. A tap has no length of its own in the script, so
    // its duration depends on the frame step.
    player.AfterFrame(input, 0.25f, true);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    for (int i = 0; i < 3; ++i) {  // to 1 s: the drag begins
        input.EndFrame();
        player.AfterFrame(input, 0.25f, true);
    }
    // Still a single touch: the lifted tap has left the list, and this one belongs to the drag, at
    // its starting point without any movement yet.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].position, (Vec2{0, 0}));
    input.EndFrame();
    player.AfterFrame(input, 0.25f, true);
    // The position is interpolated over the drag's own duration: 0.25 s of 1 s, from x 0 to 100,
    // gives 25.
    EXPECT_NEAR(input.touches()[0].position.x, 25.0f, 1e-3f);
    // All steps have been started by now, so `finished` has to wait for the running drag as well
    // as for the end of the list.
    EXPECT_FALSE(player.finished()) << "the finger is still down";
    for (int i = 0; i < 3; ++i) {
        input.EndFrame();
        player.AfterFrame(input, 0.25f, true);
    }
    // The clock is at 2 s. The lifting frame still reports the touch, at the exact end point, and
    // the player counts as finished in that same frame.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].position, (Vec2{100, 0}));
    EXPECT_TRUE(player.finished());
}

// All the steps are at time 0, so one AfterFrame with a zero step must run the whole list, in line
// order. Each hook writes its arguments to `calls`, which checks both the order and what was
// passed on.
TEST(ScriptPlayerTest, StepsBeyondTheInputModelGoToTheirHooks) {
    Input input;
    std::vector<std::string> calls;
    ScriptHooks hooks;
    hooks.screenshot = [&](const std::string& path) { calls.push_back("shot " + path); };
    hooks.stats = [&] { calls.push_back("stats"); };
    hooks.quit = [&] { calls.push_back("quit"); };
    hooks.give = [&](const std::string& id, int n) {
        calls.push_back("give " + id + " " + std::to_string(n));
    };
    // Only x is recorded, so the script's second number, 1, does not appear in the expected text.
    hooks.teleport = [&](Vec2 at) { calls.push_back("teleport " + std::to_string(int(at.x))); };
    hooks.setTime = [&](int h, int m) {
        calls.push_back("time " + std::to_string(h) + ":" + std::to_string(m));
    };
    hooks.spawn = [&](const std::string& id, Vec2 at, int n) {
        calls.push_back("spawn " + id + " " + std::to_string(int(at.x)) + "," +
                        std::to_string(int(at.y)) + " " + std::to_string(n));
    };
    hooks.sleep = [&](const std::string& quality) { calls.push_back("sleep " + quality); };
    // The cast to int cuts the fraction off, which is why 12.5 in the script is expected as 12.
    hooks.setNeed = [&](const std::string& need, float value) {
        calls.push_back("need " + need + " " + std::to_string(int(value)));
    };
    // The wound is optional and arrives as an empty string when left out, hence the trailing space
    // in the expected "damage random 12 ".
    hooks.damage = [&](const std::string& part, float amount, const std::string& wound) {
        calls.push_back("damage " + part + " " + std::to_string(int(amount)) + " " + wound);
    };
    const ScriptParse p = ParseInputScript(
        "0 screenshot a.png\n0 stats\n0 give x\n0 teleport 7 1\n0 time 6:30\n"
        "0 spawn y -2 3 4\n0 damage random 12\n0 damage LeftHand 3 deadly\n0 sleep Bad\n"
        "0 need thirst 12.5\n0 quit\n",
        TestKeys);
    ScriptPlayer player(p.steps, hooks);
    player.AfterFrame(input, 0.0f, true);
    // `give x` has no count and arrives as 1, the default number of units.
    EXPECT_EQ(calls, (std::vector<std::string>{"shot a.png", "stats", "give x 1", "teleport 7",
                                               "time 6:30", "spawn y -2,3 4", "damage random 12 ",
                                               "damage LeftHand 3 deadly", "sleep Bad",
                                               "need thirst 12", "quit"}));
}

// ---- A scripted run of the game ----

GameOptions NewGame() {
    // The same options serve StartGameRun and RunScriptHeadless, and their seed equals the one in
    // the engines' configs below. Change them together, or the start and the scripted run would no
    // longer share a seed.
    GameOptions options = CheckoutGameOptions();
    options.seed = 7;
    options.newGame = true;
    options.echoLog = false;
    return options;
}

/// Runs `script` on a started new game; each `stats` step adds the stats line
/// without its timings.
std::vector<nlohmann::json> RunScript(Engine& engine, const std::string& script) {
    std::vector<nlohmann::json> lines;
    const ScriptParse p = ParseInputScript(script, TestKeys);
    // GoogleTest's ASSERT macros need a function returning void, so a bad script is only reported
    // here and the run goes on without steps. Callers therefore check the number of lines before
    // indexing them.
    EXPECT_TRUE(p.ok()) << p.errorLine << ": " << p.error;
    ScriptHooks hooks;
    // The debug hooks are added first, so the `stats` and `quit` set below are the ones that
    // remain.
    AddGameDebugHooks(engine, hooks);
    hooks.stats = [&] {
        const GameFigures figures = CollectGameFigures();
        nlohmann::json line = RunStats({}, &figures);
        // Memory use and generation time differ from run to run even with the same seed, and would
        // break the comparison of whole lines.
        for (const char* timing : {"peak_rss_mb", "worldgen_ms"})
            line.erase(timing);
        lines.push_back(line);
    };
    hooks.quit = [&] { engine.RequestQuit(); };
    ScriptPlayer player(p.steps, hooks);
    RunScriptHeadless(engine, NewGame(), p.steps, player);
    return lines;
}

// Holds one engine with a fixed seed and a quiet log. Tests call Start themselves and must assert
// it, since a game that failed to start leaves nothing for a script to act on.
class ScriptedGameTest : public ::testing::Test {
protected:
    // Unloads while `engine` is still alive, so that the scene's objects do not outlast it or stay
    // behind for the next test.
    void TearDown() override { engine.scenes().UnloadAll(); }
    bool Start() { return StartGameRun(engine, NewGame()) == GameStart::kStarted; }
    // The config is built by a lambda called on the spot, because the engine takes it at
    // construction and a member initializer has no room for statements.
    Engine engine{[] {
        EngineConfig c;
        c.seed = 7;
        c.echoLog = false;
        return c;
    }()};
};

// Plays one script in two separate engines. Time is changed and the player moved between the two
// stats steps, so the comparison covers a world the script has acted on as well as the fresh one.
TEST_F(ScriptedGameTest, TheSameScriptWithTheSameSeedGivesTheSameStats) {
    const std::string script = "0 stats\n1.5 time 18:30\n2 teleport 10 -20\n3 stats\n";
    std::vector<nlohmann::json> first, second;
    {
        ASSERT_TRUE(Start());
        first = RunScript(engine, script);
    }
    // The first world must go before the second starts: the game reaches its controllers through
    // static pointers such as MapController::instance, which both engines would share.
    engine.scenes().UnloadAll();
    Engine again{[] {
        EngineConfig c;
        c.seed = 7;
        c.echoLog = false;
        return c;
    }()};
    ASSERT_EQ(StartGameRun(again, NewGame()), GameStart::kStarted);
    second = RunScript(again, script);
    // TearDown only unloads the fixture's engine, so this local one has to be unloaded here.
    again.scenes().UnloadAll();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first, second);
    // The clock was set to 18:30 at 1.5 s and is read at 3 s, which leaves it well within the same
    // hour.
    EXPECT_EQ(first[1]["hour"], 18);
    EXPECT_EQ(first[1]["player_x"], 10.0);
    EXPECT_EQ(first[1]["player_y"], -20.0);
}

TEST_F(ScriptedGameTest, GiveGoesThroughTheInventoryAndUnknownItemsAreSkipped) {
    ASSERT_TRUE(Start());
    // An item of every starting kit, and an ID no item has.
    const std::vector<nlohmann::json> lines =
        RunScript(engine,
                  "0 stats\n0.1 give 1cfd5247f8fd56c528ada3595a305f8b 2\n"
                  "0.2 give 00000000000000000000000000000000\n0.3 stats\n");
    ASSERT_EQ(lines.size(), 2u);
    // Compares the difference, not a total, so the test does not depend on what the starting kit
    // holds. The rise of exactly 2 also shows that the unknown ID added nothing.
    EXPECT_EQ(lines[1]["carried_units"].get<int>(), lines[0]["carried_units"].get<int>() + 2);
    int unknown = 0;
    // Each comparison adds 0 or 1, so this counts the matching log messages; exactly one means the
    // step was reported once, not on every later frame.
    for (const LogMessage& m : engine.log().Messages())
        unknown +=
            m.text.find("no item has the ID 00000000000000000000000000000000") != std::string::npos;
    EXPECT_EQ(unknown, 1);
}

TEST_F(ScriptedGameTest, ASleepingPlayerRecoversWhileTheClockRunsFast) {
    ASSERT_TRUE(Start());
    // The first two steps share time 0 and run in line order, so the first stats line already
    // shows the tiredness of 400 that the last check starts from.
    const std::vector<nlohmann::json> lines =
        RunScript(engine, "0 need tiredness 400\n0 stats\n0.1 sleep Medium\n4 stats\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["sleeping"], 1);
    // About two seconds asleep: at a 50 times faster clock a minute takes two
    // 0.02-second steps (more than 1/50 s), so 25 minutes a second, 2.1 tiredness each.
    const int minutes = (lines[1]["hour"].get<int>() - lines[0]["hour"].get<int>()) * 60 +
                        lines[1]["minute"].get<int>() - lines[0]["minute"].get<int>();
    // The minutes come from hour and minute alone, so both readings must fall on the same day.
    // From 8:50 to 9:40, for example, it is 60 - 10 = 50.
    EXPECT_GT(minutes, 25);
    // The tolerance is three minutes' worth, 6.3, for minutes at either end that are only partly
    // slept. After 50 minutes about 505 is expected.
    EXPECT_NEAR(lines[1]["tiredness"].get<float>(), 400 + 2.1f * minutes, 2.1f * 3);
}

// Finds the outer door of the house the player starts in, then teleports to points on a line
// through it: outside, close to the door, inside and outside again. player_inside must follow each
// crossing.
TEST_F(ScriptedGameTest, TeleportingThroughTheDoorwayFlipsPlayerInside) {
    ASSERT_TRUE(Start());
    // To control, to find the starting house's way out.
    std::vector<nlohmann::json> start = RunScript(engine, "0 stats\n");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(start[0]["player_inside"], 1);
    MapController* map = MapController::instance;
    ASSERT_NE(map, nullptr);
    Building* house = nullptr;
    // The building whose inside is showing is taken to be the one the player stands in, which the
    // stats line above has just confirmed to exist.
    for (auto& b : map->AllBuildings)
        if (b && b->insideVisible()) house = b.Get();
    ASSERT_NE(house, nullptr);
    const Doors* door = nullptr;
    // The door objects are in the same order as the source's door records, so the index of an
    // outer record also finds its object. With several outer doors the last one is used.
    for (std::size_t i = 0; i < house->source->doors.size(); ++i)
        if (house->source->doors[i].outer) door = house->DoorsToDecreaseVisibility[i].Get();
    ASSERT_NE(door, nullptr);
    const Vec2 at = door->transform().position();
    const Vec2 local = at - house->transform().position();
    const Vec2 half = house->source->size * 0.5f;
    // Picks the direction out of the house. A door whose y offset equals half the height is in the
    // top or bottom wall, otherwise in a side wall. With a size of 10 by 6 and a door at (2, -3),
    // | -3 | - 3 is 0, so `out` is (0, -1).
    const Vec2 out = std::abs(std::abs(local.y) - half.y) < 0.01f
                         ? Vec2{0, local.y > 0 ? 1.f : -1.f}
                         : Vec2{local.x > 0 ? 1.f : -1.f, 0};
    // Gives a script-ready "X Y" at a signed distance from the door: positive is outside, negative
    // inside.
    auto point = [&](float along) {
        const Vec2 p = at + out * along;
        return std::to_string(p.x) + " " + std::to_string(p.y);
    };
    // The half second between the near point and the inner one gives the door frames in which to
    // open. Each stats step also comes half a second after a teleport, so the change has been
    // processed before it is read.
    const std::vector<nlohmann::json> lines =
        RunScript(engine, "0 teleport " + point(1.5f) + "\n0.5 stats\n" + "1 teleport " +
                              point(0.6f) + "\n" +                     // in reach: the door opens
                              "1.5 teleport " + point(-0.5f) + "\n" +  // through it
                              "2 stats\n" + "2.5 teleport " + point(1.5f) + "\n3 stats\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["player_inside"], 0);
    EXPECT_EQ(lines[1]["player_inside"], 1);
    EXPECT_EQ(lines[2]["player_inside"], 0);
}

}  // namespace
}  // namespace dw::test
