// ctest names a case after its gtest name, so a parameterised case needs a name
// generator: without one it is only numbered, and a failure says "/3" rather than
// what failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool EndsInANumber(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash + 1 == name.size()) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(slash) + 1, name.end(),
                       [](unsigned char c) { return std::isdigit(c); });
}

TEST(TestNamesTest, EveryParameterisedCaseIsNamedForWhatItHolds) {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(j);
            if (test.value_param() != nullptr) {
                EXPECT_FALSE(EndsInANumber(test.name())) << suite.name() << "." << test.name();
            }
            if (test.type_param() != nullptr) {
                EXPECT_FALSE(EndsInANumber(suite.name())) << suite.name() << "." << test.name();
            }
        }
    }
}

}  // namespace
