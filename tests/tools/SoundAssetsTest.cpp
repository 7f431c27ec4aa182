// Checks the clips the sound generator wrote: the WAV format the mixer loads,
// the lengths in the indexes, levels (no clipping, nothing silent), seamless
// loops and the clip names the game plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(DUSTWARD_BUILD_DIR) / "assets";

// The zero defaults are what ReadWav returns for a file it can't accept, and the format test then
// fails on them.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;  // interleaved
    // 88200 samples in 2 channels at 44100 Hz give 1 second. An unread header gives 0 instead of a
    // division by zero.
    double Seconds() const {
        return channels && rate ? static_cast<double>(samples.size()) / channels / rate : 0;
    }
    // Picks every channels-th sample from c on: channel 1 of a stereo clip is samples 1, 3, 5 and
    // so on. channels must be above 0, or the index would never advance.
    std::vector<int> Channel(int c) const {
        std::vector<int> out;
        for (std::size_t i = c; i < samples.size(); i += channels)
            out.push_back(samples[i]);
        return out;
    }
};

// Builds a little-endian number from its highest byte down: the bytes 44 AC give 0xAC44, which is
// 44100. The unsigned cast stops bytes above 0x7F from being sign-extended. The caller keeps the
// range inside the string, and more than 4 bytes don't fit the result.
std::uint32_t Le(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// Walks the chunks by their sizes instead of expecting samples at a fixed offset, so other chunks
// before the data do no harm.
Wav ReadWav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string d = ss.str();
    Wav w;
    // compare gives 0 for a match, so a non-zero result means a wrong tag. 44 bytes is 12 for the
    // RIFF header, 24 for a plain fmt chunk and 8 for the data chunk's header.
    if (d.size() < 44 || d.compare(0, 4, "RIFF") || d.compare(8, 4, "WAVE")) return w;
    for (std::size_t at = 12; at + 8 <= d.size();) {
        std::string id = d.substr(at, 4);
        std::uint32_t size = Le(d, at + 4, 4);
        if (id == "fmt ") {
            w.format = static_cast<int>(Le(d, at + 8, 2));
            w.channels = static_cast<int>(Le(d, at + 10, 2));
            w.rate = static_cast<int>(Le(d, at + 12, 4));
            w.bits = static_cast<int>(Le(d, at + 22, 2));
        } else if (id == "data") {
            // Stops at the chunk's size or the end of the file, whichever comes first, so a
            // truncated file yields fewer samples and misses its listed length.
            for (std::size_t i = 0; i + 1 < size && at + 8 + i + 1 < d.size(); i += 2)
                w.samples.push_back(static_cast<std::int16_t>(Le(d, at + 8 + i, 2)));
        }
        // RIFF pads chunks to an even length without counting the pad byte: a size of 5 advances
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

// length is what the index claims, while wav is what the file holds.
struct Clip {
    std::string name;
    bool music;
    double length;
    Wav wav;
};

class SoundAssets : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [sub, file] :
             {std::pair{"sounds", "sounds.json"}, std::pair{"music", "music.json"}}) {
            std::ifstream in(kAssets / sub / file);
            // A fatal failure in SetUp makes gtest skip the test body, so no test runs on half the
            // clips.
            ASSERT_TRUE(in) << "missing " << sub << "/" << file;
            nlohmann::json doc = nlohmann::json::parse(in);
            // Both indexes fill one map, so clip names have to differ between sounds and music.
            for (const auto& [name, entry] : doc.items())
                clips_[name] = {name, std::string(sub) == "music", entry.at("length").get<double>(),
                                ReadWav(kAssets / sub / entry.at("file").get<std::string>())};
        }
    }
    // Decides by name which clips repeat. A clip not recognised here gets the one-shot checks
    // instead of the loop checks, so a new looping sound needs a matching name or a case here.
    static bool IsLoop(const Clip& c) {
        return c.music || c.name.find("loop") != std::string::npos ||
               c.name.rfind("RainSound", 0) == 0 || c.name == "CarWork";
    }
    std::map<std::string, Clip> clips_;
};

TEST_F(SoundAssets, EveryClipIsSixteenBitPcmOfTheListedLength) {
    ASSERT_FALSE(clips_.empty());
    for (const auto& [name, c] : clips_) {
        EXPECT_EQ(c.wav.format, 1) << name;
        EXPECT_EQ(c.wav.bits, 16) << name;
        EXPECT_TRUE(c.wav.channels == 1 || c.wav.channels == 2) << name;
        EXPECT_TRUE(c.wav.rate == 22050 || c.wav.rate == 44100) << name;
        // The tolerance of 0.001 seconds is about 44 sample frames at 44100 Hz.
        EXPECT_NEAR(c.wav.Seconds(), c.length, 0.001) << name;
        EXPECT_GT(c.length, 0.02) << name;
    }
}

TEST_F(SoundAssets, LevelsNeverClipAndNothingIsSilent) {
    for (const auto& [name, c] : clips_) {
        int peak = 0, fullScale = 0;
        for (std::int16_t s : c.wav.samples) {
            // Works in int because the magnitude of -32768 doesn't fit 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            fullScale += std::abs(static_cast<int>(s)) >= 32767;
        }
        EXPECT_EQ(fullScale, 0) << name << " clips";
        // Integer division gives 3276, so the peak has to reach at least 3277, a tenth of full
        // scale.
        EXPECT_GT(peak, 32768 / 10) << name << " is nearly silent";
    }
}

TEST_F(SoundAssets, OneShotsStartAndEndQuietly) {
    for (const auto& [name, c] : clips_) {
        if (IsLoop(c)) continue;
        // 200 is about 0.6% of full scale. In a stereo clip the samples are interleaved, so front
        // is from the first channel and back from the second.
        EXPECT_LT(std::abs(c.wav.samples.front()), 200) << name << " starts with a click";
        EXPECT_LT(std::abs(c.wav.samples.back()), 200) << name << " ends with a click";
    }
}

TEST_F(SoundAssets, LoopsWrapWithoutAJump) {
    int loops = 0;
    for (const auto& [name, c] : clips_) {
        if (!IsLoop(c)) continue;
        ++loops;
        // Channels are checked apart, since neighbouring interleaved samples belong to different
        // channels and their difference says nothing about a jump.
        for (int ch = 0; ch < c.wav.channels; ++ch) {
            std::vector<int> x = c.wav.Channel(ch);
            // Also makes the indexing and front() and back() below valid.
            ASSERT_GT(x.size(), 100u);
            // The step from the last sample to the first must look like any other step.
            std::vector<int> steps;
            for (std::size_t i = 1; i < x.size(); ++i)
                steps.push_back(std::abs(x[i] - x[i - 1]));
            std::sort(steps.begin(), steps.end());
            // The 99th percentile: with 1000 steps it is the one at index 990, so a few large
            // jumps inside the clip can't raise the limit.
            int typical = steps[steps.size() * 99 / 100];
            // The floor of 64 spares very smooth or quiet clips, whose typical step can be close
            // to 0.
            EXPECT_LE(std::abs(x.front() - x.back()), std::max(typical, 64))
                << name << " jumps at the loop point, channel " << ch;
            EXPECT_LT(std::abs(x.front()), 1200) << name << " should start near a zero crossing";
        }
    }
    // Fails if IsLoop stops recognising the names, which would leave little to check above.
    EXPECT_GE(loops, 10);
}

TEST_F(SoundAssets, TheGameFindsTheClipsItNames) {
    const char* required[] = {"RainSoundLight",
                              "RainSoundMedium",
                              "RainSoundHeavy",
                              "CarWork",
                              "EngineStart",
                              "DoorInner",
                              "DoorOuter",
                              "PowerCutSound",
                              "footsteps_loop",
                              "footstep_grass_0",
                              "footstep_asphalt_0",
                              "wind_loop",
                              "sandstorm_loop",
                              "snowstorm_loop",
                              "shot_pistol",
                              "shot_revolver",
                              "shot_shotgun",
                              "shot_rifle",
                              "shot_automatic",
                              "shot_bow",
                              "reload_pistol",
                              "reload_revolver",
                              "reload_shotgun",
                              "reload_rifle",
                              "reload_automatic",
                              "reload_bow",
                              "empty_click",
                              "bullet_impact_flesh",
                              "melee_swing_0",
                              "melee_hit_blunt_0",
                              "melee_hit_sharp_0",
                              "zombie_groan_0",
                              "zombie_attack_0",
                              "zombie_hit_0",
                              "zombie_death_0",
                              "bomber_explosion",
                              "door_open",
                              "door_close",
                              "door_locked",
                              "container_search_0",
                              "item_pickup",
                              "eat",
                              "drink",
                              "car_horn",
                              "car_crash",
                              "airdrop_plane",
                              "ui_click",
                              "notification",
                              "level_up"};
    for (const char* name : required)
        EXPECT_TRUE(clips_.count(name)) << name;
    // These clips are counted by prefix, so their full names may change without touching the test.
    int noises = 0;
    for (const auto& [name, c] : clips_)
        noises += name.rfind("noise_", 0) == 0;
    EXPECT_GE(noises, 3);
}

TEST_F(SoundAssets, MusicHasADayAndANightTrackOfFullLength) {
    for (const char* prefix : {"music_day_", "music_night_"}) {
        // Counted for each prefix, because with no matching clip the length checks would simply
        // not run.
        int tracks = 0;
        for (const auto& [name, c] : clips_) {
            if (name.rfind(prefix, 0) != 0) continue;
            ++tracks;
            // True only for entries read from music.json, so a track listed among the sounds
            // fails.
            EXPECT_TRUE(c.music) << name;
            EXPECT_GE(c.length, 60.0) << name;
            EXPECT_LE(c.length, 120.0) << name;
        }
        EXPECT_GE(tracks, 1) << prefix;
    }
}

TEST_F(SoundAssets, CommittedIndexIsCurrent) {
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    std::string built = read(kAssets / "sounds" / "SOUNDS.md");
    ASSERT_FALSE(built.empty());
    // The texts must match exactly, so a change to the generator's index has to be committed with
    // it.
    EXPECT_TRUE(built == read(fs::path(DUSTWARD_SOURCE_DIR) / "tools" / "soundgen" / "SOUNDS.md"))
        << "tools/soundgen/SOUNDS.md is stale: run build/dustward_soundgen --index "
           "tools/soundgen/SOUNDS.md";
}

}  // namespace
