#include "platform/folders/GameFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/SceneFixture.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// An installed layout under a temporary prefix: P/bin (the executable's folder)
// and P/share/dustward/data, plus whatever a case adds.
class GameFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(bin);
        fs::create_directories(share / "data" / "items");
    }
    FolderSearch Content(std::string given = {}) const {
        return {"content", "--content", std::move(given), "items",
                InstalledCandidates(bin, "data")};
    }

    test::TempFolder prefix;
    fs::path bin = fs::path(prefix.path()) / "bin";
    fs::path share = fs::path(prefix.path()) / "share" / "dustward";
};

TEST_F(GameFoldersTest, TheShareFolderIsFoundFromTheExecutablesFolder) {
    EXPECT_EQ(InstalledCandidates("/opt/game/bin/", "assets"),
              (std::vector<fs::path>{"/opt/game/bin/assets", "/opt/game/share/dustward/assets"}));
    EXPECT_TRUE(InstalledCandidates("", "data").empty());
    FolderFound found = FindFolder(Content());
    ASSERT_TRUE(found) << found.error;
    EXPECT_TRUE(fs::equivalent(found.folder, share / "data"));
}

// A build tree (or an unpacked archive) keeps its folders beside the executable,
// and that copy wins over an installed one.
TEST_F(GameFoldersTest, AFolderBesideTheExecutableComesFirst) {
    fs::create_directories(bin / "data" / "items");
    FolderFound found = FindFolder(Content());
    ASSERT_TRUE(found) << found.error;
    EXPECT_TRUE(fs::equivalent(found.folder, bin / "data"));
}

TEST_F(GameFoldersTest, AFolderWithoutTheMarkerIsPassedOver) {
    fs::create_directories(bin / "data" / "saves");
    FolderFound found = FindFolder(Content());
    ASSERT_TRUE(found) << found.error;
    EXPECT_TRUE(fs::equivalent(found.folder, share / "data"));
}

TEST_F(GameFoldersTest, NothingFoundNamesEveryPlaceItLooked) {
    fs::remove_all(share);
    FolderFound found = FindFolder(Content());
    EXPECT_FALSE(found);
    EXPECT_TRUE(found.folder.empty());
    EXPECT_NE(found.error.find((bin / "data").string()), std::string::npos) << found.error;
    EXPECT_NE(found.error.find((share / "data").string()), std::string::npos) << found.error;
    EXPECT_NE(found.error.find("--content DIR"), std::string::npos) << found.error;
    EXPECT_EQ(found.error.find('\n'), std::string::npos);
}

// A named folder is used as it is or refused: never a quiet fall back to the
// installed copy, which would run other content than the one asked for.
TEST_F(GameFoldersTest, ANamedFolderIsUsedOrRefusedNeverReplaced) {
    fs::create_directories(fs::path(prefix.path()) / "mine" / "items");
    fs::create_directories(fs::path(prefix.path()) / "empty");
    const std::string file = prefix.Write("a_file", "x");
    struct Case {
        std::string given;
        std::string error;  // empty: accepted
    };
    for (const Case& c :
         {Case{prefix.path() + "/mine", ""}, Case{prefix.path() + "/missing", "no such folder"},
          Case{file, "not a folder"}, Case{prefix.path() + "/empty", "holds no items/ folder"}}) {
        SCOPED_TRACE(c.given);
        FolderFound found = FindFolder(Content(c.given));
        if (c.error.empty()) {
            EXPECT_TRUE(found) << found.error;
            EXPECT_EQ(found.folder, c.given);
            continue;
        }
        EXPECT_FALSE(found);
        EXPECT_TRUE(found.folder.empty());
        EXPECT_EQ(found.error.rfind("--content " + c.given + ": ", 0), 0u) << found.error;
        EXPECT_NE(found.error.find(c.error), std::string::npos) << found.error;
    }
}

}  // namespace
}  // namespace dw
