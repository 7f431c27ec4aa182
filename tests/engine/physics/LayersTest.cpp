/*
 * Tests the table of layer names and the matrix of which layers collide. Lookups that fail give -1
 * or an empty name, and bad names or indices are checked through the messages they leave in the
 * Log, so each test builds its own Log and Layers.
 */
#include "engine/physics/Layers.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace dw {
namespace {

TEST(LayersTest, NamesAndMasks) {
    Log log;
    Layers layers(log);
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    int walls = layers.NameToLayer("Walls");
    int player = layers.NameToLayer("Player");
    ASSERT_GT(walls, 0);
    EXPECT_EQ(layers.LayerToName(walls), "Walls");
    // Default is layer 0 and gives bit 1u << 0 = 1; the bit for Walls is added to it.
    EXPECT_EQ(layers.GetMask({"Default", "Walls"}).value, 1u | (1u << walls));
    EXPECT_TRUE(layers.GetMask({"Walls", "Player"}).Contains(player));
    EXPECT_TRUE(log.Messages().empty());

    EXPECT_EQ(layers.NameToLayer("Nope"), -1);
    EXPECT_TRUE(log.Contains("Physics layer 'Nope' is not defined"));
    EXPECT_EQ(layers.GetMask({"Walls", "Typo"}),
              LayerMask::FromLayer(walls));  // the unknown one left out
    EXPECT_TRUE(log.Contains("'Typo'"));
    EXPECT_EQ(layers.NameToLayer(""), -1);
    EXPECT_EQ(layers.LayerToName(40), "");
}

TEST(LayersTest, RenamingRefusesClashesAndBadIndices) {
    Log log;
    Layers layers(log);
    layers.SetLayerName(20, "Water");
    EXPECT_EQ(layers.NameToLayer("Water"), 20);
    layers.SetLayerName(21, "Walls");
    EXPECT_TRUE(log.Contains("already layer"));
    // The name belongs to another layer, so the request is dropped and slot 21 stays unnamed.
    EXPECT_EQ(layers.LayerToName(21), "");
    layers.SetLayerName(32, "Beyond");
    EXPECT_TRUE(log.Contains("outside 0..31"));
}

TEST(LayersTest, CollisionMatrixIsSymmetric) {
    Log log;
    Layers layers(log);
    EXPECT_EQ(layers.CollisionMask(5), LayerMask::Everything());
    // Compared only for being different: a changed pair must change the number, by whatever
    // amount.
    auto version = layers.matrixVersion();
    layers.IgnoreLayerCollision(3, 8);
    EXPECT_TRUE(layers.GetIgnoreLayerCollision(3, 8));
    EXPECT_TRUE(layers.GetIgnoreLayerCollision(8, 3));
    EXPECT_FALSE(layers.CollisionMask(8).Contains(3));
    EXPECT_TRUE(layers.CollisionMask(8).Contains(4));
    EXPECT_NE(layers.matrixVersion(), version);
    // Lifted with the layers in the opposite order, which must clear the same pair.
    layers.IgnoreLayerCollision(8, 3, false);
    EXPECT_FALSE(layers.GetIgnoreLayerCollision(3, 8));
    layers.IgnoreLayerCollision(-1, 3);
    EXPECT_TRUE(log.Contains("must be in 0..31"));
}

}  // namespace
}  // namespace dw
