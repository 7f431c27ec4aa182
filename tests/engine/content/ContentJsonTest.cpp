/*
 * Feeds JSON text to the content parser and checks which faults it records, at which key path, and
 * whether a document still comes back. The parameterised cases each expect exactly one fault,
 * while the plain tests cover input that must give none. Parsing reports through the error list
 * and an empty optional, so no test expects an exception.
 */
#include "engine/content/ContentJson.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

// The parses flag is separate from the error: a duplicate key is reported and still yields a
// document, while the other faults here yield none. The message is only a fragment to look for.
struct ParseCase {
    const char* name;
    std::string text;
    bool parses;
    const char* keyPath;
    const char* message;
};

// Googletest finds this by argument-dependent lookup and shows the case name instead of the raw
// bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class ContentJsonTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ContentJsonTest, FaultsAreLocatedAndNeverThrow) {
    const ParseCase& c = GetParam();
    ContentErrors errors;
    std::optional<content::Json> doc = content::Parse(c.text, "data/t.json", errors);
    EXPECT_EQ(doc.has_value(), c.parses);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "data/t.json");
    EXPECT_EQ(errors[0].keyPath, c.keyPath);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
}

// Builds arrays inside each other, so Nested(2) is "[[]]" and the depth equals the number of
// levels.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// In TooDeep the object is level 1 and the array at "a" is level 2, so the array behind 31 index
// steps is level 33, the first beyond the limit. In Syntax the stray 2 is the sixth character of
// the second line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentJsonTest,
    ::testing::Values(
        ParseCase{"Syntax", "{\"a\": 1,\n \"b\" 2}", false, "", "line 2, column 6"},
        ParseCase{"NumberBeyondADouble", R"({"items": [{"Weight": 1e400}]})", false,
                  "items[0].Weight", "number overflow"},
        ParseCase{"DuplicateKey", R"({"a": 1, "b": {"c": [1, {"d": 1, "d": 2}]}})", true,
                  "b.c[1].d", "duplicate key"},
        ParseCase{"DuplicateTopKey", R"({"a": 1, "a": 2})", true, "a", "duplicate key"},
        ParseCase{
            "TooDeep", "{\"a\": " + Nested(100000) + "}", false,
            "a[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
            "[0][0][0][0]",
            "nested deeper than 32 levels"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(ContentJsonTest, SameKeysInSiblingObjectsAreNotDuplicates) {
    ContentErrors errors;
    auto doc = content::Parse(R"([{"a": 1, "b": [1, 2]}, {"a": 2, "b": {"a": 3}}])", "t", errors);
    ASSERT_TRUE(doc);
    // The streamed part is evaluated only when the check fails, so errors[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(errors.empty()) << errors[0].ToString();
    EXPECT_EQ((*doc)[1]["b"]["a"], 3);
}

TEST(ContentJsonTest, NestingUpToTheLimitParses) {
    ContentErrors errors;
    // The limit itself is allowed; only one level more is refused.
    EXPECT_TRUE(content::Parse(Nested(content::kMaxNesting), "t", errors));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace dw
