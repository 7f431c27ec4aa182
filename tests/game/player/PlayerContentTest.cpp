/*
 * Loads the player's content first from the checkout's own folder and then from a temporary one
 * with mistakes in it. Loading returns usable content in both cases and collects the problems in a
 * list, so the tests check the values and the errors side by side.
 */
#include "game/player/PlayerContent.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../support/CheckoutFolders.h"
#include "../../support/SceneFixture.h"
#include "engine/anim/AnimatorController.h"
#include "platform/storage/FolderContentSource.h"

namespace dw::test {
namespace {

TEST(PlayerContentTest, TheCheckoutsContentLoadsWithBothAnimators) {
    ContentErrors errors;
    const FolderContentSource source(CheckoutGameOptions().contentDir);
    PlayerContent content = LoadPlayerContent(source, errors);
    // The first error is printed on failure; the test for empty guards the index.
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].ToString());
    ASSERT_NE(content.bodyAnimator, nullptr);
    EXPECT_GE(content.bodyAnimator->FindParameter("IsMoving"), 0);
    ASSERT_NE(content.clothesAnimator, nullptr);
    EXPECT_FLOAT_EQ(content.needs.endurance.maxValue, 100.0f);
    EXPECT_GT(content.needs.hunger.maxValue, 2100.0f) << "the weight rules read above 2100";
}

TEST(PlayerContentTest, UnknownKeysAndAnUpsideDownRangeAreErrors) {
    TempFolder folder;
    std::filesystem::create_directories(std::filesystem::path(folder.path()) / "tuning");
    // One valid key, one unknown key and one bar whose min lies above its max, so a single load
    // shows how each is treated.
    folder.Write("tuning/player.json",
                 R"({"outfit": "player_red_", "speed": 3,
                     "needs": {"endurance": {"min": 100, "max": 0, "start": 5}}})");
    ContentErrors errors;
    PlayerContent content = LoadPlayerContent(FolderContentSource(folder.path()), errors);
    // Looks for a word anywhere in the error texts, so neither their order nor their exact wording
    // matters.
    auto mentions = [&](const std::string& word) {
        for (const ContentError& e : errors)
            if (e.ToString().find(word) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("speed")) << "an unknown key";
    EXPECT_TRUE(mentions("endurance"));
    EXPECT_TRUE(mentions("player_body.json")) << "the missing animators are reported too";
    // The valid key is still applied although other parts of the same file are wrong.
    EXPECT_EQ(content.outfit, "player_red_");
    EXPECT_FLOAT_EQ(content.needs.endurance.maxValue, 100.0f) << "a bad bar keeps its default";
}

}  // namespace
}  // namespace dw::test
