/*
 * Checks how the JSON fields of a prefab entry are turned into C++ values and how mistakes in them
 * are reported. Each reader test parses a small object, builds a LoadContext that says where the
 * entry stands, and lets a ContentReader fill plain variables while errors collect in the context.
 * The reader lives in an inner block because keys nobody asked for can only be known when it ends,
 * so the errors are inspected after that block. The last test needs no reader and checks the error
 * paths of the context directly.
 */
#include "engine/scene/PrefabFields.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

using nlohmann::json;

/// The errors as they are logged.
std::vector<std::string> Texts(const ContentErrors& errors) {
    // Keeps the order of the errors, so tests that compare the whole list also pin the order in
    // which they were reported.
    std::vector<std::string> texts;
    for (const ContentError& e : errors)
        texts.push_back(e.ToString());
    return texts;
}

// Gives each test a fresh error list and a fixed place. File, pointer and type name all show up in
// the messages, so the expected texts depend on these values.
LoadContext Context() {
    return LoadContext{"data/prefabs/t.json",
                       "/components/2",
                       "Lamp",
                       [](std::string_view name) -> std::optional<int> {
                           // Stands in for the layer table: a name gives an index, and nullopt
                           // means the name is not known.
                           if (name == "Zombie") return 8;
                           if (name == "Broken") return 40;  // a bad table must not leak through
                           return std::nullopt;
                       },
                       {}};
}

TEST(PrefabFieldsTest, ReadsEveryKindAndKeepsDefaultsForAbsentKeys) {
    json fields = json::parse(R"({"on": true, "count": -3, "range": 2.5, "label": "porch",
        "offset": [1, -0.5], "tint": "#ff000080", "glow": [0, 0.5, 1], "tags": ["a", "b"],
        "curve": [0, 1.5], "layer": "Zombie", "mask": 3})");
    LoadContext context = Context();
    bool on = false;
    // Starts at a value other than the usual zero, so that an absent key overwriting its default
    // would show.
    int count = 0, layer = 0, mask = 0, untouched = 42;
    float range = 0;
    std::string label;
    Vec2 offset;
    Color tint, glow;
    std::vector<std::string> tags;
    std::vector<float> curve;
    {
        ContentReader r(fields, context.errors, FieldPlace(context));
        // The chain stops at the first false, and fields not reached would then be reported as
        // unknown as well. An absent key returns true: it is not an error and leaves the variable
        // alone.
        EXPECT_TRUE(r.Read("on", on) && r.Read("count", count) && r.Read("range", range) &&
                    r.Read("label", label) && r.Read("offset", offset) && r.Read("tint", tint) &&
                    r.Read("glow", glow) && r.Read("tags", tags) && r.Read("curve", curve) &&
                    ReadLayer(r, "layer", layer, context.layers) &&
                    ReadLayer(r, "mask", mask, context.layers) && r.Read("absent", untouched));
    }
    EXPECT_TRUE(context.ok()) << (context.errors.empty() ? "" : context.errors.front().ToString());
    EXPECT_TRUE(on);
    EXPECT_EQ(count, -3);
    EXPECT_FLOAT_EQ(range, 2.5f);
    EXPECT_EQ(label, "porch");
    EXPECT_EQ(offset, (Vec2{1, -0.5f}));
    // The last two hex digits are the alpha: 80 is 128.
    EXPECT_EQ(tint.ToBytes(), (Color32{255, 0, 0, 128}));
    // Three numbers give the colour, and the alpha is filled in as 1.
    EXPECT_EQ(glow, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(curve, (std::vector<float>{0, 1.5f}));
    EXPECT_EQ(layer, 8);
    // A layer may also be given as a number, which is taken as the index without going through the
    // name table.
    EXPECT_EQ(mask, 3);
    EXPECT_EQ(untouched, 42);
}

TEST(PrefabFieldsTest, MalformedFieldsAreErrorsAtTheirKeyPath) {
    // Table: the field as JSON, how it is read, the message expected.
    struct Case {
        const char* value;
        std::function<bool(ContentReader&)> read;
        const char* message;
    };
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    Vec2 v;
    Color c;
    std::vector<std::string> list;
    // The limits are chosen just past the types: 4294967296 is 2 to the power 32, too big for a
    // 32-bit int, and -1e39 is beyond the largest float, about 3.4e38. A vector with such a number
    // gets the message about its shape instead. The name Broken gives 40, outside 0..31, and is
    // reported like a name that does not exist.
    const Case cases[] = {
        {"2.5", [&](ContentReader& r) { return r.Read("x", i); },
         "expected a whole number, got 2.5"},
        {"\"3\"", [&](ContentReader& r) { return r.Read("x", i); }, "expected a whole number"},
        {"4294967296", [&](ContentReader& r) { return r.Read("x", i); }, "number out of range"},
        {"\"1\"", [&](ContentReader& r) { return r.Read("x", f); },
         "expected a number, got string"},
        {"-1e39", [&](ContentReader& r) { return r.Read("x", f); }, "number out of range"},
        {"[0, 1e300]", [&](ContentReader& r) { return r.Read("x", v); }, "expected [x, y]"},
        {"1", [&](ContentReader& r) { return r.Read("x", b); }, "expected true or false"},
        {"null", [&](ContentReader& r) { return r.Read("x", s); }, "expected a string, got null"},
        {"[1]", [&](ContentReader& r) { return r.Read("x", v); }, "expected [x, y], got [1]"},
        {"[1, \"2\"]", [&](ContentReader& r) { return r.Read("x", v); }, "expected [x, y]"},
        {"\"#ff00\"", [&](ContentReader& r) { return r.Read("x", c); }, "expected a colour"},
        {"[1, 2, 0]", [&](ContentReader& r) { return r.Read("x", c); }, "in 0..1"},
        {"[\"a\", 1]", [&](ContentReader& r) { return r.Read("x", list); },
         "expected a list of strings"},
        {"\"Zombi\"", [&](ContentReader& r) { return ReadLayer(r, "x", i, Context().layers); },
         "unknown layer 'Zombi'"},
        {"\"Broken\"", [&](ContentReader& r) { return ReadLayer(r, "x", i, Context().layers); },
         "unknown layer 'Broken'"},
        {"32", [&](ContentReader& r) { return ReadLayer(r, "x", i, Context().layers); },
         "layer index 32 is not in 0..31"},
    };
    for (const Case& k : cases) {
        // The value is pasted in as raw JSON, which is why the strings in the table carry their
        // own quotes.
        json fields = json::parse(std::string("{\"x\": ") + k.value + "}");
        LoadContext context = Context();
        {
            ContentReader r(fields, context.errors, FieldPlace(context));
            EXPECT_FALSE(k.read(r)) << k.value;
        }
        // Must stop the test on failure, because front() on an empty list is undefined. Exactly
        // one error also means that a malformed field is not reported a second time as unknown.
        ASSERT_EQ(context.errors.size(), 1u) << k.value;
        const std::string e = context.errors.front().ToString();
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(e.rfind("data/prefabs/t.json: /components/2/x: ", 0), 0u) << e;
        EXPECT_NE(e.find(k.message), std::string::npos) << e;
        EXPECT_TRUE(e.ends_with(" in Lamp")) << e;
    }
}

TEST(PrefabFieldsTest, KeysNeverAskedForAreUnknown) {
    json fields = json::parse(R"({"watts": 40, "colr": "#fff", "a/b": 1})");
    LoadContext context = Context();
    int watts = 0;
    {
        ContentReader r(fields, context.errors, FieldPlace(context));
        r.Read("watts", watts);
        // Looking whether a key is there does not count as reading it: colr still turns up among
        // the unknown keys below.
        EXPECT_TRUE(r.Has("colr"));
        EXPECT_FALSE(r.Require("colour"));
    }
    // The missing key comes first because Require reports at once, while unknown keys wait for the
    // end of the reader. Those follow in sorted order, as nlohmann::json keeps object keys sorted,
    // so a/b precedes colr although it was written after it.
    EXPECT_EQ(Texts(context.errors),
              (std::vector<std::string>{
                  "data/prefabs/t.json: /components/2: missing key 'colour' in Lamp",
                  "data/prefabs/t.json: /components/2: unknown key 'a/b' in Lamp",
                  "data/prefabs/t.json: /components/2: unknown key 'colr' in Lamp"}));
}

TEST(PrefabFieldsTest, ErrorsStayAtTheirEntryWhenTheContextMovesOn) {
    json fields = json::parse(R"({"stray": 1})");
    LoadContext context = Context();
    {
        ContentReader r(fields, context.errors, FieldPlace(context));
        // The reader must hold its own copy of the place. If it looked at the context only when it
        // ends, the stray key would be blamed on the nested entry.
        context.pointer = "/children/0";  // a nested entry is read while this reader lives
        context.typeName.clear();
    }
    ASSERT_EQ(context.errors.size(), 1u);
    EXPECT_EQ(context.errors[0].ToString(),
              "data/prefabs/t.json: /components/2: unknown key 'stray' in Lamp");
    // The reader only adds errors and does not put the pointer back, so whoever moves the context
    // on stays in charge of it.
    EXPECT_EQ(context.pointer, "/children/0");
}

TEST(PrefabFieldsTest, ReadAsUsesNlohmannConversions) {
    json fields = json::parse(R"({"map": {"a": 1}, "bad": {"a": "x"}})");
    LoadContext context = Context();
    std::map<std::string, int> good, bad;
    {
        ContentReader r(fields, context.errors, FieldPlace(context));
        EXPECT_TRUE(r.ReadAs("map", good));
        // The string inside the map cannot become an int. The conversion failure has to end as a
        // false result and a logged error, not as an exception that leaves the reader.
        EXPECT_FALSE(r.ReadAs("bad", bad));
    }
    EXPECT_EQ(good.at("a"), 1);
    ASSERT_EQ(context.errors.size(), 1u);
    // Only the place is compared, so the test does not depend on the wording that follows it.
    EXPECT_NE(context.errors[0].ToString().find("/components/2/bad: "), std::string::npos);
}

TEST(LoadContextTest, PointerTokensAreEscaped) {
    // The tilde has to be escaped before the slash. The other way round, the tilde of a fresh ~1
    // would be escaped again and a/b would come out as a~01b.
    EXPECT_EQ(PointerToken("a/b~c"), "a~1b~0c");
    // Pointer and type name are empty, so the messages show the root as a single slash and have no
    // type at the end.
    LoadContext context{"f.json", "", "", {}, {}};
    context.ErrorAt("x/y", "bad");
    context.Error("root");
    EXPECT_EQ(Texts(context.errors),
              (std::vector<std::string>{"f.json: /x~1y: bad", "f.json: /: root"}));
}

}  // namespace
}  // namespace dw
