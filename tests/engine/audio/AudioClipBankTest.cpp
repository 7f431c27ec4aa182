/*
 * Checks how sound manifests fill an AudioClipBank and which entries are refused. LoadManifest
 * reads a JSON object of clip names, adds the entries it accepts, returns how many it added and
 * appends its complaints to a list of errors. Some tests work on a real temporary folder, through
 * Load and the log; others use a MemoryContentSource and look at the errors directly. Clips are
 * then looked up by name, with lengths in seconds.
 */
#include "engine/audio/AudioClipBank.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentSource.h"
#include "engine/core/Log.h"
#include "platform/storage/FolderContentSource.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

/// Loads the manifest at `path` (in the folder of `folder`) and logs its errors
/// as the game does.
int Load(AudioClipBank& bank, const test::TempFolder& folder, const std::string& path, Log& log) {
    // The source is rooted at the folder and takes paths inside it, so the full path that Write
    // returned is made relative first; generic_string keeps forward slashes.
    FolderContentSource assets(folder.path());
    ContentErrors errors;
    const int added = bank.LoadManifest(
        assets, std::filesystem::path(path).lexically_relative(folder.path()).generic_string(),
        errors);
    LogContentErrors(errors, log);
    return added;
}

/// Sound files the manifests name (their samples are the backend's).
void WriteSounds(const test::TempFolder& folder, std::initializer_list<const char*> names) {
    // Four bytes are enough content: a manifest needs its files to exist, but loading it does not
    // check that they hold playable sound.
    for (const char* name : names)
        folder.Write(name, "RIFF");
}

TEST(AudioClipBankTest, LoadsManifestsAndResolvesFiles) {
    Log log;
    AudioClipBank bank(log);
    test::TempFolder folder;
    std::string sounds = folder.Write("sounds.json", R"({
        "RainSoundLight": {"file": "rain_light.wav", "length": 8.0},
        "ZombieHit": {"file": "zombie_hit.wav", "length": 0.35}})");
    std::string music =
        folder.Write("music.json", R"({"day_theme": {"file": "day.wav", "length": 96.5}})");
    WriteSounds(folder, {"rain_light.wav", "zombie_hit.wav", "day.wav"});
    // The result counts the clips this call added, not the bank's total, so the second manifest
    // gives 1 and not 3.
    EXPECT_EQ(Load(bank, folder, sounds, log), 2);
    EXPECT_EQ(Load(bank, folder, music, log), 1);
    const AudioClip* rain = bank.Find("RainSoundLight");
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->path, folder.path() + "/rain_light.wav");
    EXPECT_FLOAT_EQ(rain->length, 8.0f);
    EXPECT_FLOAT_EQ(bank.Find("day_theme")->length, 96.5f);
    // An empty log also shows that looking up known names reports nothing.
    EXPECT_TRUE(log.Messages().empty());
}

TEST(AudioClipBankTest, BadEntriesAndUnknownNamesAreLogged) {
    Log log;
    AudioClipBank bank(log);
    test::TempFolder folder;
    // Bad entries are judged one at a time, so "ok" still loads beside them. "nofile" and
    // "badlength" are dropped, but "extra" is kept and its unknown key is only reported, which
    // makes two clips.
    std::string path = folder.Write("sounds.json", R"({
        "ok": {"file": "ok.wav", "length": 1},
        "nofile": {"length": 1},
        "badlength": {"file": "b.wav", "length": "long"},
        "extra": {"file": "e.wav", "length": 1, "volume": 0.5}})");
    WriteSounds(folder, {"ok.wav", "b.wav", "e.wav"});
    EXPECT_EQ(Load(bank, folder, path, log), 2);
    EXPECT_EQ(bank.TryFind("nofile"), nullptr);
    EXPECT_EQ(bank.TryFind("badlength"), nullptr);
    EXPECT_NE(bank.TryFind("extra"), nullptr);
    for (const char* fragment : {"'nofile'", "'badlength'", "unknown key 'volume'"})
        EXPECT_TRUE(log.Contains(fragment)) << fragment;

    // Cleared so that the count below covers the lookups alone. Find reports an unknown name the
    // first time and stays quiet on the second.
    log.Clear();
    EXPECT_EQ(bank.Find("CarWork"), nullptr);
    EXPECT_EQ(bank.Find("CarWork"), nullptr);
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(Load(bank, folder, folder.path() + "/none.json", log), 0);
    EXPECT_TRUE(log.Contains("none.json"));
}

// 1e300 is valid JSON and fits a double, but not a float, which ends near 3.4e38. It is therefore
// reported as a type error, before the 0..3600 range comes into it.
TEST(AudioClipBankTest, ALengthBeyondAFloatIsTheWrongType) {
    Log log;
    AudioClipBank bank(log);
    test::TempFolder folder;
    std::string path =
        folder.Write("sounds.json", R"({"huge": {"file": "h.wav", "length": 1e300}})");
    WriteSounds(folder, {"h.wav"});
    EXPECT_EQ(Load(bank, folder, path, log), 0);
    EXPECT_TRUE(log.Contains("'huge': \"length\" has the wrong type"));
}

TEST(AudioClipBankTest, AFileOutsideTheManifestsFolderIsRefused) {
    Log log;
    AudioClipBank bank(log);
    test::TempFolder folder;
    // "deep" starts inside the folder and then climbs two levels, so looking only at how a path
    // begins would miss it. A subfolder by itself is fine, as "nested" shows.
    std::string path = folder.Write("sounds.json", R"({
        "up": {"file": "../up.wav", "length": 1},
        "deep": {"file": "sub/../../deep.wav", "length": 1},
        "absolute": {"file": "/tmp/absolute.wav", "length": 1},
        "nested": {"file": "sub/nested.wav", "length": 1}})");
    std::filesystem::create_directories(folder.path() + "/sub");
    WriteSounds(folder, {"sub/nested.wav"});
    EXPECT_EQ(Load(bank, folder, path, log), 1);
    for (const char* name : {"up", "deep", "absolute"}) {
        EXPECT_EQ(bank.TryFind(name), nullptr) << name;
        EXPECT_TRUE(log.Contains(std::string("'") + name + "'")) << name;
    }
    ASSERT_NE(bank.TryFind("nested"), nullptr);
    // The stored path is the manifest's folder joined with the file name as written.
    EXPECT_EQ(bank.TryFind("nested")->path, folder.path() + "/sub/nested.wav");
}

// One faulty manifest entry: `name` becomes the test's suffix, `entry` is the JSON value given to
// clip "c", and `message` is text the error must contain.
struct BrokenClip {
    const char* name;
    const char* entry;
    const char* message;
};

// Empty because it only ties the parameter type to the tests below.
class ClipManifestRefusal : public ::testing::TestWithParam<BrokenClip> {};

TEST_P(ClipManifestRefusal, IsALocatedErrorAndTheClipIsNotAdded) {
    const BrokenClip& c = GetParam();
    MemoryContentSource assets("assets");
    // The entry is pasted in as a whole value, so a row can also supply something that is not an
    // object.
    assets.Add("sounds/sounds.json", std::string(R"({"c": )") + c.entry + "}");
    // The file exists, so rows that name c.wav can fail only for the fault they are about.
    assets.Add("sounds/c.wav", "RIFF");
    Log log;
    AudioClipBank bank(log);
    ContentErrors errors;
    EXPECT_EQ(bank.LoadManifest(assets, "sounds/sounds.json", errors), 0);
    // Exactly one error: a fault must not set off further complaints, and errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].ToString().find(c.message), std::string::npos) << errors[0].ToString();
    EXPECT_EQ(bank.TryFind("c"), nullptr);
}

// 3601 is just past the limit of 3600 and gets a range message. 1e400 is too large even for a
// double, so the JSON itself is refused and the error points at c.length. The last argument names
// each case after its row; gtest requires these names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faults, ClipManifestRefusal,
    ::testing::Values(
        BrokenClip{"FileMissing", R"({"file": "gone.wav", "length": 1})",
                   "assets/sounds/sounds.json: clip 'c': \"file\": 'gone.wav' is missing"},
        BrokenClip{"NegativeLength", R"({"file": "c.wav", "length": -0.5})",
                   "clip 'c': \"length\" must be 0..3600 seconds, got -0.5"},
        BrokenClip{"LengthAboveAnHour", R"({"file": "c.wav", "length": 3601})",
                   "\"length\" must be 0..3600 seconds"},
        BrokenClip{"LengthBeyondADouble", R"({"file": "c.wav", "length": 1e400})",
                   "assets/sounds/sounds.json: c.length: not valid JSON"},
        BrokenClip{"FileNotAName", R"({"file": 3, "length": 1})", "\"file\" has the wrong type"},
        BrokenClip{"NotAnObject", R"("c.wav")", "clip 'c': /c: expected an object"}),
    [](const ::testing::TestParamInfo<BrokenClip>& info) { return info.param.name; });

TEST(AudioClipBankTest, AClipInBothManifestsIsAnError) {
    MemoryContentSource assets("assets");
    assets.Add("sounds/sounds.json", R"({"theme": {"file": "theme.wav", "length": 1}})");
    assets.Add("music/music.json", R"({"theme": {"file": "theme.wav", "length": 2}})");
    assets.Add("sounds/theme.wav", "RIFF");
    assets.Add("music/theme.wav", "RIFF");
    Log log;
    AudioClipBank bank(log);
    ContentErrors errors;
    bank.LoadManifest(assets, "sounds/sounds.json", errors);
    // Both calls share one error list, so the single error checked below also proves that the
    // first manifest loaded without any.
    EXPECT_EQ(bank.LoadManifest(assets, "music/music.json", errors), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].ToString().find("music.json: clip 'theme': 'theme' is defined twice"),
              std::string::npos)
        << errors[0].ToString();
    // The first definition wins: the length is still 1, not the 2 from the refused entry.
    EXPECT_FLOAT_EQ(bank.Find("theme")->length, 1.0f);
}

}  // namespace
}  // namespace dw
