// Which file an atlas page is read from: its uncompressed copy only while the
// copy is as new as the page.
#include "platform/sdl/SdlTextures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace dw {
namespace {

namespace fs = std::filesystem;

class FastCopyTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string Make(const std::string& name) {
        std::ofstream(dir / name) << "x";
        return (dir / name).string();
    }

    fs::path dir = fs::path(testing::TempDir()) / ("dw_fast_copy_" + std::to_string(getpid()));
};

TEST_F(FastCopyTest, ACopyAsNewAsItsPageIsUsed) {
    std::string page = Make("ui.png");
    std::string copy = Make("ui.bmp");
    EXPECT_EQ(FastCopyOf(page), copy);
}

TEST_F(FastCopyTest, ACopyOlderThanItsPageIsNot) {
    std::string page = Make("ui.png");
    std::string copy = Make("ui.bmp");
    fs::last_write_time(copy, fs::last_write_time(page) - std::chrono::seconds(5));
    EXPECT_EQ(FastCopyOf(page), "");
}

TEST_F(FastCopyTest, NoCopyOrNoPngPageMeansNone) {
    EXPECT_EQ(FastCopyOf(Make("roofs.png")), "");
    Make("cover.bmp");
    EXPECT_EQ(FastCopyOf((dir / "cover.jpg").string()), "");
}

}  // namespace
}  // namespace dw
