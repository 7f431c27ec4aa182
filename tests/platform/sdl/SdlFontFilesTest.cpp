#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/SdlFonts.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// An installed game carries its fonts in assets/fonts; each missing one falls
// back to the system's copy on its own.
TEST(SdlFontFilesTest, FontsBesideTheAssetsComeBeforeTheSystemsCopy) {
    test::TempFolder assets;
    fs::create_directories(fs::path(assets.path()) / "fonts");
    const std::string regular = assets.Write("fonts/DejaVuSans.ttf", "font bytes");
    SdlFontFiles files = SdlFonts::FindFontFiles(assets.path());
    EXPECT_EQ(files.regular, regular);
    EXPECT_EQ(files.bold, SdlFonts::kBoldPath);

    for (const std::string& none : {std::string(), assets.path() + "/missing"}) {
        SdlFontFiles system = SdlFonts::FindFontFiles(none);
        EXPECT_EQ(system.regular, SdlFonts::kRegularPath) << none;
        EXPECT_EQ(system.bold, SdlFonts::kBoldPath) << none;
    }
}

}  // namespace
}  // namespace dw
