/*
 * Checks how a ContentReader moves JSON values into typed variables and how it words its
 * complaints. A reader is built over one object with an error list and a place, the keys are read
 * through it, and the list is examined after the reader has gone out of scope. That order matters
 * because a key can only be called unknown once no further read can claim it. The refusal cases
 * run the same way through a nested reader, one bad value at a time.
 */
#include "engine/content/ContentReader.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

using content::Json;

TEST(ContentReaderTest, ReadsKindsKeepsDefaultsAndReportsUnreadKeys) {
    Json doc = Json::parse(R"({"on": true, "count": 7, "small": 200, "rate": 2.5,
        "name": "x", "at": [1, 2], "tint": "#ff000080", "tags": ["a"], "typo": 1})");
    ContentErrors errors;
    bool on = false;
    int count = 0, untouched = 42;
    std::uint8_t small = 0;
    float rate = 0;
    std::string name;
    Vec2 at;
    Color32 tint;
    std::vector<std::string> tags;
    {
        ContentReader r(doc, errors, "data/t.json", "item #1");
        // An absent key counts as success and leaves its variable alone, so the whole chain must
        // be true. The chain stops at the first failure, and the keys after it would then go
        // unread.
        EXPECT_TRUE(r.Read("on", on) && r.Read("count", count, 0, 10) && r.Read("small", small) &&
                    r.Read("rate", rate, 0.0f, 10.0f) && r.Read("name", name) && r.Read("at", at) &&
                    r.Read("tint", tint) && r.Read("tags", tags) && r.Read("absent", untouched));
        // Unlike Read, this tells an absent key apart by returning false.
        EXPECT_FALSE(r.ReadPresent("absent", untouched));
    }
    EXPECT_EQ(count, 7);
    EXPECT_EQ(small, 200);
    EXPECT_EQ(untouched, 42);
    // The last two hex digits are alpha: 80 is 128.
    EXPECT_EQ(tint, (Color32{255, 0, 0, 128}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "data/t.json: item #1: typo: unknown key");
}

// The json field is raw text pasted in as the value of "x", and read makes the single call that
// must refuse it.
struct BadValue {
    const char* name;
    const char* json;
    std::function<bool(ContentReader&)> read;
    const char* message;
};

void PrintTo(const BadValue& c, std::ostream* out) {
    *out << c.name << ": " << c.json;
}

class ContentReaderRefusal : public ::testing::TestWithParam<BadValue> {};

TEST_P(ContentReaderRefusal, IsAnErrorAtItsKeyAndLeavesTheDefault) {
    const BadValue& c = GetParam();
    Json doc = Json::parse(std::string(R"({"list": [{"x": )") + c.json + "}]}");
    ContentErrors errors;
    {
        ContentReader top(doc, errors, "f.json", "e");
        // The callback gets a reader for the list element, so the error path has to be built from
        // both levels, as in list[0].x.
        top.ForEach("list",
                    [&](ContentReader& element, std::size_t) { EXPECT_FALSE(c.read(element)); });
    }
    // Exactly one error also means that a refused key is not reported a second time as unknown.
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 is a prefix test, so a path that goes deeper, such as
    // list[0].x[1], passes too.
    EXPECT_EQ(errors[0].keyPath.rfind("list[0].x", 0), 0u) << errors[0].keyPath;
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
}

// The stored lambdas run long after the case table is built, so their targets need static storage.
// The cases share them, and none relies on a starting value.
int i = 0;
unsigned u = 0;
std::uint16_t u16 = 0;
std::uint64_t u64 = 0;
float f = 0;
Color color;
std::vector<std::string> strings;

// Several values would slip through a plain cast: 4294967296 is 2^32 and would become 0 in a
// 32-bit int, and -1 would wrap to the largest unsigned. 3e38 does fit a float, so only the given
// maximum of 1e4 refuses it.
INSTANTIATE_TEST_SUITE_P(
    Values, ContentReaderRefusal,
    ::testing::Values(
        BadValue{"Fraction", "2.5", [](auto& r) { return r.Read("x", i); }, "whole number"},
        BadValue{"BeyondInt", "4294967296", [](auto& r) { return r.Read("x", i); }, "out of range"},
        BadValue{"NegativeUnsigned", "-1", [](auto& r) { return r.Read("x", u); }, "out of range"},
        BadValue{"HugeUnsigned", "18446744073709551615", [](auto& r) { return r.Read("x", u16); },
                 "out of range"},
        BadValue{"BeyondInt64", "18446744073709551615", [](auto& r) { return r.Read("x", u64); },
                 "out of range"},
        BadValue{"BelowMinimum", "-3", [](auto& r) { return r.Read("x", i, 0, 100); },
                 "out of range 0..100"},
        BadValue{"FloatBeyondFloat", "1e300", [](auto& r) { return r.Read("x", f); },
                 "out of range"},
        BadValue{"FloatAboveMaximum", "3e38", [](auto& r) { return r.Read("x", f, 0.0f, 1e4f); },
                 "out of range"},
        BadValue{"BadHexColour", "\"#zzzzzz\"", [](auto& r) { return r.Read("x", color); },
                 "expected a colour"},
        BadValue{"NotAList", "\"a\"", [](auto& r) { return r.Read("x", strings); },
                 "list of strings"},
        BadValue{"ListElement", "[\"a\", 1]", [](auto& r) { return r.Read("x", strings); },
                 "expected a string"}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return info.param.name; });

TEST(ContentReaderTest, PointerStyleNamesKeysAsTheEntryDoes) {
    Json doc = Json::parse(R"({"colr": 1})");
    ContentErrors errors;
    {
        // In pointer style the path stays at the entry and the key is named in the message,
        // followed by the suffix " in Lamp".
        ContentReader r(
            doc, errors,
            ContentPlace{"p.json", "", "/components/2", KeyPathStyle::kPointer, " in Lamp"});
        // Reports the missing key at once, so it comes before the complaint about the unread
        // "colr".
        r.Require("colour");
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "p.json: /components/2: missing key 'colour' in Lamp");
    EXPECT_EQ(errors[1].ToString(), "p.json: /components/2: unknown key 'colr' in Lamp");
}

TEST(ContentReaderTest, EnumNamesAreLookedUp) {
    Json doc = Json::parse(R"({"a": "North", "b": "Nroth"})");
    ContentErrors errors;
    enum class Dir { North } a{}, b{};
    auto parse = [](const std::string& n) -> std::optional<Dir> {
        if (n == "North") return Dir::North;
        return std::nullopt;
    };
    {
        ContentReader r(doc, errors, "f.json");
        EXPECT_TRUE(r.ReadEnum("a", a, parse));
        EXPECT_FALSE(r.ReadEnum("b", b, parse));
    }
    // The failed lookup still counts as reading "b", so no unknown-key error joins this one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "f.json: b: unknown value \"Nroth\"");
}

}  // namespace
}  // namespace dw
