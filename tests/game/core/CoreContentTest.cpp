#include "game/core/CoreContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Log.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

TEST(CoreContentTest, TheShippedContentLoadsCleanly) {
    Log log;
    CoreContent c = LoadCoreContent(DUSTWARD_SOURCE_DIR "/data", log);
    for (const auto& m : log.Messages())
        ADD_FAILURE() << m.text;
    ASSERT_EQ(c.temperatureKeys.size(), 3u);
    EXPECT_EQ(c.temperatureKeys[1].time, 14.0f);
    EXPECT_FALSE(c.audio.dayMusic.empty());
    EXPECT_FALSE(c.audio.nightMusic.empty());
    EXPECT_EQ(c.audio.rainHeavy, "RainSoundHeavy");
    EXPECT_EQ(c.audio.powerCut, "PowerCutSound");
}

class CoreContentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dw_core_content_" + std::to_string(::getpid()));
        fs::create_directories(dir / "tuning");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }
    fs::path dir;
    Log log;
};

TEST_F(CoreContentFiles, ErrorsNameTheFileAndKeyAndKeepTheDefaults) {
    Write("tuning/sun.json", R"({"startIntensity": "bright", "nightVisoinCoef": 0.2})");
    Write("tuning/temperature.json", R"({"initialKeys": [{"hour": 0, "celsius": 5}]})");
    Write("audio.json", R"({"dayMusic": ["A"], "rainLight": 3})");
    Write("tuning/weather.json", "{ not json");
    CoreContent c = LoadCoreContent(dir.string(), log);
    EXPECT_TRUE(log.Contains("sun.json: /nightVisoinCoef: unknown key"));
    EXPECT_TRUE(log.Contains("sun.json: /startIntensity: wrong type"));
    EXPECT_TRUE(
        log.Contains("temperature.json: /initialKeys: the curve needs at least three keys"));
    EXPECT_TRUE(log.Contains("audio.json: /rainLight: wrong type"));
    EXPECT_TRUE(log.Contains("weather.json: not a JSON object"));
    EXPECT_EQ(c.sun.startIntensity, SunTuning{}.startIntensity);
    EXPECT_TRUE(c.temperatureKeys.empty());
    EXPECT_EQ(c.audio.dayMusic, std::vector<std::string>{"A"});
}

TEST_F(CoreContentFiles, NumbersATypeCannotHoldAreWrongTypes) {
    // Each would otherwise be cut or made undefined on the way in.
    Write("tuning/weather.json", R"({"particles": {
        "rain": {"rate": 1e300, "maxParticles": 2.5, "speed": [1, -1e300]},
        "snow": {"maxParticles": 1e12}}})");
    CoreContent c = LoadCoreContent(dir.string(), log);
    for (const char* fragment : {"weather.json: /particles/rain/rate: wrong type",
                                 "weather.json: /particles/rain/maxParticles: wrong type",
                                 "weather.json: /particles/rain/speed: wrong type",
                                 "weather.json: /particles/snow/maxParticles: wrong type"})
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
    const ParticleSettings fresh;
    EXPECT_EQ(c.particles.rain.rate, fresh.rate);
    EXPECT_EQ(c.particles.rain.maxParticles, fresh.maxParticles);
    EXPECT_EQ(c.particles.rain.speed, fresh.speed);
    EXPECT_EQ(c.particles.snow.maxParticles, fresh.maxParticles);
}

TEST_F(CoreContentFiles, AMissingFolderIsLoggedNotThrown) {
    CoreContent c = LoadCoreContent((dir / "nowhere").string(), log);
    EXPECT_TRUE(log.Contains("could not be opened"));
    EXPECT_TRUE(c.temperatureKeys.empty());
}

}  // namespace
}  // namespace dw
