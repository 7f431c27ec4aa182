#include "engine/audio/AudioClipBank.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

TEST(AudioClipBankTest, LoadsManifestsAndResolvesFiles) {
    Log log;
    AudioClipBank bank(log);
    test::TempFolder folder;
    std::string sounds = folder.Write("sounds.json", R"({
        "RainSoundLight": {"file": "rain_light.wav", "length": 8.0},
        "ZombieHit": {"file": "zombie_hit.wav", "length": 0.35}})");
    std::string music =
        folder.Write("music.json", R"({"day_theme": {"file": "day.wav", "length": 96.5}})");
    EXPECT_EQ(bank.LoadManifest(sounds), 2);
    EXPECT_EQ(bank.LoadManifest(music), 1);
    const AudioClip* rain = bank.Find("RainSoundLight");
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->path, folder.path() + "/rain_light.wav");
    EXPECT_FLOAT_EQ(rain->length, 8.0f);
    EXPECT_FLOAT_EQ(bank.Find("day_theme")->length, 96.5f);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(AudioClipBankTest, BadEntriesAndUnknownNamesAreLogged) {
    Log log;
    AudioClipBank bank(log);
    test::TempFolder folder;
    std::string path = folder.Write("sounds.json", R"({
        "ok": {"file": "ok.wav", "length": 1},
        "nofile": {"length": 1},
        "badlength": {"file": "b.wav", "length": "long"},
        "extra": {"file": "e.wav", "length": 1, "volume": 0.5}})");
    EXPECT_EQ(bank.LoadManifest(path), 2);
    EXPECT_EQ(bank.TryFind("nofile"), nullptr);
    EXPECT_EQ(bank.TryFind("badlength"), nullptr);
    EXPECT_NE(bank.TryFind("extra"), nullptr);
    for (const char* fragment : {"'nofile'", "'badlength'", "unknown key 'volume'"})
        EXPECT_TRUE(log.Contains(fragment)) << fragment;

    log.Clear();
    EXPECT_EQ(bank.Find("CarWork"), nullptr);
    EXPECT_EQ(bank.Find("CarWork"), nullptr);
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(bank.LoadManifest(folder.path() + "/none.json"), 0);
    EXPECT_TRUE(log.Contains("none.json"));
}

TEST(AudioClipBankTest, ALengthBeyondAFloatIsTheWrongType) {
    Log log;
    AudioClipBank bank(log);
    test::TempFolder folder;
    std::string path =
        folder.Write("sounds.json", R"({"huge": {"file": "h.wav", "length": 1e300}})");
    EXPECT_EQ(bank.LoadManifest(path), 0);
    EXPECT_TRUE(log.Contains("'huge': \"length\" has the wrong type"));
}

TEST(AudioClipBankTest, AFileOutsideTheManifestsFolderIsRefused) {
    Log log;
    AudioClipBank bank(log);
    test::TempFolder folder;
    std::string path = folder.Write("sounds.json", R"({
        "up": {"file": "../up.wav", "length": 1},
        "deep": {"file": "sub/../../deep.wav", "length": 1},
        "absolute": {"file": "/tmp/absolute.wav", "length": 1},
        "nested": {"file": "sub/nested.wav", "length": 1}})");
    EXPECT_EQ(bank.LoadManifest(path), 1);
    for (const char* name : {"up", "deep", "absolute"}) {
        EXPECT_EQ(bank.TryFind(name), nullptr) << name;
        EXPECT_TRUE(log.Contains(std::string("'") + name + "'")) << name;
    }
    ASSERT_NE(bank.TryFind("nested"), nullptr);
    EXPECT_EQ(bank.TryFind("nested")->path, folder.path() + "/sub/nested.wav");
}

}  // namespace
}  // namespace dw
