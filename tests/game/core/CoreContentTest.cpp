/*
 * Loads the tuning and audio files, first as shipped and then with errors put in, and checks that
 * each error names its file and that bad values do not get through. The in-memory tests fill a
 * MemoryContentSource through Write, call Load and search the collected errors with Contains. The
 * table at the end drives one parameterised test, which copies the shipped files, swaps one piece
 * of text in one of them and loads the result. Two tests read a folder instead and look at the
 * log.
 */
#include "game/core/CoreContent.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "platform/storage/FolderContentSource.h"
#include "support/ContentErrorsText.h"

namespace dw {
namespace {

using test::Joined;

constexpr const char* kFiles[] = {"tuning/temperature.json", "tuning/sun.json", "tuning/world.json",
                                  "tuning/weather.json", "audio.json"};

// Searches all errors joined into one text, so a test can give just the part of a message it cares
// about.
bool Contains(const ContentErrors& errors, const std::string& fragment) {
    return Joined(errors).find(fragment) != std::string::npos;
}

TEST(CoreContentTest, TheShippedContentLoadsCleanly) {
    Log log;
    CoreContent c = LoadCoreContent(DUSTWARD_SOURCE_DIR "/data", log);
    // Any message at all fails the test, and its text becomes the failure text.
    for (const auto& m : log.Messages())
        ADD_FAILURE() << m.text;
    ASSERT_EQ(c.temperatureKeys.size(), 3u);
    EXPECT_EQ(c.temperatureKeys[1].time, 14.0f);
    EXPECT_FALSE(c.audio.dayMusic.empty());
    EXPECT_FALSE(c.audio.nightMusic.empty());
    EXPECT_EQ(c.audio.rainHeavy, "RainSoundHeavy");
    EXPECT_EQ(c.audio.powerCut, "PowerCutSound");
    EXPECT_EQ(c.metresPerWorldUnit, 3.0f);
    EXPECT_EQ(c.particles.rain.maxParticles, 1200);
    EXPECT_EQ(c.sun.color, *Color::ParseHex("#fff3dc"));
}

// The tuning files in memory: the shipped ones, or only those a test writes.
class CoreContentFiles : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) { source.Add(name, text); }
    void WriteShipped() {
        const FolderContentSource shipped(DUSTWARD_SOURCE_DIR "/data");
        // A shipped file that cannot be read goes in as empty text; if it is the one to be
        // damaged, the search for `from` then fails the test.
        for (const char* file : kFiles)
            Write(file, shipped.Read(file).value_or(""));
    }
    CoreContent Load() { return LoadCoreContent(source, errors); }

    MemoryContentSource source;
    ContentErrors errors;
};

TEST_F(CoreContentFiles, ErrorsNameTheFileAndKeyAndKeepTheDefaults) {
    Write("tuning/sun.json", R"({"startIntensity": "bright", "nightVisoinCoef": 0.2})");
    // One key where three are needed leaves the whole curve empty instead of half filled.
    Write("tuning/temperature.json", R"({"initialKeys": [{"hour": 0, "celsius": 5}]})");
    // One bad entry does not cost the file its good ones: rainLight is refused while dayMusic
    // keeps "A".
    Write("audio.json", R"({"dayMusic": ["A"], "rainLight": 3})");
    Write("tuning/weather.json", "{ not json");
    CoreContent c = Load();
    const std::string all = Joined(errors);
    EXPECT_TRUE(Contains(errors, "data/tuning/sun.json: nightVisoinCoef: unknown key")) << all;
    EXPECT_TRUE(Contains(errors, "data/tuning/sun.json: startIntensity: expected a number")) << all;
    EXPECT_TRUE(Contains(errors, "temperature.json: initialKeys: the curve needs three keys"))
        << all;
    EXPECT_TRUE(Contains(errors, "audio.json: rainLight: expected a string")) << all;
    EXPECT_TRUE(Contains(errors, "weather.json: not valid JSON at line 1")) << all;
    EXPECT_TRUE(Contains(errors, "data/tuning/world.json: cannot be read")) << all;
    EXPECT_EQ(c.sun.startIntensity, SunTuning{}.startIntensity);
    EXPECT_TRUE(c.temperatureKeys.empty());
    EXPECT_EQ(c.audio.dayMusic, std::vector<std::string>{"A"});
}

TEST_F(CoreContentFiles, NumbersATypeCannotHoldAreWrongTypes) {
    // Each would otherwise be cut or made undefined on the way in.
    Write("tuning/weather.json", R"({"particles": {
        "rain": {"rate": 1e300, "maxParticles": 2.5, "speed": [1, -1e300]},
        "snow": {"maxParticles": 1e12}}})");
    // 1e300 is beyond a float, 2.5 is not whole and 1e12 is beyond a 32-bit int. In `speed` the 1
    // alone would fit, but the pair is refused as a unit, so both ends keep their default.
    CoreContent c = Load();
    for (const char* fragment : {"weather.json: particles.rain.rate: number out of range",
                                 "weather.json: particles.rain.maxParticles: expected a whole",
                                 "weather.json: particles.rain.speed: expected [x, y]",
                                 "weather.json: particles.snow.maxParticles: expected a whole"})
        EXPECT_TRUE(Contains(errors, fragment)) << fragment << "\n" << Joined(errors);
    const ParticleSettings fresh;
    EXPECT_EQ(c.particles.rain.rate, fresh.rate);
    EXPECT_EQ(c.particles.rain.maxParticles, fresh.maxParticles);
    EXPECT_EQ(c.particles.rain.speed, fresh.speed);
    EXPECT_EQ(c.particles.snow.maxParticles, fresh.maxParticles);
}

TEST_F(CoreContentFiles, AMissingFolderIsLoggedNotThrown) {
    Log log;
    // This overload sends errors to the log rather than to a list.
    CoreContent c = LoadCoreContent(DUSTWARD_SOURCE_DIR "/data/nowhere", log);
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_TRUE(c.temperatureKeys.empty());
}

// One damaged value of an otherwise shipped tuning folder: refused where it is.
struct DamagedTuning {
    const char* name;
    const char* file;
    // Must match the shipped text exactly. Only the first occurrence is replaced, so a short text
    // such as "3" relies on nothing earlier in the file containing it.
    const char* from;  // text of the shipped file, replaced by `to`
    const char* to;
    const char* located;  // "file: key path" expected in the error
};

// GoogleTest finds this by its name and argument type and prints the row's name for the parameter
// instead of its raw bytes.
void PrintTo(const DamagedTuning& c, std::ostream* os) {
    *os << c.name;
}

class DamagedTuningTest : public CoreContentFiles,
                          public ::testing::WithParamInterface<DamagedTuning> {};

TEST_P(DamagedTuningTest, IsAnErrorAtItsFileAndKey) {
    const DamagedTuning& c = GetParam();
    WriteShipped();
    std::string text = *source.Read(c.file);
    const std::size_t at = text.find(c.from);
    // If the shipped file has changed and no longer holds the text, the row fails here instead of
    // loading an undamaged file.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    // Writing under the same name has to replace the shipped text, so that Load sees the damaged
    // copy.
    Write(c.file, text);
    const CoreContent damaged = Load();
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(Contains(errors, c.located)) << Joined(errors);
    // Nothing out of range gets through to the game.
    EXPECT_GT(damaged.metresPerWorldUnit, 0.0f);
    // These bounds are checked for each row, whichever value was damaged, so a refused value must
    // leave something usable behind.
    for (const ParticleSettings* p : {&damaged.particles.rain, &damaged.particles.snow})
        EXPECT_LE(p->maxParticles, 20000);
    EXPECT_LE(damaged.particles.rain.rate, 20000.0f);
    EXPECT_GT(damaged.particles.rain.lifetime.x, 0.0f);
    EXPECT_GT(damaged.particles.rain.size.x, 0.0f);
}

// Some values fit their type and must be caught by a range check: 2147483647 is a valid 32-bit int
// and 3e38 is below the float limit of about 3.4e38, yet both are refused. 1e400 fits no double,
// and its row expects just the file name. The duplicate key row turns 3 into 3 followed by the
// same key with 2, which must be an error rather than a silent choice of one.
const DamagedTuning kDamagedTuning[] = {
    {"MisspeltSunKey", "tuning/sun.json", "\"nightVisionCoef\"", "\"nightVisoinCoef\"",
     "data/tuning/sun.json: nightVisoinCoef: unknown key"},
    {"GarbageColour", "tuning/sun.json", "\"#fff3dc\"", "\"#zzzzzz\"",
     "data/tuning/sun.json: color: expected a colour"},
    {"NightFloorAboveOne", "tuning/sun.json", "0.22", "1.5",
     "sun.json: nightVisionCoef: number out of range"},
    {"ZeroMetresPerUnit", "tuning/world.json", "3", "0",
     "world.json: metresPerWorldUnit: number out of range"},
    {"NegativeMetresPerUnit", "tuning/world.json", "3", "-1",
     "world.json: metresPerWorldUnit: number out of range"},
    {"NumberBeyondADouble", "tuning/world.json", "3", "1e400", "data/tuning/world.json"},
    {"DuplicateKey", "tuning/world.json", "3", "3, \"metresPerWorldUnit\": 2",
     "world.json: metresPerWorldUnit: duplicate key"},
    {"HugeParticleCount", "tuning/weather.json", "\"maxParticles\": 1200",
     "\"maxParticles\": 2147483647", "weather.json: particles.rain.maxParticles: number out of"},
    {"HugeEmissionRate", "tuning/weather.json", "\"rate\": 700", "\"rate\": 3e38",
     "weather.json: particles.rain.rate: number out of range"},
    {"NegativeRate", "tuning/weather.json", "\"rate\": 700", "\"rate\": -1",
     "weather.json: particles.rain.rate: number out of range"},
    {"ZeroLifetime", "tuning/weather.json", "[0.4, 0.6]", "[0, 0.6]",
     "weather.json: particles.rain.lifetime: both ends must lie in"},
    {"ReversedLifetime", "tuning/weather.json", "[0.4, 0.6]", "[0.6, 0.4]",
     "weather.json: particles.rain.lifetime: the first end must not exceed"},
    {"NegativeSize", "tuning/weather.json", "[0.06, 0.08]", "[-0.06, 0.08]",
     "weather.json: particles.rain.size: both ends must lie in"},
    {"FadeBeyondHalfTheLife", "tuning/weather.json", "\"fadeShare\": 0.15", "\"fadeShare\": 0.8",
     "weather.json: particles.rain.fadeShare: number out of range"},
    {"UnknownParticleSystem", "tuning/weather.json",
     "\"mist\":", "\"fog\":", "weather.json: particles.fog: unknown key"},
    {"MidnightKeyMoved", "tuning/temperature.json", "{\"hour\": 0,", "{\"hour\": 3,",
     "temperature.json: initialKeys[0].hour: key 0 is at hour 0"},
    {"ImpossibleCelsius", "tuning/temperature.json", "\"celsius\": 30", "\"celsius\": 300",
     "temperature.json: initialKeys[1].celsius: number out of range"},
    {"EmptyClipName", "audio.json", "\"PowerCutSound\"", "\"\"",
     "audio.json: powerCut: a clip name must not be empty"},
    {"ClipListOfNumbers", "audio.json", "[\"music_day_0\"]", "[7]",
     "audio.json: dayMusic[0]: expected a string"},
};

// Row names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(CoreContent, DamagedTuningTest, ::testing::ValuesIn(kDamagedTuning),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dw
