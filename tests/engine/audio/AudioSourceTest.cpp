/*
 * Drives an AudioSource through a real engine scene and checks what reaches the audio device, with
 * a recording backend standing in for that device. Each test changes the source, the mixer or the
 * scene, lets frames pass, then compares the source's own state with the voices the backend noted.
 * Stops and pauses are checked at once, while voice starts and changes of gain or pan are checked
 * after a frame. The expected times rest on frames of 0.1 s, of which the first after a start adds
 * no playing time.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ReverbZone.h"
#include "engine/time/Time.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

// Remembers what the model asked of the device.
class RecordingBackend : public AudioBackend {
public:
    // The start field keeps the request as first made, while gain, pitch and pan follow later
    // calls, so a test can tell the opening value from an update.
    struct Voice {
        std::string clip;
        VoiceStart start;
        float gain = 0, pitch = 1, pan = 0;
        bool paused = false, stopped = false;
    };
    VoiceId PlayVoice(const AudioClip& clip, const VoiceStart& s) override {
        // Ids are handed out from 1 upwards, which is why tests read voices[1] for the first sound
        // and voices[2] for the next. The paused and stopped flags keep their false defaults.
        voices[++last] = {clip.name, s, s.gain, s.pitch, s.pan};
        return last;
    }
    void StopVoice(VoiceId id) override {
        // The count check keeps operator[] from adding an empty voice for an unknown id. The stop
        // is still logged below, known or not.
        if (voices.count(id)) voices[id].stopped = true;
        if (stopLog) stopLog->push_back(id);
    }
    void PauseVoice(VoiceId id, bool paused) override { voices[id].paused = paused; }
    void SetVoiceGain(VoiceId id, float gain) override { voices[id].gain = gain; }
    void SetVoicePitch(VoiceId id, float pitch) override { voices[id].pitch = pitch; }
    void SetVoicePan(VoiceId id, float pan) override { voices[id].pan = pan; }
    void SetReverb(ReverbPreset p, float m) override {
        preset = p;
        mix = m;
    }
    // A paused voice still counts as active, since only the stopped flag is looked at.
    int Active() const {
        int n = 0;
        for (const auto& [id, v] : voices)
            n += !v.stopped;
        return n;
    }

    std::map<VoiceId, Voice> voices;
    VoiceId last = 0;
    ReverbPreset preset = ReverbPreset::Off;
    // Lies outside the 0..1 mixes the tests expect, so no check on it can pass before SetReverb
    // has been called.
    float mix = -1;
    /// Outlives the backend, for tests that replace it.
    std::vector<VoiceId>* stopLog = nullptr;
};

class AudioSourceTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto owned = std::make_unique<RecordingBackend>();
        // The audio system takes ownership on the next line, so this plain pointer is valid only
        // until the backend is replaced.
        backend = owned.get();
        engine.audio().SetBackend(std::move(owned));
        AudioMixer& mixer = engine.audio().mixer();
        // These are decibels: 0 is a factor of 1, so the gains in the tests come from the source
        // alone unless a test sets a group.
        for (const char* p : {"MasterVolume", "GameVolume", "MusicVolume"})
            mixer.SetFloat(p, 0.0f);
        shot = engine.audio().clips().Add({"shot", "sounds/shot.wav", 1.0f});
        rain = engine.audio().clips().Add({"RainSoundLight", "sounds/rain.wav", 4.0f});
        source = Make("Speaker")->AddComponent<AudioSource>();
    }

    RecordingBackend* backend = nullptr;
    const AudioClip* shot = nullptr;
    const AudioClip* rain = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotEndsAfterItsLength) {
    source->PlayOneShot(shot, 0.5f);
    Frames(1);
    ASSERT_EQ(backend->Active(), 1);
    EXPECT_EQ(backend->voices[1].clip, "shot");
    EXPECT_FLOAT_EQ(backend->voices[1].start.gain, 0.5f);
    EXPECT_FALSE(source->isPlaying());  // one-shots are not the source's clip
    // Ten frames in all put the one-shot at 0.9 s of its 1 s, so it must still be counted.
    Frames(9);
    EXPECT_EQ(source->oneShotCount(), 1);
    Frames(1);  // 1 s after it started
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(backend->voices[1].stopped);
}

TEST_F(AudioSourceTest, ClipEndsAfterLengthOverPitchInUnscaledTime) {
    // Table: pitch, frames of 0.1 s at which the 1 s clip is still playing / has ended.
    struct Case {
        float pitch;
        int stillPlaying;
        int ended;
    };
    // Playing time is length over pitch. At pitch 2 the clip lasts 0.5 s, which is five steps of
    // 0.1 s after the starting frame: still playing at frame 5 (0.4 s), ended at frame 6.
    for (Case c : {Case{1.0f, 10, 11}, Case{2.0f, 5, 6}, Case{0.5f, 20, 21}}) {
        source->SetClip(shot);
        source->pitch = c.pitch;
        source->Play();
        engine.time().timeScale = 0.0f;  // a paused game still plays its sounds out
        Frames(c.stillPlaying);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch;
        Frames(c.ended - c.stillPlaying);
        EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(backend->Active(), 0);
    }
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndStopsOnlyWhenTold) {
    source->SetClip(rain);
    source->loop = true;
    source->Play();
    Frames(46);  // 4.5 s of a 4 s loop
    EXPECT_TRUE(source->isPlaying());
    // The place wraps at the clip length: 4.5 s less one pass of 4 s leaves 0.5 s. The same voice
    // carries on across the wrap, as the count of one below shows.
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    EXPECT_EQ(backend->Active(), 1);
    EXPECT_TRUE(backend->voices[1].start.loop);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend->voices[1].stopped);
}

TEST_F(AudioSourceTest, PlayRestartsAndChangingTheClipStops) {
    source->SetClip(rain);
    source->Play();
    Frames(11);
    // A second Play does not carry on from 1 s: voice 1 is stopped and voice 2 starts at 0.
    source->Play();
    Frames(1);
    EXPECT_TRUE(backend->voices[1].stopped);
    EXPECT_FALSE(backend->voices[2].stopped);
    EXPECT_FLOAT_EQ(backend->voices[2].start.startTime, 0.0f);

    source->SetClip(shot);
    // No frame runs between SetClip and these checks, so the stop has to happen inside the call.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend->voices[2].stopped);
}

TEST_F(AudioSourceTest, PauseHoldsThePlace) {
    source->SetClip(rain);
    source->Play();
    Frames(6);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(backend->voices[1].paused);
    // Ten frames, a full second, must leave this value untouched. The voice is paused and not
    // stopped, so UnPause carries on with voice 1.
    const float held = source->time();
    Frames(10);
    EXPECT_FLOAT_EQ(source->time(), held);
    source->UnPause();
    EXPECT_FALSE(backend->voices[1].paused);
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->time(), held);
}

TEST_F(AudioSourceTest, GainIsVolumeTimesGroupsAndFollowsChanges) {
    engine.audio().mixer().SetFloat("MasterVolume", -6.0f);
    engine.audio().mixer().SetFloat("MusicVolume", -20.0f);
    source->outputGroup = "Music";
    source->volume = 0.5f;
    source->SetClip(rain);
    source->Play();
    Frames(1);
    // Decibels become factors by 10^(dB/20): -6 gives 0.50119 and -20 gives 0.1. With volume 0.5
    // the product is about 0.02506.
    const float expected = 0.5f * 0.50119f * 0.1f;
    EXPECT_NEAR(backend->voices[1].start.gain, expected, 1e-5f);
    EXPECT_NEAR(source->effectiveGain(), expected, 1e-5f);

    source->volume = 2.0f;  // clamped to 1
    Frames(1);
    EXPECT_NEAR(backend->voices[1].gain, 0.50119f * 0.1f, 1e-5f);
    source->mute = true;
    Frames(1);
    EXPECT_EQ(backend->voices[1].gain, 0.0f);
    EXPECT_TRUE(source->isPlaying());  // muted sources keep going

    source->mute = false;
    source->outputGroup = "Sfx";  // unknown: logged, plays through Master
    // Two frames run with the unknown group but the log count stays at one, so the warning must
    // not repeat every frame. Only the Master factor is left, as volume is clamped to 1.
    Frames(2);
    EXPECT_NEAR(backend->voices[1].gain, 0.50119f, 1e-5f);
    EXPECT_EQ(LogCount("'Sfx'"), 1);
}

TEST_F(AudioSourceTest, DistanceAttenuatesLinearlyBetweenMinAndMax) {
    GameObject* ears = Make("Camera", {100, 100});
    ears->AddComponent<AudioListener>();
    source->spatialBlend = 1.0f;
    source->minDistance = 1.0f;
    source->maxDistance = 11.0f;
    // Table: distance from the listener, spatial blend, gain.
    struct Case {
        float distance;
        float blend;
        float gain;
    };
    // Between min 1 and max 11 the gain falls in a straight line: at 6 it is 1 - (6 - 1) / (11 -
    // 1) = 0.5. The blend then mixes that with full gain, so blend 0.5 gives 0.75 and blend 0
    // ignores distance.
    for (Case c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{6, 1, 0.5f}, Case{11, 1, 0}, Case{40, 1, 0},
                   Case{6, 0.5f, 0.75f}, Case{40, 0, 1}}) {
        source->transform().localPosition = {100 + c.distance, 100};
        source->spatialBlend = c.blend;
        EXPECT_NEAR(AudioSystem::DistanceGain(*source, {100, 100}), c.gain, 1e-5f)
            << c.distance << " m, blend " << c.blend;
    }

    source->spatialBlend = 1.0f;
    source->transform().localPosition = {106, 100};
    source->SetClip(rain);
    source->Play();
    Frames(1);
    EXPECT_NEAR(backend->voices[1].start.gain, 0.5f, 1e-5f);
    EXPECT_GT(backend->voices[1].start.pan, 0.5f);  // to the right
    // The source at 106 is again 6 away but now on the left, so the gain must hold at 0.5 while
    // the pan changes sign on the running voice.
    ears->transform.localPosition = {112, 100};     // the listener walks past it
    Frames(1);
    EXPECT_NEAR(backend->voices[1].gain, 0.5f, 1e-5f);
    EXPECT_LT(backend->voices[1].pan, -0.5f);
}

// With no listener there is no distance to measure, so even a source 1000 units out gets full
// gain. The warning appears once although two frames run.
TEST_F(AudioSourceTest, PositionalSoundWithoutAListenerIsHeardAs2D) {
    source->spatialBlend = 1.0f;
    source->transform().localPosition = {1000, 0};
    source->SetClip(rain);
    source->Play();
    Frames(2);
    EXPECT_NEAR(backend->voices[1].gain, 1.0f, 1e-5f);
    EXPECT_EQ(LogCount("No AudioListener"), 1);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSounds) {
    source->SetClip(rain);
    source->loop = true;
    source->Play();
    source->PlayOneShot(shot);
    Frames(1);
    EXPECT_EQ(backend->Active(), 2);
    // Both the looping clip and the one-shot must end within this call, as no frame runs before
    // the check.
    source->gameObject().SetActive(false);
    EXPECT_EQ(backend->Active(), 0);
    EXPECT_FALSE(source->isPlaying());

    source->Play();  // refused while inactive
    source->PlayOneShot(shot);
    EXPECT_EQ(LogCount("is disabled"), 2);
    EXPECT_FALSE(source->isPlaying());

    // Set while the object is inactive, so it is the reactivation below that starts the clip,
    // without a call to Play.
    source->playOnAwake = true;
    source->gameObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    // From here on only the backend is read, because source belonged to the destroyed object.
    scene->Destroy(&source->gameObject());
    Frames(1);
    EXPECT_EQ(backend->Active(), 0);
}

// Play without a clip and PlayOneShot with null have separate warnings. Two Play calls log just
// one, and neither path reaches the device.
TEST_F(AudioSourceTest, PlayWithoutAClipWarnsOnce) {
    source->Play();
    source->Play();
    source->PlayOneShot(nullptr);
    Frames(1);
    EXPECT_EQ(backend->Active(), 0);
    EXPECT_EQ(LogCount("has no clip"), 1);
    EXPECT_EQ(LogCount("given no clip"), 1);
}

TEST_F(AudioSourceTest, SwappingTheBackendResumesVoicesWhereTheyWere) {
    source->SetClip(rain);
    source->Play();
    Frames(16);
    std::vector<VoiceId> stoppedOnOld;
    // The old backend's voices cannot be read once it is replaced, so its stops are written to a
    // vector that the test owns.
    backend->stopLog = &stoppedOnOld;
    auto replacement = std::make_unique<RecordingBackend>();
    RecordingBackend* next = replacement.get();
    engine.audio().SetBackend(std::move(replacement));
    backend = next;
    EXPECT_EQ(stoppedOnOld, std::vector<VoiceId>{1});  // stopped on the old device before it went
    Frames(1);
    ASSERT_EQ(next->Active(), 1);
    // The new backend numbers its voices from 1 again. Sixteen frames are 15 steps of 0.1 s, so
    // the clip must resume at 1.5 s and not at its beginning.
    EXPECT_NEAR(next->voices[1].start.startTime, 1.5f, 1e-3f);
}

TEST_F(AudioSourceTest, ReverbZonesMixByListenerDistance) {
    GameObject* ears = Make("Camera", {0, 0});
    ears->AddComponent<AudioListener>();
    auto* outside = Make("Outer", {0, 0})->AddComponent<ReverbZone>();
    outside->preset = ReverbPreset::Outdoors;
    outside->minDistance = 1000;
    outside->maxDistance = 1001;
    auto* house = Make("Inner", {20, 0})->AddComponent<ReverbZone>();
    house->preset = ReverbPreset::Room;
    house->minDistance = 2;
    house->maxDistance = 6;
    // The mix is 1 up to minDistance and falls to 0 at maxDistance. At distance 4 it is (6 - 4) /
    // (6 - 2) = 0.5.
    EXPECT_FLOAT_EQ(house->MixAt({24, 0}), 0.5f);
    EXPECT_FLOAT_EQ(house->MixAt({20, 1}), 1.0f);
    EXPECT_FLOAT_EQ(house->MixAt({30, 0}), 0.0f);

    Frames(1);
    EXPECT_EQ(backend->preset, ReverbPreset::Outdoors);
    EXPECT_FLOAT_EQ(backend->mix, 1.0f);
    // Entering the building swaps the zones, as the doorway trigger does.
    outside->gameObject().SetActive(false);
    // Distance 3 from the inner zone gives (6 - 3) / (6 - 2) = 0.75. The outer zone is inactive
    // and must no longer take part, though the listener is well within its range.
    ears->transform.localPosition = {23, 0};
    Frames(1);
    EXPECT_EQ(engine.audio().reverbPreset(), ReverbPreset::Room);
    EXPECT_FLOAT_EQ(backend->mix, 0.75f);
}

}  // namespace
}  // namespace dw
