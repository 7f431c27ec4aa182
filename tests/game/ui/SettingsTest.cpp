/*
 * Exercises the static Settings functions, which change a live value and the saved record
 * together. The tests change a setting, then look at the record, the engine, the mixer or a key
 * table built afresh from that record. Because the record and the game statics are shared by the
 * whole process, the fixture clears both around each test.
 */
#include "game/ui/Settings.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/player/KeyBindings.h"

namespace dw {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        GameController::saveSettingsData = {};
    }
    void TearDown() override {
        ResetGameStatics();
        GameController::saveSettingsData = {};
    }
    Engine engine;
};

TEST_F(SettingsTest, ReboundKeysSurviveARestartThroughTheRecord) {
    // PickUp moves to Q, then Reload takes Q and hands PickUp its own old key, R. Both rows now
    // differ from their defaults, which accounts for the two stored entries checked below.
    ASSERT_TRUE(Settings::RebindKey("PickUp", "Q"));
    // Taking a key another action holds gives that action the old key.
    ASSERT_TRUE(Settings::RebindKey("Reload", "Q"));
    EXPECT_FALSE(Settings::RebindKey("ToggleMenu", "M"));  // the menu keeps Escape
    EXPECT_FALSE(Settings::RebindKey("Shoot", "K"));       // mouse rows keep their buttons
    // Escape belongs to the menu, and unknown action or key names are turned down as well. A
    // refusal leaves the record as it was.
    EXPECT_FALSE(Settings::RebindKey("PickUp", "Escape"));
    EXPECT_FALSE(Settings::RebindKey("NoSuchAction", "K"));
    EXPECT_FALSE(Settings::RebindKey("PickUp", "NoSuchKey"));

    // A restart: the record is all that is left, and a fresh table reads it.
    const SaveSettingsData stored = GameController::saveSettingsData;
    GameController::saveSettingsData = stored;
    // A new table starts with the default keys, so the swapped ones can only have come from the
    // record. Rows the record does not mention, such as ToggleInventory, keep their default.
    KeyBindings restarted;
    restarted.ApplySaved(GameController::saveSettingsData.KeyBindings);
    EXPECT_EQ(restarted.Row(PlayerAction::Reload).key, Key::Q);
    EXPECT_EQ(restarted.Row(PlayerAction::PickUp).key, Key::R);
    EXPECT_EQ(restarted.Row(PlayerAction::ToggleInventory).key, Key::Tab);
    EXPECT_EQ(restarted.Row(PlayerAction::ToggleMenu).key, Key::Escape);
    // Only what differs from the defaults is stored.
    EXPECT_EQ(stored.KeyBindings.size(), 2u);

    Settings::ResetKeys();
    EXPECT_TRUE(GameController::saveSettingsData.KeyBindings.empty());
}

// A bad entry is skipped by itself and its row keeps the default. Here those are an unknown
// action, an unknown key name, a row bound to the mouse and the menu's fixed key; the valid PickUp
// entry still applies.
TEST_F(SettingsTest, SavedKeysThatNoLongerFitArePassedOver) {
    KeyBindings keys;
    keys.ApplySaved({{"PickUp", "Left Shift"},
                     {"Gone", "K"},
                     {"Reload", "???"},
                     {"Scope", "P"},
                     {"ToggleMenu", "M"}});
    EXPECT_EQ(keys.Row(PlayerAction::PickUp).key, Key::LeftShift);
    EXPECT_EQ(keys.Row(PlayerAction::Reload).key, Key::R);
    EXPECT_TRUE(keys.Row(PlayerAction::Scope).mouse);
    EXPECT_EQ(keys.Row(PlayerAction::ToggleMenu).key, Key::Escape);
}

TEST_F(SettingsTest, TheInterfaceScaleIsKeptInBoundsAndReachesTheCanvases) {
    // Spelling out std::pair once is enough for the compiler to deduce the list's type. The scale
    // is a percentage held within 80 to 150: asking for 40 keeps 80, and the canvases get 0.8.
    for (auto [asked, kept] : {std::pair{125, 125}, {40, 80}, {400, 150}}) {
        Settings::SetUiScale(engine, asked);
        EXPECT_EQ(GameController::saveSettingsData.UiScale, kept);
        EXPECT_FLOAT_EQ(engine.eventSystem().uiScale(), kept / 100.0f);
    }
    // A record read from the file applies its scale.
    GameController::saveSettingsData.UiScale = 90;
    // Writing to the record directly does not reach the engine, as it would through SetUiScale;
    // this call passes the stored value on.
    Settings::ApplyRecordExtras(engine);
    EXPECT_FLOAT_EQ(engine.eventSystem().uiScale(), 0.9f);
}

TEST_F(SettingsTest, FrameRateChoicesAndResetGiveTheRecordsDefaults) {
    // Index 9 gives the same rate as index 3. The rate must arrive both in the statics and in the
    // engine.
    for (auto [index, fps] : {std::pair{0, 30}, {1, 60}, {2, 120}, {3, 999999}, {9, 999999}}) {
        Settings::ChangeTargetFPS(engine, index);
        EXPECT_EQ(GameController::statics.TargetFPS, fps);
        EXPECT_EQ(engine.targetFrameRate(), fps);
    }
    AudioMixer& mixer = engine.audio().mixer();
    // A batch of settings is changed first so that the reset has something to undo. The results
    // are compared with a default-constructed record instead of literals, so the test follows if a
    // default changes.
    Settings::ChangeMusicSound(engine, -35);
    Settings::SetPCInput(true);
    Settings::SetDebugMode(true);
    Settings::SetAutoDoors(false);
    Settings::ChangeFPSCounterVisibility(true);
    Settings::SetUiScale(engine, 140);
    ASSERT_TRUE(Settings::RebindKey("PickUp", "Q"));
    Settings::ResetSettings(engine);
    const SaveSettingsData defaults;
    float music = 0;
    // GetFloat writes through its second argument and returns whether it found the parameter, so
    // the value is compared only after a success.
    ASSERT_TRUE(mixer.GetFloat(Settings::kMusicVolume, music));
    EXPECT_FLOAT_EQ(music, defaults.MusicVolume);
    const GameStatics& live = GameController::statics;
    EXPECT_EQ(live.PCController, defaults.PCInput);
    EXPECT_EQ(live.DebugMode, defaults.DebugMode);
    EXPECT_EQ(live.AutoDoors, defaults.AutoDoors);
    EXPECT_EQ(live.UseFPSCounter, defaults.UseFPSCounter);
    EXPECT_EQ(live.TargetFPS, defaults.TargetFPS);
    EXPECT_EQ(GameController::saveSettingsData.UiScale, defaults.UiScale);
    EXPECT_TRUE(GameController::saveSettingsData.KeyBindings.empty());
}

}  // namespace
}  // namespace dw
