/*
 * Checks how JSON text becomes a finalised AnimatorController, and how broken text is turned down.
 * Parse feeds a string straight to the parser, while Load reads a file through a
 * FolderContentSource; both pour the collected errors into a Log. One good document, kZombie, is
 * compared part by part with the controller it yields. Two tables of broken documents must each
 * give a null controller and a message naming the spot.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentSource.h"
#include "engine/core/Log.h"
#include "platform/storage/FolderContentSource.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

/// Parses `json` as the file `name`, logging its errors as the game does.
std::shared_ptr<const AnimatorController> Parse(const char* json, const std::string& name,
                                                Log& log) {
    // The parser only collects errors. They reach the log through LogContentErrors, and the tests
    // search the log, so dropping that step would fail the message checks even when parsing
    // behaves.
    ContentErrors errors;
    auto controller = ParseAnimatorController(ContentFile{name, json}, errors);
    LogContentErrors(errors, log);
    return controller;
}

// Reads `path`, relative to `folder`, from disk. The content source is a temporary that lives only
// for the call, and a file that cannot be read ends in null plus a logged error.
std::shared_ptr<const AnimatorController> Load(const std::string& folder, const std::string& path,
                                               Log& log) {
    ContentErrors errors;
    auto controller = LoadAnimatorController(FolderContentSource(folder), path, errors);
    LogContentErrors(errors, log);
    return controller;
}

// Mixes the short and long ways of writing each part: "float" beside {"type", "default"}, and
// listed frames beside frameBase with frameCount. The order of states and transitions matters
// because the test reads them by index. The default state is the second one, so a parser that
// ignored "defaultState" and took the first would be caught.
const char* kZombie = R"({
  "name": "zombie",
  "parameters": {"X": "float", "Y": "float", "IsMoving": {"type": "bool", "default": true},
                 "Die": "trigger", "Kind": {"type": "int", "default": 2}},
  "defaultState": "Walk",
  "facing": ["X", "Y"],
  "states": [
    {"name": "Idle", "frames": ["walk_0"], "fps": 1},
    {"name": "Walk", "frameBase": "walk", "frameCount": 4, "fps": 8, "speed": 1.5},
    {"name": "Dead", "frames": ["dead_0"], "loop": false}
  ],
  "transitions": [
    {"from": "*", "to": "Dead", "conditions": [{"param": "Die"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"param": "IsMoving", "is": false}, {"param": "X", "less": 0.5}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"param": "Kind", "notEquals": 3}], "exitTime": 1}
  ]
})";

TEST(AnimatorControllerJsonTest, ParsesEveryPart) {
    Log log;
    auto c = Parse(kZombie, "zombie.json", log);
    // The pointer is dereferenced from here on, so a failed parse must stop the test. The last log
    // message explains why; the empty check is needed because back() on an empty list is
    // undefined.
    ASSERT_NE(c, nullptr) << (log.Messages().empty() ? "" : log.Messages().back().text);
    EXPECT_TRUE(c->finalized());
    EXPECT_EQ(c->name, "zombie");
    ASSERT_EQ(c->parameters.size(), 5u);
    // The found index goes straight into the vector, so the names looked up here must exist in
    // kZombie.
    const AnimatorParameterDef& moving = c->parameters[c->FindParameter("IsMoving")];
    EXPECT_EQ(moving.type, AnimatorParamType::Bool);
    // Defaults are held as floats whatever the parameter's type: the JSON value true arrives as
    // 1.0.
    EXPECT_EQ(moving.defaultValue, 1.0f);
    EXPECT_EQ(c->parameters[c->FindParameter("Kind")].type, AnimatorParamType::Int);
    EXPECT_EQ(c->parameters[c->FindParameter("Die")].type, AnimatorParamType::Trigger);
    EXPECT_EQ(c->defaultStateIndex(), 1);
    EXPECT_GE(c->facingXIndex(), 0);

    const AnimatorState& walk = c->states[1];
    // frameBase "walk" with frameCount 4 expands to names numbered from zero, walk_0 to walk_3.
    EXPECT_EQ(walk.clip.frames, (std::vector<std::string>{"walk_0", "walk_1", "walk_2", "walk_3"}));
    EXPECT_FLOAT_EQ(walk.clip.fps, 8.0f);
    EXPECT_FLOAT_EQ(walk.speed, 1.5f);
    EXPECT_FALSE(c->states[2].clip.loop);

    ASSERT_EQ(c->transitions.size(), 3u);
    // A "from" of "*" has no state to point at and is stored as -1, which stands for any state.
    EXPECT_EQ(c->transitions[0].fromIndex, -1);
    // A condition that names only its parameter tests that it is set; "is": false turns the same
    // test round into IfNot.
    EXPECT_EQ(c->transitions[0].conditions[0].mode, ConditionMode::If);
    const AnimatorTransition& stop = c->transitions[1];
    EXPECT_EQ(stop.conditions[0].mode, ConditionMode::IfNot);
    EXPECT_EQ(stop.conditions[1].mode, ConditionMode::Less);
    EXPECT_FLOAT_EQ(stop.conditions[1].threshold, 0.5f);
    // Leaving "exitTime" out must clear the flag, not merely leave a time of zero, which is itself
    // within the accepted range.
    EXPECT_FALSE(stop.hasExitTime);
    EXPECT_TRUE(c->transitions[2].hasExitTime);
    EXPECT_EQ(c->transitions[2].conditions[0].mode, ConditionMode::NotEqual);
}

TEST(AnimatorControllerJsonTest, RejectsMistakesWithTheirPath) {
    // Table: a broken document and what the log must name.
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Each row holds one mistake in an otherwise minimal document, so the message can only come
    // from that mistake. The 1e300 rows are valid JSON and fit a double, but a float ends near
    // 3.4e38, so they are reported as a wrong type or as not being a number.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"states": [{"name": "A", "fsp": 8}]})", "/states/0: unknown key 'fsp'"},
        {R"({"states": [{"fps": 8}]})", "/states/0: a state needs a \"name\""},
        {R"({"parameters": {"X": "double"}, "states": [{"name": "A"}]})",
         "/parameters/X: type must be"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
         "to-state 'B'"},
        {R"({"parameters": {"X": "float"}, "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "X", "equals": 1}]}]})",
         "does not suit parameter 'X'"},
        {R"({"parameters": {"K": "int"}, "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "K", "equals": 1.5}]}]})",
         "/transitions/0/conditions/0/equals: expected an integer"},
        {R"({"parameters": {"K": "int"}, "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "K", "equals": 1, "greater": 0}]}]})",
         "a condition has one test"},
        {R"({"states": [{"name": "A", "frames": ["a"], "frameBase": "a", "frameCount": 1}]})",
         "not both"},
        {R"({"states": []})", "it has no states"},
        {R"({"states": [{"name": "A", "fps": 1e300}]})", "/states/0/fps: wrong type"},
        {R"({"parameters": {"X": {"type": "float", "default": 1e300}}, "states": [{"name": "A"}]})",
         "/parameters/X/default: wrong type"},
        {R"({"parameters": {"X": "float"}, "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "X", "less": -1e300}]}]})",
         "/transitions/0/conditions/0/less: expected a number"},
        {R"({"defaultState": "Z", "states": [{"name": "A"}]})", "default state 'Z'"},
    };
    for (const Case& c : cases) {
        // A fresh log for each row keeps an earlier row's message from satisfying this row's
        // search.
        Log log;
        EXPECT_EQ(Parse(c.json, "bad.json", log), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(c.fragment))
            << c.json << "\n-> " << (log.Messages().empty() ? "" : log.Messages().back().text);
        // The file name has to be logged as well, since a path such as /states/0 does not say
        // which document it belongs to.
        EXPECT_TRUE(log.Contains("bad.json")) << c.json;
    }
}

TEST(AnimatorControllerJsonTest, LoadsFromAFile) {
    Log log;
    test::TempFolder folder;
    folder.Write("zombie.json", kZombie);
    EXPECT_NE(Load(folder.path(), "zombie.json", log), nullptr);
    // A missing file is an ordinary failure: null comes back and the log names the file.
    EXPECT_EQ(Load(folder.path(), "missing.json", log), nullptr);
    EXPECT_TRUE(log.Contains("missing.json"));
}

TEST(AnimatorControllerJsonTest, NumbersOutOfTheirRangeAreRefused) {
    // Table: a state or transition with a number no animator can use, and the message.
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Most limits are inclusive ranges quoted in the message: fps 2000 lies above 1000, and
    // frameCount 20000 above 10000. As a count expands into that many frame names, its limit also
    // bounds the size of the list. 1e400 does not even fit a double, so the whole text is refused
    // as invalid JSON, with no path to a field.
    const Case cases[] = {
        {R"({"states": [{"name": "A", "fps": 2000}]})", "/states/0/fps: out of range 0..1000"},
        {R"({"states": [{"name": "A", "fps": -1}]})", "/states/0/fps: out of range"},
        {R"({"states": [{"name": "A", "speed": -2}]})", "/states/0/speed: out of range 0..100"},
        {R"({"states": [{"name": "A", "frameBase": "a", "frameCount": 20000}]})",
         "/states/0/frameCount: number out of range 0..10000"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "exitTime": -1}]})",
         "/transitions/0/exitTime: out of range 0..1000"},
        {R"({"parameters": {"K": "int"}, "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "K", "equals": 99999999}]}]})",
         "/transitions/0/conditions/0/equals: number out of range"},
        {R"({"states": [{"name": "A", "fps": 1e400}]})", "not valid JSON"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [3]}]})",
         "/transitions/0/conditions/0: expected an object"},
    };
    for (const Case& c : cases) {
        Log log;
        EXPECT_EQ(Parse(c.json, "bad.json", log), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(c.fragment))
            << c.json << "\n-> " << (log.Messages().empty() ? "" : log.Messages().back().text);
    }
}

}  // namespace
}  // namespace dw
