/*
 * Drives the game controller through whole engine frames and checks what its world tick changes:
 * clock, weather, temperature, sun, rain, music and power. The fixture builds a scene with the
 * controller, a HUD and the weather rig, but the controller starts only on the first step, so most
 * tests run one step and then overwrite the public fields they need. Results are read back from
 * the controller, the HUD, the audio sources and the particle systems. The controller's settings
 * are static and outlive a scene, so the fixture resets them before and after a test.
 */
#include "game/core/GameController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/Log.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/CoreContent.h"
#include "game/core/ResetGameStatics.h"
#include "game/core/WeatherRig.h"
#include "game/core/WindZone.h"
#include "game/ui/GameHud.h"

namespace dw {
namespace {

// A game scene of a controller and a HUD whose icons and buttons are plain objects.
class GameControllerTest : public ::testing::Test {
protected:
    // Leaves the scene built and active but the controller not yet started, so a test can still
    // change the statics that start-up reads or resets.
    void SetUp() override {
        ResetGameStatics();
        content = LoadCoreContent(DUSTWARD_SOURCE_DIR "/data", engine.log());
        // Fixes the night floor of the sun at 0.1, so the sun tests do not depend on the shipped
        // tuning value.
        content.sun.nightVisionCoef = 0.1f;
        // The clips the content names, as the asset bank would hold them.
        AudioClipBank& bank = engine.audio().clips();
        for (const std::string* name :
             {&content.audio.rainLight, &content.audio.rainMedium, &content.audio.rainHeavy,
              &content.audio.wind, &content.audio.sandStorm, &content.audio.snowStorm,
              &content.audio.powerCut})
            bank.Add({*name, "", 10.0f});
        // The two tracks differ in length, so the music countdown shows which of them was chosen:
        // 90 for day, 80 for night.
        bank.Add({content.audio.dayMusic[0], "", 90.0f});
        bank.Add({content.audio.nightMusic[0], "", 80.0f});
        // Registering only stores the builder. Build runs during the frame after LoadScene, so the
        // widget and controller pointers are null until then.
        engine.scenes().Register(1, "Game", [this](Scene& scene, SceneSteps&) { Build(scene); });
        engine.scenes().LoadScene(1);
        engine.Frame(0.0f);  // builds and activates the scene
        scene = engine.activeScene();
    }
    void TearDown() override { ResetGameStatics(); }

    GameObject* Child(Scene& scene, const char* name) { return scene.CreateGameObject(name); }

    // The HUD and the settings widgets come first because the controller is given pointers to
    // them, and the weather rig comes last because it fills in a controller that already has its
    // content.
    void Build(Scene& scene) {
        hud = CreateGameHud(scene);
        hud->OnlyMobileButtons = {Child(scene, "Joystick"), Child(scene, "GrabButton")};
        hud->OnlyDebugButtons = {Child(scene, "SpawnButton")};
        hud->DebugButton = Child(scene, "DebugButton");
        hud->DoorButton = Child(scene, "DoorButton");
        Canvas* settings = CreateCanvas(scene, "Settings");
        // The order of the entries matters: the frame rate test expects the indices 0 to 3 in this
        // order.
        fpsDropdown = CreateDropdown(settings->gameObject(), "TargetFPSDropdown",
                                     {"30", "60", "120", "Unlimited"});
        fpsCounter = CreateWidget(settings->gameObject(), "FPSCounter");
        controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();
        controller->content = &content;
        controller->hud = hud;
        controller->TargetFPSDropdown = fpsDropdown;
        controller->FPSCounter = fpsCounter;
        // The usual three keys, with equal night values at 0 and 24. Start-up redraws them, so
        // tests read the keys back instead of relying on 18 and 30.
        controller->DailyTemparatureCurve = Curve({{0, 18, 0, 0}, {14, 30, 0, 0}, {24, 18, 0, 0}});
        BuildWeatherRig(scene, *controller, content, *scene.CreateGameObject("Main Camera"));
    }
    float Sun() const { return controller->SunLight->intensity; }

    /// Runs fixed steps one frame at a time (one 0.02 s step per frame).
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(0.02f);
    }
    /// Runs frames until `ticks` more world ticks have run.
    void Ticks(std::int64_t ticks) {
        std::int64_t target = controller->worldTicks() + ticks;
        // The guard bounds the loop when the clock is stopped. The test then fails on its
        // expectations rather than running for ever.
        for (int guard = 0; controller->worldTicks() < target && guard < 10000000; ++guard)
            engine.Frame(0.02f);
    }

    Engine engine;
    CoreContent content;
    Scene* scene = nullptr;
    GameHud* hud = nullptr;
    Dropdown* fpsDropdown = nullptr;
    RectTransform* fpsCounter = nullptr;
    GameController* controller = nullptr;
};

TEST_F(GameControllerTest, StartUpPublishesTheInstanceClearsTheBlockAndResetsDebugScales) {
    // These values are set after the scene is built but before the controller starts, so the
    // defaults found after one step can only come from start-up.
    GameController::statics.SafetyBlockerActive = true;
    GameController::statics.TimeMod = 50.0f;
    GameController::statics.XPGainMultiplier = 3.0f;
    GameController::statics.GodMode = true;
    engine.time().timeScale = 0.5f;
    EXPECT_EQ(GameController::instance, nullptr);  // Start has not run yet
    Steps(1);
    EXPECT_EQ(GameController::instance, controller);
    EXPECT_FALSE(GameController::statics.SafetyBlockerActive);
    EXPECT_EQ(GameController::statics.TimeMod, 1.0f);
    EXPECT_EQ(GameController::statics.XPGainMultiplier, 1.0f);
    EXPECT_FALSE(GameController::statics.GodMode);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    // Weather was drawn and the daily keys rewritten around 18..30 degrees.
    EXPECT_NE(controller->WeatherTime, 2);
    const auto& keys = controller->DailyTemparatureCurve.Keys();
    // The new value is 30 plus a random offset, so an exact 30 would mean that the key was not
    // redrawn.
    EXPECT_NE(keys[1].value, 30.0f);
    EXPECT_EQ(keys[0].value, keys[2].value);
    EXPECT_EQ(hud->DayCountText->text, "Day: 1");
    // The instance goes with the scene.
    engine.scenes().UnloadAll();
    EXPECT_EQ(GameController::instance, nullptr);
}

TEST_F(GameControllerTest, TheFirstTickRunsOnTheFirstStepThenEvery51Steps) {
    Steps(1);
    EXPECT_EQ(controller->worldTicks(), 1);
    EXPECT_EQ(controller->Minutes, 1);
    EXPECT_EQ(hud->GameTimeText->text,
              "09: 00");  // the clock shows the minute before the increment
    // Fifty steps of 0.02 s make one second, yet the second tick comes on the step after them.
    // Ticks therefore fall on steps 1, 52, 103 and so on.
    Steps(50);
    EXPECT_EQ(controller->worldTicks(), 1);
    Steps(1);
    EXPECT_EQ(controller->worldTicks(), 2);
    EXPECT_EQ(hud->GameTimeText->text, "09: 01");
}

TEST_F(GameControllerTest, TimeModAndTimeScaleSetTheTickRateAndStoppedTimeHasNone) {
    Steps(1);  // start-up and the first tick
    // The cases run on one controller, so the frame counts are chosen to end on a tick and carry
    // no part of an interval into the next case. At rate 1 that is 2 x 51 = 102 steps, and at half
    // rate 2 x 101 = 202.
    struct Case {
        float timeMod, timeScale;
        int frames;
        int ticks;
    };
    // 100 frames of 0.02 real seconds: 100 steps at scale 1, 200 at scale 2, none at 0.
    for (Case c : {Case{1, 1, 102, 2}, Case{2, 1, 100, 4}, Case{0.5f, 1, 202, 2}, Case{1, 2, 51, 2},
                   Case{1, 0, 500, 0}}) {
        // TickTime is kept as the inverse of TimeMod: 0.5 s at rate 2, so 100 steps give four
        // ticks, and 2 s at rate 0.5.
        GameController::statics.TickTime = 1.0f / c.timeMod;
        GameController::statics.TimeMod = c.timeMod;
        engine.time().timeScale = c.timeScale;
        std::int64_t before = controller->worldTicks();
        for (int i = 0; i < c.frames; ++i)
            engine.Frame(0.02f);
        EXPECT_EQ(controller->worldTicks() - before, c.ticks)
            << "TimeMod " << c.timeMod << " scale " << c.timeScale;
    }
}

TEST_F(GameControllerTest, StopTimeHaltsTheTickAndUnStopTimeResumesIt) {
    Steps(1);
    controller->StopTime();
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    std::int64_t before = controller->worldTicks();
    Steps(500);
    EXPECT_EQ(controller->worldTicks(), before);
    controller->UnStopTime();
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    // Time was stopped right after a tick, so a full interval of 51 steps must pass before the
    // next one.
    Steps(51);
    EXPECT_EQ(controller->worldTicks(), before + 1);
}

// Needs no step, because the switch is static and works before a controller has started.
TEST_F(GameControllerTest, SafetyBlockIsAStaticSwitch) {
    GameController::TurnOnSafetyBlock();
    EXPECT_TRUE(GameController::statics.SafetyBlockerActive);
    GameController::TurnOffSafetyBlock();
    EXPECT_FALSE(GameController::statics.SafetyBlockerActive);
}

TEST_F(GameControllerTest, MidnightRollsTheDayAndCutsThePowerOnce) {
    Steps(1);
    controller->Hours = 23;
    controller->Minutes = 59;
    // Five hours are left so that the turn of the hour only counts one off. A value of 0 would
    // have the weather redrawn instead.
    controller->WeatherTime = 5;
    Ticks(1);
    EXPECT_EQ(controller->Days, 2);
    EXPECT_EQ(controller->Hours, 0);
    EXPECT_EQ(controller->Minutes, 0);
    EXPECT_EQ(controller->WeatherTime, 4);
    EXPECT_FALSE(controller->IsElectricityPresent);
    EXPECT_EQ(hud->DayCountText->text, "Day: 2");
    EXPECT_FALSE(hud->DayIcon->activeSelf());
    EXPECT_TRUE(hud->NightIcon->activeSelf());
}

TEST_F(GameControllerTest, TheWeatherIsRedrawnWhenItsHoursRunOut) {
    Steps(1);
    controller->Minutes = 59;
    controller->WeatherTime = 0;
    // Start-up has already logged a weather name, so the log is emptied to make sure the name
    // found below comes from this redraw.
    engine.log().Clear();
    Ticks(1);
    EXPECT_GT(controller->WeatherTime, 0);
    // Each draw logs the weather's name.
    bool named = false;
    for (const char* n : {"Sunny", "Cloudy", "Rainy", "Heavy Wind"})
        named = named || engine.log().Contains(n);
    EXPECT_TRUE(named);
}

TEST_F(GameControllerTest, NoonRedrawsTheNightKeysAndMidnightTheAfternoonKey) {
    Steps(1);
    // Keyframes are copied by value here, because the ticks below rewrite the curve's own keys.
    Keyframe night = controller->DailyTemparatureCurve.Keys()[0];
    Keyframe afternoon = controller->DailyTemparatureCurve.Keys()[1];
    controller->Hours = 11;
    controller->Minutes = 59;
    Ticks(1);
    EXPECT_NE(controller->DailyTemparatureCurve.Keys()[0].value, night.value);
    EXPECT_EQ(controller->DailyTemparatureCurve.Keys()[1].value, afternoon.value);
    // Noon has just changed the night key, so its value is taken again as the baseline for
    // midnight, which must leave it alone.
    night = controller->DailyTemparatureCurve.Keys()[0];
    controller->Hours = 23;
    controller->Minutes = 59;
    Ticks(1);
    EXPECT_EQ(controller->DailyTemparatureCurve.Keys()[0].value, night.value);
    EXPECT_NE(controller->DailyTemparatureCurve.Keys()[1].value, afternoon.value);
}

TEST_F(GameControllerTest, TheSunDarkensFromFourPmDownToTheNightFloor) {
    Steps(1);
    controller->Hours = 16;
    // The intensity is read rather than assumed, because the test is about the fall per tick: 300
    // x 0.002775 = 0.8325 in five hours.
    float before = Sun();
    Ticks(300);  // to 21:00
    EXPECT_NEAR(Sun(), before - 300 * 0.002775f, 1e-3f);
    // Another 150 ticks at the same rate would take off 0.416. From 1.2 at 16:00 that would end
    // below zero, so the value found here shows the clamp at 0.1. The tolerance is about one
    // tick's change.
    Ticks(150);  // held at the floor through the night
    EXPECT_NEAR(Sun(), 0.1f, 0.003f);
}

TEST_F(GameControllerTest, AClockJumpSetsTheSunAsADayOfEasingWouldHaveIt) {
    Steps(1);
    // Seven hours of falling from 16:00 would be 420 x 0.002775 = 1.1655, leaving 0.0345 of 1.2,
    // so the floor of 0.1 applies.
    controller->SetClock(23, 0);
    EXPECT_NEAR(Sun(), 0.1f, 0.003f);  // the night floor
    EXPECT_EQ(controller->Hours, 23);
    // Moving the clock back to noon gives full light at once, so the result depends on the hour
    // and not on the intensity before the jump.
    controller->SetClock(12, 0);
    EXPECT_NEAR(Sun(), 1.2f, 0.003f);
    // Early evening: two hours down from the top (it falls from 16:00).
    controller->SetClock(18, 0);
    EXPECT_NEAR(Sun(), 1.2f - 120 * 0.002775f, 0.01f);
}

TEST_F(GameControllerTest, ClockShowsTheWorldTemperatureWithWindChill) {
    Steps(1);
    controller->Hours = 14;
    controller->Minutes = 0;
    controller->MainWind = 3.0f;
    // 14:00 is exactly the time of key 1, so the curve returns that key's value without
    // interpolation and the wind of 3 is the only difference left.
    float c = controller->DailyTemparatureCurve.Keys()[1].value;
    EXPECT_FLOAT_EQ(controller->WorldTemperature(), c - 3.0f);
    EXPECT_FALSE(hud->WindDefense->activeSelf());
}

TEST_F(GameControllerTest, InterfaceSettingsShowAndHideTheirButtons) {
    Steps(1);
    auto shown = [](const ObjectRef<GameObject>& o) { return o->activeSelf(); };
    GameController::statics.PCController = true;
    GameController::statics.DebugMode = true;
    GameController::statics.AutoDoors = false;
    // Hidden by hand while debug mode is on. If the update touched this button under keyboard and
    // mouse, it would be shown and the check below would fail.
    hud->DebugButton->SetActive(false);
    controller->UpdateInputType();
    controller->UpdateDebugMode();
    controller->UpdateAutoDoors();
    EXPECT_FALSE(shown(hud->OnlyMobileButtons[0]));
    EXPECT_FALSE(shown(hud->OnlyMobileButtons[1]));
    EXPECT_FALSE(shown(hud->DebugButton));  // keyboard and mouse: left as it was
    EXPECT_TRUE(shown(hud->OnlyDebugButtons[0]));
    EXPECT_TRUE(shown(hud->DoorButton));

    // All three settings are flipped together. The debug-only buttons follow the debug mode under
    // both kinds of control, while the debug button follows it only under touch.
    GameController::statics.PCController = false;
    GameController::statics.DebugMode = false;
    GameController::statics.AutoDoors = true;
    controller->UpdateInputType();
    controller->UpdateDebugMode();
    controller->UpdateAutoDoors();
    EXPECT_TRUE(shown(hud->OnlyMobileButtons[0]));
    EXPECT_FALSE(shown(hud->DebugButton));
    EXPECT_FALSE(shown(hud->OnlyDebugButtons[0]));
    EXPECT_FALSE(shown(hud->DoorButton));
    GameController::statics.DebugMode = true;
    controller->UpdateDebugMode();
    EXPECT_TRUE(shown(hud->DebugButton));  // touch controls: follows the debug mode
}

TEST_F(GameControllerTest, FrameRateChoiceAndCounterFollowTheSettings) {
    Steps(1);
    struct Case {
        int fps, entry;
    };
    // A rate that matches none of the first three entries selects the last one, so 45 ends up on
    // the same entry as 999999.
    for (Case c : {Case{30, 0}, Case{60, 1}, Case{120, 2}, Case{999999, 3}, Case{45, 3}}) {
        GameController::statics.TargetFPS = c.fps;
        controller->UpdateTargetFPS();
        EXPECT_EQ(fpsDropdown->value(), c.entry) << c.fps;
    }
    GameController::statics.UseFPSCounter = true;
    GameController::statics.PCController = false;
    controller->UpdateFPSCounter();
    EXPECT_TRUE(fpsCounter->gameObject().activeSelf());
    EXPECT_EQ(fpsCounter->anchoredPosition, Vec2(-300, 0));
    GameController::statics.PCController = true;
    // The counter's place depends on the controls, 300 units to the left under touch, and calling
    // the update again moves it.
    controller->UpdateFPSCounter();
    EXPECT_EQ(fpsCounter->anchoredPosition, Vec2(0, 0));
    GameController::statics.UseFPSCounter = false;
    controller->UpdateFPSCounter();
    EXPECT_FALSE(fpsCounter->gameObject().activeSelf());
}

TEST_F(GameControllerTest, WeatherIconsShowAtMostOne) {
    // Two icons are asked for in a row, so the second call must hide the first icon as well as
    // show its own.
    hud->ShowWeatherIcon(WeatherIcon::LightRain);
    hud->ShowWeatherIcon(WeatherIcon::Cloudy);
    EXPECT_TRUE(hud->CloundIcon->activeSelf());
    EXPECT_FALSE(hud->LightRainyIcon->activeSelf());
    hud->ShowWeatherIcon(WeatherIcon::None);
    for (auto* icon :
         {&hud->CloundIcon, &hud->VeryCloundIcon, &hud->LightRainyIcon, &hud->NormalRainyIcon,
          &hud->HeavyRainyIcon, &hud->SnowfallIcon, &hud->DustStormIcon, &hud->SnowStormIcon})
        EXPECT_FALSE((*icon)->activeSelf());
}

TEST_F(GameControllerTest, RainComesWithItsParticlesAndSoundAndGoesWithAFade) {
    Steps(1);
    // Overrides whatever weather start-up drew. The intensity moves by 0.01 a tick towards the
    // target, so starting from exactly 0 makes the tick counts below predictable.
    controller->RainToReach = 0.5f;
    GameController::statics.RainIntensity = 0.0f;
    Ticks(1);  // 0.01: still dry
    EXPECT_FALSE(controller->RainParticleSystem->isPlaying());
    Ticks(2);  // 0.03
    EXPECT_TRUE(controller->RainParticleSystem->isPlaying());
    AudioSource& rain = *controller->RainAudioPlayer;
    EXPECT_EQ(rain.clip(), controller->RainSoundLight);
    EXPECT_TRUE(rain.isPlaying());
    EXPECT_EQ(controller->RainTargetVolume, 1.0f);
    Ticks(40);  // 0.43: the medium clip, which restarts the source from silence at 0.33
    EXPECT_EQ(rain.clip(), controller->RainSoundMedium);
    // The volume closes 2% of its gap to the target on each tick. Ten ticks after the change of
    // clip, from 0.33 to 0.43, it is 1 - 0.98^10, about 0.18.
    EXPECT_NEAR(rain.volume, 1.0f - std::pow(0.98f, 10.0f), 0.02f);

    controller->RainToReach = 0.0f;
    Ticks(42);  // 0.01: below 0.02
    EXPECT_FALSE(controller->RainParticleSystem->isPlaying());
    EXPECT_EQ(controller->RainTargetVolume, 0.0f);
    // 200 steps are four seconds, enough for the whole fade. Only at its end is the source stopped
    // and its clip cleared.
    Steps(200);  // the three-second fade-out
    EXPECT_FALSE(rain.isPlaying());
    EXPECT_EQ(rain.clip(), nullptr);
    // The next rain sets its clip and starts again, even the same clip.
    controller->RainToReach = 0.3f;
    // Three ticks from a dry 0 reach 0.03, above the 0.02 at which rain starts and far below the
    // 0.33 of the medium clip.
    Ticks(3);
    EXPECT_TRUE(rain.isPlaying());
    EXPECT_EQ(rain.clip(), controller->RainSoundLight);
}

TEST_F(GameControllerTest, MusicPlaysADayOrNightTrackThenLeavesItsLongSilence) {
    Steps(1);  // the first tick at 09:00 chose a day track
    AudioSource& music = *controller->MusicHandler;
    EXPECT_EQ(music.clip(), controller->AllDayMusic[0]);
    EXPECT_TRUE(music.isPlaying());
    // At one 0.02 s step per game minute, 90 lasts 4500 game minutes, or 75 game hours. The track
    // itself ends long before the countdown does, which is where the silence comes from.
    EXPECT_NEAR(GameController::statics.TimeToEndMusic, 90.0f, 0.001f);
    // The countdown loses one physics step per game minute.
    Ticks(10);
    EXPECT_NEAR(GameController::statics.TimeToEndMusic, 90.0f - 10 * 0.02f, 0.001f);
    // Less than one tick's 0.02 is left, so the next tick runs the countdown out. With the hour at
    // 23 the choice then falls on a night track.
    GameController::statics.TimeToEndMusic = 0.01f;
    controller->Hours = 23;
    Ticks(1);
    EXPECT_EQ(music.clip(), controller->AllNightMusic[0]);
    EXPECT_NEAR(GameController::statics.TimeToEndMusic, 80.0f, 0.001f);
}

TEST_F(GameControllerTest, ThePowerCutRemovesEveryBuildingLightAndIsHeard) {
    Steps(1);
    GameObject* lamp = scene->CreateGameObject("Lamp");
    lamp->tag = "BuildingLight";
    lamp->AddComponent<Light2D>();
    GameObject* room = scene->CreateGameObject("Room");
    GameObject* hidden = scene->CreateGameObject("HiddenLamp", room);
    // Tagged like the first lamp but placed under an inactive parent, so the test fails if the
    // search covers active objects only.
    hidden->tag = "BuildingLight";
    hidden->AddComponent<Light2D>();
    room->SetActive(false);  // a building whose inside is not shown
    // Carries no tag, so its light must survive: the tag selects what is removed, not the light
    // component.
    auto* street = scene->CreateGameObject("StreetLamp")->AddComponent<Light2D>();
    auto* player = scene->CreateGameObject("Player")->AddComponent<AudioSource>();
    // The sound of the cut is played through the player's source, so one has to be assigned for
    // the one-shot to be counted.
    controller->playerSoundSource = player;
    controller->DisableLightSupply();
    Steps(1);
    EXPECT_FALSE(controller->IsElectricityPresent);
    EXPECT_EQ(lamp->GetComponent<Light2D>(), nullptr);
    EXPECT_EQ(hidden->GetComponent<Light2D>(), nullptr);
    EXPECT_NE(street->gameObject().GetComponent<Light2D>(), nullptr);
    EXPECT_EQ(player->oneShotCount(), 1);
}

// Draws weathers until one with `code` comes up (from day 2 every code can).
void DrawUntil(GameController& c, Weather code, bool equal = true) {
    c.Days = 2;
    for (int i = 0; i < 500 && ((c.Weather == code) != equal); ++i)
        c.SetRandomWeather();
    ASSERT_EQ(c.Weather == code, equal);
}

TEST_F(GameControllerTest, ASnowStormFadesItsSoundInAndOutWithTheStorm) {
    // The scenario is set before the first step so that start-up already runs with it. In winter
    // the heavy wind code brings the snow storm.
    GameController::statics.ScenarioNumber = Scenario::Winter;
    Steps(1);
    DrawUntil(*controller, Weather::HeavyWind);
    EXPECT_TRUE(controller->SnowStormParticleSystem->isPlaying());
    AudioSource& storm = *controller->SnowStormAudioPlayer;
    EXPECT_TRUE(storm.isPlaying());
    EXPECT_LT(storm.volume, 0.1f);
    // The fade needs about three seconds and 200 steps give four, which leaves room for waits that
    // round up to a whole step.
    Steps(200);  // thirty waits of a tenth of a second
    EXPECT_NEAR(storm.volume, 1.0f, 1e-4f);
    // Draws until the storm ends. Several draws may bring the same storm again before another
    // weather comes up.
    DrawUntil(*controller, Weather::HeavyWind, false);
    EXPECT_FALSE(controller->SnowStormParticleSystem->isPlaying());
    Steps(200);
    EXPECT_FALSE(storm.isPlaying());
}

TEST_F(GameControllerTest, ASandStormStartsItsSoundSilentAndRaisesItEachTick) {
    GameController::statics.ScenarioNumber = Scenario::Desert;
    Steps(1);
    DrawUntil(*controller, Weather::HeavyWind);
    EXPECT_TRUE(controller->DustParticleSystem->isPlaying());
    AudioSource& dust = *controller->DustStormAudioPlayer;
    EXPECT_TRUE(dust.isPlaying());
    EXPECT_EQ(controller->DustTargetVolume, 1.0f);
    // The dust volume rises with world ticks, unlike the snow storm's timed fade, so the test
    // compares it across ticks and not across seconds.
    float before = dust.volume;
    Ticks(5);
    EXPECT_GT(dust.volume, before);
}

TEST_F(GameControllerTest, WindTurnsTheHoldersAndStreaksBlowOnlyAboveFive) {
    Steps(1);
    controller->UpdateWind(6.0f);
    // The direction is drawn at random, so the test checks its range and then uses the drawn value
    // to work out what the holders and the rain should show.
    float r = controller->windDirection();
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 360.0f);
    EXPECT_EQ(controller->DustParticleHandler->transform.localRotation, r);
    EXPECT_EQ(controller->WindZoneHandler->transform.localRotation, r);
    EXPECT_TRUE(controller->WindPS->isPlaying());
    EXPECT_EQ(controller->windZone->windMain, 6.0f);
    // The rain is pushed along the wind.
    Vec2 push =
        controller->RainParticleSystem->forceOverLifetime.force - content.particles.rain.force;
    // The expected push is a unit vector turned to the wind's direction and scaled by strength
    // times the rain's influence. The content's own force was subtracted above, leaving only the
    // wind's part.
    Vec2 along = Vec2{1, 0}.Rotated(r) * (6.0f * content.particles.rain.windInfluence);
    EXPECT_NEAR(push.x, along.x, 1e-4f);
    EXPECT_NEAR(push.y, along.y, 1e-4f);
    // Exactly 5 counts as not above it: the streaks stop, while the target for the wind's sound is
    // still full volume.
    controller->UpdateWind(5.0f);
    EXPECT_FALSE(controller->WindPS->isPlaying());
    EXPECT_EQ(controller->WindTargetVolume, 1.0f);
}

// The zones exist as soon as the rig is built, so no step is needed. Switching on one zone must
// switch off the other, and both directions are tried.
TEST_F(GameControllerTest, ReverbZonesSwapAtTheDoor) {
    controller->SwitchOnInnerReverbZone();
    EXPECT_TRUE(controller->InnerAudioReverbZone->gameObject().activeSelf());
    EXPECT_FALSE(controller->OuterAudioReverbZone->gameObject().activeSelf());
    controller->SwitchOnOuterReverbZone();
    EXPECT_FALSE(controller->InnerAudioReverbZone->gameObject().activeSelf());
    EXPECT_TRUE(controller->OuterAudioReverbZone->gameObject().activeSelf());
}

TEST_F(GameControllerTest, DarknessKeepsTheSunAtItsFloorAndMistNeedsScenario4) {
    GameController::statics.ScenarioNumber = Scenario::Darkness;
    Steps(1);
    // The scenario's 0.02 is below the night floor of 0.1 set by the fixture, so it must come from
    // a floor of its own, and 100 further ticks may not raise it.
    EXPECT_FLOAT_EQ(Sun(), 0.02f);
    Ticks(100);
    EXPECT_FLOAT_EQ(Sun(), 0.02f);
    EXPECT_FALSE(controller->MistParticleSystem->isPlaying());
}

}  // namespace
}  // namespace dw
