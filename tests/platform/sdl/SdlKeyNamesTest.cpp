// Script key names: SDL's names in any case, `_` for a space, only keys the game reads.
#include "platform/sdl/SdlKeyNames.h"

#include <gtest/gtest.h>

#include <string>

namespace dw {
namespace {

struct NameCase {
    const char* name;
    Key key;
};

class SdlKeyNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SdlKeyNamesTest, MapsToTheGamesKey) {
    EXPECT_EQ(KeyFromSdlName(GetParam().name), GetParam().key) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Script, SdlKeyNamesTest,
    ::testing::Values(NameCase{"W", Key::W}, NameCase{"w", Key::W}, NameCase{"Tab", Key::Tab},
                      NameCase{"ESCAPE", Key::Escape}, NameCase{"Left_Shift", Key::LeftShift},
                      NameCase{"left_ctrl", Key::LeftControl}, NameCase{"Space", Key::Space},
                      NameCase{"Return", Key::Return}, NameCase{"F5", Key::F5},
                      NameCase{"7", Key::Alpha7}, NameCase{"Up", Key::Up},
                      // SDL knows it, the game reads no such key.
                      NameCase{"Home", Key::Unknown}, NameCase{"Nonsense", Key::Unknown},
                      NameCase{"", Key::Unknown}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return "Name_" + (n.empty() ? std::string("empty") : n) + "_" + std::to_string(info.index);
    });

}  // namespace
}  // namespace dw
