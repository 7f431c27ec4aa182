// GameController: the weather and its ambience — drawing a weather period,
// the wind, the rain level's effects, and the weather loops' volumes.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "game/core/ClockText.h"
#include "game/core/CoreContent.h"
#include "game/core/GameController.h"
#include "game/core/UtilsWorld.h"
#include "game/core/WindZone.h"
#include "game/player/Player.h"
#include "game/ui/GameHud.h"

namespace dw {

namespace {

// Does nothing while the system already plays, so UpdateRain can call it at each change of level
// without restarting the particles.
void Play(const ObjectRef<ParticleSystem>& system) {
    if (system && !system->isPlaying()) system->Play();
}

void Stop(const ObjectRef<ParticleSystem>& system) {
    if (system && system->isPlaying()) system->Stop();
}

void TurnTo(const ObjectRef<GameObject>& holder, float degrees) {
    if (holder) holder->transform.localRotation = degrees;
}

}  // namespace

// At most one fade runs per id: the old one is stopped first, or two coroutines would both write
// the volume of the same source. The id is taken by reference so the caller's field names the new
// fade for the next call.
void GameController::StartFade(CoroutineId& running, Task fade) {
    if (engine().scheduler().IsRunning(running)) engine().scheduler().Stop(running);
    running = StartCoroutine(std::move(fade));
}

void GameController::SetRandomWeather() {
    ApplyWeather(
        DrawWeather(engine().random(), Days, statics.DifficultyNumber, statics.ScenarioNumber));
}

// Rebuilds the draw from the stored weather, remaining time and rain level. Those fields are read
// before ApplyWeather starts, which matters because it clears RainToReach first and sets it again
// only from the draw.
void GameController::ResumeWeather() {
    ApplyWeather(dw::ResumeWeather(engine().random(), statics.DifficultyNumber,
                                   statics.ScenarioNumber, Weather, WeatherTime, RainToReach));
}

// Puts a draw into effect by first undoing the previous weather, then starting the new one. The
// camera depends on that order: the view is widened first, and a storm then overrides it with the
// zoomed size. A missing player or HUD only skips its own part.
void GameController::ApplyWeather(const WeatherDraw& d) {
    RainToReach = 0.0f;
    Stop(DustParticleSystem);
    Stop(SnowParticleSystem);
    Stop(SnowStormParticleSystem);
    // Outdoors the view widens again, unless the mist keeps it close.
    if (player && !player->IsInsideHouse && statics.ScenarioNumber != Scenario::Mist)
        player->TargetedCameraSize = Player::DEFAULT_CAMERA_SIZE;

    LWindFactor = d.LWindFactor;
    NWindFactor = d.NWindFactor;
    HWindFactor = d.HWindFactor;
    StormWindFactor = d.StormWindFactor;
    Weather = d.weather;
    WeatherTime = d.weatherTime;
    if (hud) hud->ShowWeatherIcon(d.icon);

    engine().log().Info(d.name);
    MainWind = d.mainWind;
    // Rain starts no particles here: it only sets the level to reach, and UpdateRain follows
    // statics.RainIntensity. Every other draw leaves RainToReach at the 0 set above.
    switch (d.effect) {
        case WeatherEffect::Rain:
            RainToReach = d.rainToReach;
            break;
        case WeatherEffect::Snowfall:
            Play(SnowParticleSystem);
            break;
        case WeatherEffect::SandStorm:
            Play(DustParticleSystem);
            // Only the target is set; UpdDustAudio moves the actual volume towards it.
            DustTargetVolume = 1.0f;
            break;
        case WeatherEffect::SnowStorm:
            Play(SnowStormParticleSystem);
            break;
        case WeatherEffect::None:
            break;
    }
    // A storm closes the view in.
    if (player && (d.effect == WeatherEffect::SandStorm || d.effect == WeatherEffect::SnowStorm))
        player->TargetedCameraSize = Player::ZOOMED_CAMERA_SIZE;
    ApplyWeatherSounds(d);

    // Runs for every draw, so each new weather period also picks a new wind direction, even when
    // the strength is unchanged.
    UpdateWind(MainWind);
    if (hud) hud->SetWindStrength(FormatWindStrength(MainWind));
}

// When the storm sounds start and end is ours to choose: a storm's loop starts
// with the storm (the snow storm fading in over its set time) and fades out when
// a draw ends it; a storm that is drawn again carries on.
void GameController::ApplyWeatherSounds(const WeatherDraw& d) {
    const WeatherSoundTuning tuning = content ? content->weatherSounds : WeatherSoundTuning{};
    Scheduler& tasks = engine().scheduler();
    if (d.effect == WeatherEffect::SandStorm) {
        // A fade-out still running would stop the new storm's sound.
        if (tasks.IsRunning(dustFade_)) tasks.Stop(dustFade_);
        // A loop that was silent starts at volume 0 and is raised by UpdDustAudio. One caught in
        // the middle of its fade-out is still playing, so it climbs from the volume it had.
        if (DustStormAudioPlayer && !DustStormAudioPlayer->isPlaying()) {
            DustStormAudioPlayer->volume = 0.0f;
            DustStormAudioPlayer->Play();
        }
    } else if (DustStormAudioPlayer && DustStormAudioPlayer->isPlaying()) {
        // The target has to drop along with the fade, or UpdDustAudio would keep pulling the
        // volume back up against it.
        DustTargetVolume = 0.0f;
        StartFade(dustFade_,
                  Utils::TurnOffSoundInterpolated(DustStormAudioPlayer, tuning.fadeOutSeconds));
    }
    if (d.effect == WeatherEffect::SnowStorm) {
        // Starts the fade-in when the loop is silent or a fade is still running, since that may be
        // the fade-out of the last storm, which StartFade then replaces. A storm drawn again with
        // its loop playing and no fade running is left alone.
        if (SnowStormAudioPlayer &&
            (!SnowStormAudioPlayer->isPlaying() || tasks.IsRunning(snowStormFade_)))
            StartFade(snowStormFade_, Utils::TurnOnSoundInterpolated(
                                          SnowStormAudioPlayer, tuning.snowStormFadeInSeconds));
    } else if (SnowStormAudioPlayer && SnowStormAudioPlayer->isPlaying()) {
        // The snow storm has no target volume as the dust has; in this code its loudness is driven
        // by the fades alone.
        StartFade(snowStormFade_,
                  Utils::TurnOffSoundInterpolated(SnowStormAudioPlayer, tuning.fadeOutSeconds));
    }
}

// Draws one whole degree from 0 to 359, as the upper bound is excluded, and gives it to the wind
// zone, the storm particles and the HUD alike, so that all of them agree on where the wind blows.
void GameController::UpdateWind(float windStrength) {
    WindTargetVolume = 1.0f;
    windDirection_ = static_cast<float>(engine().random().Range(0, 360));
    TurnTo(WindZoneHandler, windDirection_);
    TurnTo(DustParticleHandler, windDirection_);
    TurnTo(SnowStormParticleHandler, windDirection_);
    if (WindPS && WindPS->gameObject().parent())
        WindPS->gameObject().parent()->transform.localRotation = windDirection_;
    if (windZone) windZone->SetWind(windStrength, windStrength);
    if (hud) hud->SetWindDirection(windDirection_);
    if (WindParticlesPlay(windStrength))
        Play(WindPS);
    else
        Stop(WindPS);
}

namespace {
// After a fade-out the rain source forgets its clip, so the next rain sets it
// (and starts it) again even at the same level.
Task FadeOutRain(ObjectRef<AudioSource> source, float seconds) {
    // The source is a parameter by value, so the coroutine owns its reference for the whole wait.
    // It is tested again afterwards because the object may be destroyed during the fade.
    co_await Utils::TurnOffSoundInterpolated(source, seconds);
    if (source) source->SetClip(nullptr);
}
}  // namespace

// Acts only when the intensity differs from the last one seen, so repeated calls at a steady level
// cost nothing and touch neither sound nor particles.
void GameController::UpdateRain() {
    const float level = statics.RainIntensity;
    if (level == lastRainIntensityValue) return;
    lastRainIntensityValue = level;
    // Anything under 0.02 counts as dry, so a level of 0.01 stops the rain although it is not
    // zero.
    if (level < 0.02f) {
        Stop(RainParticleSystem);
        // The check on the target keeps a fade from being started twice: if the level goes from
        // 0.01 to 0.005, the second pass finds the target already at 0 and lets the first fade
        // finish.
        if (RainAudioPlayer && RainAudioPlayer->isPlaying() && RainTargetVolume > 0.0f) {
            RainTargetVolume = 0.0f;
            float seconds = content ? content->weatherSounds.fadeOutSeconds : 3.0f;
            StartFade(rainFade_, FadeOutRain(RainAudioPlayer, seconds));
        }
        return;
    }
    const AudioClip* clip = nullptr;
    switch (RainClipFor(level)) {
        case RainClip::Light:
            clip = RainSoundLight;
            break;
        case RainClip::Medium:
            clip = RainSoundMedium;
            break;
        case RainClip::Heavy:
            clip = RainSoundHeavy;
            break;
    }
    // The clip is set only when the level has moved into another class. A player still running
    // keeps its volume through the change; a stopped one starts silent, and UpdRainAudio lifts it
    // towards 1.
    if (RainAudioPlayer && clip && RainAudioPlayer->clip() != clip) {
        RainAudioPlayer->SetClip(clip);
        if (!RainAudioPlayer->isPlaying()) {
            RainAudioPlayer->volume = 0.0f;
            RainAudioPlayer->Play();
        }
        RainTargetVolume = 1.0f;
    }
    // Light rain falls sparse, heavy rain dense.
    if (RainParticleSystem && content)
        RainParticleSystem->emission.rateOverTime =
            content->particles.rain.rate * std::min(level, 1.0f);
    // Comes after the rate, so a stopped system starts at the right density: a level of 0.3 gives
    // 30 percent of the tuned rate, and 1.0 or more gives all of it.
    Play(RainParticleSystem);
}

namespace {
// Moves the volume one step towards the target and stops the source once it is silent. The step
// comes before the test, so a loop just started at volume 0 with a target above it is not stopped
// at once.
void ApproachTarget(const ObjectRef<AudioSource>& source, float target, float stepSeconds) {
    if (!source) return;
    source->volume = ApproachVolume(source->volume, target, stepSeconds);
    if (source->isPlaying() && source->volume == 0.0f) {
        source->volume = 0.0f;
        source->Stop();
    }
}
}  // namespace

// The step is fixedDeltaTime, so this and the two methods below keep their pace only when called
// once per fixed step.
void GameController::UpdRainAudio() {
    ApproachTarget(RainAudioPlayer, RainTargetVolume, engine().time().fixedDeltaTime);
}

void GameController::UpdWindAudio() {
    ApproachTarget(WindAudioPlayer, WindTargetVolume, engine().time().fixedDeltaTime);
}

void GameController::UpdDustAudio() {
    ApproachTarget(DustStormAudioPlayer, DustTargetVolume, engine().time().fixedDeltaTime);
}

// The outer zone goes off before the inner one comes on, so the two never sound together during
// the switch.
void GameController::SwitchOnInnerReverbZone() {
    if (OuterAudioReverbZone) OuterAudioReverbZone->gameObject().SetActive(false);
    if (InnerAudioReverbZone) InnerAudioReverbZone->gameObject().SetActive(true);
}

void GameController::SwitchOnOuterReverbZone() {
    if (InnerAudioReverbZone) InnerAudioReverbZone->gameObject().SetActive(false);
    if (OuterAudioReverbZone) OuterAudioReverbZone->gameObject().SetActive(true);
}

}  // namespace dw
