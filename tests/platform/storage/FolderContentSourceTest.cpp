/*
 * Checks that a content source reads, lists and locates files under its own folder and refuses
 * paths and links that lead out of it. Each test gets a fresh tree in which data is the source's
 * folder and secret.json lies just above it, as the file that must stay out of reach.
 */
#include "platform/storage/FolderContentSource.h"

#include <fstream>

#include <gtest/gtest.h>

namespace dw {
namespace {

namespace fs = std::filesystem;

class FolderContentSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("dw_content_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder is named after the running test, so a run that was cut short may have left
        // one behind; clearing it keeps old files out of the listings.
        fs::remove_all(root_);
        fs::create_directories(root_ / "data" / "items");
        Write(root_ / "data" / "items" / "food.json", "{\"a\": 1}");
        Write(root_ / "data" / "items" / "ammo.json", "[]");
        Write(root_ / "secret.json", "{}");
    }
    void TearDown() override { fs::remove_all(root_); }

    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path root_;
};

TEST_F(FolderContentSourceTest, ReadsAndListsUnderItsFolder) {
    FolderContentSource source(root_ / "data");
    EXPECT_EQ(source.Read("items/food.json"), "{\"a\": 1}");
    // The names come back sorted and without their folder, although food.json was written first.
    EXPECT_EQ(source.List("items", ".json"), (std::vector<std::string>{"ammo.json", "food.json"}));
    EXPECT_EQ(source.Shown("items/food.json"), "data/items/food.json");
    EXPECT_FALSE(source.Read("items/none.json"));
    EXPECT_FALSE(source.List("none", ".json"));
}

TEST_F(FolderContentSourceTest, NeverLeavesItsFolder) {
    // The link's own path lies inside the folder, so only following it to its target reveals that
    // it leads out.
    fs::create_symlink(root_ / "secret.json", root_ / "data" / "items" / "link.json");
    FolderContentSource source(root_ / "data");
    EXPECT_FALSE(source.Read("../secret.json"));
    EXPECT_FALSE(source.Read((root_ / "secret.json").string()));
    EXPECT_FALSE(source.Read("items/link.json"));
}

TEST_F(FolderContentSourceTest, BinaryFilesAreFoundAndLocatedInsideItsFolderOnly) {
    Write(root_ / "data" / "items" / "page.png", "png");
    fs::create_symlink(root_ / "secret.json", root_ / "data" / "items" / "link.png");
    FolderContentSource source(root_ / "data");
    EXPECT_TRUE(source.Exists("items/page.png"));
    EXPECT_EQ(source.Locate("items/page.png"), (root_ / "data" / "items" / "page.png").string());
    EXPECT_FALSE(source.Exists("items/none.png"));
    EXPECT_FALSE(source.Exists("items"));  // a folder is no file
    EXPECT_FALSE(source.Exists("../secret.json"));
    EXPECT_FALSE(source.Exists("items/link.png"));
}

}  // namespace
}  // namespace dw
