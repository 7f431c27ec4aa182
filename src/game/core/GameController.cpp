/*
 * Drives a game scene: it sets the scene up in a fixed order, then moves the clock, weather,
 * temperature, sun, music and the player's needs forward one world tick at a time. GameTick counts
 * down to the next tick, RunWorldTick asks PlanWorldTick for an ordered list of work, and RunWork
 * carries out each item on the members and the shared statics. Scene objects such as the HUD, the
 * sun light or the player may be absent, so the code tests for them before use. New and loaded
 * games part ways on statics.NeedToLoadGame, which is settled early in Start.
 */
#include "game/core/GameController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/core/ClockText.h"
#include "game/core/CoreContent.h"
#include "game/core/Utils.h"
#include "game/core/WeatherRules.h"
#include "game/items/ItemTooltip.h"
#include "game/items/PlayerInventory.h"
#include "game/items/TooltipWiring.h"
#include "game/persistence/GameSave.h"
#include "game/player/Player.h"
#include "game/player/WeaponControls.h"
#include "game/player/WornSprites.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/AchievementOverlays.h"
#include "game/ui/AchievementSystem.h"
#include "game/ui/GameHud.h"
#include "game/ui/HudBars.h"
#include "game/ui/InvMap.h"
#include "game/world/MapController.h"
#include "game/world/WorldScene.h"

namespace dw {

namespace {
constexpr float kDarknessSunIntensity = 0.02f;
constexpr int kRandomWorldSoundChance = 500;
constexpr Vec2 kPlayerHoldingPosition{395, 395};
// General experience for time survived.
constexpr float kHourlyExperience = 1.0f;
constexpr float kDailyExperience = 2.0f;
}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Start() {
    // Set before the setup steps, so that code they call can already reach the controller through
    // it.
    instance = this;
    TurnOffSafetyBlock();
    // Without a saveExists hook the game counts as new. The steps below read this flag to choose
    // between a fresh start and the save record, so it must be settled before them.
    statics.NeedToLoadGame = saveExists && saveExists();

    ResetDebugScales(engine());
    // The inventory has to exist before StartWorld, because a loaded game gets its items from the
    // record applied there.
    CreatePlayerInventory();
    // Before the skills: a loaded game's crafting perk adds recipes to the panel.
    StartCrafting();
    StartSkills();
    StartHealth();
    StartWorld();
    StartHud();
    StartZombies();
    StartVehicles();
    StartNearObjects();

    // This sets just the starting point. Later ticks and SetClock ease the intensity onwards from
    // whatever value it has.
    if (statics.ScenarioNumber == Scenario::Darkness && SunLight)
        SunLight->intensity = kDarknessSunIntensity;
    if (statics.ScenarioNumber == Scenario::Mist && MistParticleSystem) MistParticleSystem->Play();
    if (statics.ScenarioNumber == Scenario::Mist && player)
        player->TargetedCameraSize = Player::ZOOMED_CAMERA_SIZE;
    if (player) player->InitPlayer();
    WirePlayerWeapons(*this);

    // A loaded game goes on with its saved weather.
    if (statics.NeedToLoadGame)
        ResumeWeather();
    else
        SetRandomWeather();
    UpdateInputType();
    UpdateTargetFPS();
    UpdateDebugMode();
    UpdateFPSCounter();
    UpdateAutoDoors();
    // Together these two calls replace all three curve keys, in a loaded game as well, so the
    // first tick already works with fresh draws around the scenario's two temperature settings.
    RecalculateDailyTemperatureForMidday();
    RecalculateDailyTemperatureForMidnight();
    // Silent until the world is entered.
    engine().audio().SetListenerVolume(0.0f);

    // The day counter otherwise first shows at midnight.
    if (hud) hud->SetDayCount(FormatDayCounter(Days));
    if (playerInventory) playerInventory->UpdateInventorySystem();
}

void GameController::StartWorld() {
    MapController* map = MapController::instance;
    // Without a map no world is generated, and a loaded game's record is not applied either.
    if (!map) return;
    // A restored game replays the saved cities, set before this.
    if (!statics.NeedToLoadGame) MapController::statics.SitiesToSaveList.clear();
    // Cleared for new and loaded games alike. It has to happen before the record is applied and
    // generation starts, or entries added by those steps would be lost.
    MapController::statics.TempSitiesList.clear();
    // Held out of the way until entering the world places the player.
    if (map->player) map->player->transform.SetPosition(kPlayerHoldingPosition);
    // The panels are up: the record fills them, and the world's lists, before the cities replay.
    if (statics.NeedToLoadGame) ApplySaveGameData(*this, saveGameData);
    StartWorldGeneration(*map);
}

void GameController::CreatePlayerInventory() {
    // Without a catalogue or a slot layout playerInventory stays null, which is why the code that
    // uses it tests the pointer first.
    if (!catalogue || !slotLayout) return;
    playerInventory = std::make_unique<PlayerInventory>(*catalogue, *slotLayout, playerStats,
                                                        engine().log(), engine().random());
    // The callbacks are set before the starting items go in, so a weight or clothing update caused
    // by those items finds them in place.
    WireCharacter();
    playerInventory->inventory().breakageSpeed = statics.ItemBreackageSpeedDifficultyMod;
    // A restored game gets its items from the save record instead.
    if (!statics.NeedToLoadGame) playerInventory->inventory().SetStartingItems();
    ConnectItemTooltip(*this);
}

void GameController::WireCharacter() {
    Character& character = playerInventory->character();
    // The limit is worked out at each call instead of being stored, so a gain in strength or a new
    // perk counts at once. With a perk base of 30 and a Strength value of 5 it gives 35; without a
    // skills panel it gives 30. Capturing this is sound because the character belongs to
    // playerInventory, which the controller owns.
    character.maxWeightToCarry = [this] {
        const SkillsPanel* skills = skillPanel.Get();
        return perkTargets.MaxWeightToCarry + (skills ? skills->Strength.Value : 0.0f);
    };
    character.updateClothAnimations = ClothAnimationsUpdater(player, playerInventory->slots());
    // The player is looked up when the callback fires, not when it is set, so a player that is
    // absent by then is skipped.
    character.applyCarry = [this](const CarryState& carry) {
        if (Player* p = player.Get()) {
            p->SpeedModFromWeightToCarry = carry.SpeedModFromWeightToCarry;
            p->IsOverload = carry.IsOverload;
        }
    };
}

void GameController::UpdateClothesWetness() {
    if (!playerInventory) return;
    // Without a player the two shelter flags keep the defaults of the struct, while rain and
    // weather are still passed on.
    WetnessConditions conditions;
    if (const Player* p = player.Get()) {
        conditions.insideHouse = p->IsInsideHouse;
        conditions.inVehicle = p->IsUsingVehicle;
    }
    conditions.rainIntensity = statics.RainIntensity;
    conditions.weatherCode = static_cast<int>(Weather);
    playerInventory->character().UpdateClothesWetness(conditions);
}

void GameController::SetClock(int hour, int minute) {
    // Both values are stored in a byte without a check, so callers must pass an hour of 0 to 23
    // and a minute of 0 to 59.
    Hours = static_cast<std::uint8_t>(hour);
    Minutes = static_cast<std::uint8_t>(minute);
    if (SunLight) {
        // A whole day of easing forgets where the sun started.
        constexpr int kDay = 24 * 60;
        // The loop replays the 1440 minutes that lead up to the new time and ends on that time
        // itself. For 06:30 now is 390, m runs from 391 to 1830, and the last step has 1830 % 1440
        // = 390, which is hour 6.
        const int now = hour * 60 + minute;
        for (int m = now + 1; m <= now + kDay; ++m)
            SunLight->intensity =
                AdvanceSunIntensity(SunLight->intensity, (m % kDay) / 60, NightVisionCoef());
    }
    ApplyClockDisplay();
    ApplyDayNightIcon();
}

void GameController::ResetDebugScales(Engine& engine) {
    // The statics are not tied to one scene, so debug multipliers set earlier would otherwise
    // carry over into this game. timeScale is reset as well, because a scene left while StopTime
    // was in force would leave the next one frozen.
    statics.TimeMod = 1.0f;
    engine.time().timeScale = 1.0f;
    statics.HpRegenSpeedMod = 1.0f;
    statics.ItemSpawnChanceMod = 1.0f;
    statics.XPGainMultiplier = 1.0f;
    statics.GodMode = false;
}

void GameController::OnDestroy() {
    // The pointer is cleared only while it still names this object. If another controller has
    // started in the meantime, its registration must survive this one's destruction.
    if (instance == this) instance = nullptr;
}

void GameController::StopTime() {
    engine().time().timeScale = 0.0f;
}

void GameController::UnStopTime() {
    // Goes back to 1, not to the scale in force before StopTime. Calls do not nest either: after
    // two stops, a single call here sets time running again.
    engine().time().timeScale = 1.0f;
}

void GameController::UpdateInputType() {
    if (!hud) return;
    for (auto& button : hud->OnlyMobileButtons)
        if (button) button->SetActive(!statics.PCController);
    // The hook is optional and lets the vehicles bring their engine buttons in line with the input
    // type. It is not reached without a HUD.
    if (vehicles.refreshEngineButtons) vehicles.refreshEngineButtons();
}

// A rate without an entry of its own falls to the last one, so 144 selects index 3 just as 0
// would.
int GameController::TargetFPSDropdownIndex(int targetFps) {
    switch (targetFps) {
        case 30:
            return 0;
        case 60:
            return 1;
        case 120:
            return 2;
        default:
            return 3;
    }
}

void GameController::UpdateTargetFPS() {
    if (TargetFPSDropdown) TargetFPSDropdown->SetValue(TargetFPSDropdownIndex(statics.TargetFPS));
}

void GameController::UpdateDebugMode() {
    if (!hud) return;
    // With keyboard and mouse the debug button keeps whatever state it had.
    if (!statics.PCController && hud->DebugButton) hud->DebugButton->SetActive(statics.DebugMode);
    for (auto& button : hud->OnlyDebugButtons)
        if (button) button->SetActive(statics.DebugMode);
}

void GameController::UpdateFPSCounter() {
    if (!FPSCounter) return;
    FPSCounter->gameObject().SetActive(statics.UseFPSCounter);
    FPSCounter->anchoredPosition = statics.PCController ? Vec2{0, 0} : Vec2{-300, 0};
}

void GameController::UpdateAutoDoors() {
    if (hud && hud->DoorButton) hud->DoorButton->SetActive(!statics.AutoDoors);
}

// ---- World tick ----------------------------------------------------------

void GameController::GameTick() {
    // A loaded game's clock and needs wait for its world: the saved moment is
    // where the player takes over, however long the cities take to come back.
    if (statics.NeedToLoadGame &&
        !(MapController::instance && MapController::instance->AlreadyInit))
        return;
    // The countdown is fed one fixed step per call, so this method is meant to be called once per
    // fixed update. At most one world tick runs per call, however high TimeMod is set.
    if (AdvanceTickCountdown(statics.TickTime, engine().time().fixedDeltaTime, statics.TimeMod))
        RunWorldTick();
}

void GameController::RunWorldTick() {
    // The plan is drawn up from a snapshot taken before any work runs. At 23:59 the planner still
    // sees 23:59, even though steps of that plan may move the members on to 00:00 of the next day.
    TickContext context;
    context.days = Days;
    context.hours = Hours;
    context.minutes = Minutes;
    context.scenario = statics.ScenarioNumber;
    context.electricityPresent = IsElectricityPresent;
    context.airDropEnabled = statics.AirDropEnabled;
    context.airDropInterval = statics.AirDropInterval;
    // The order of the list matters. Work placed after a clock step reads the new Hours, Minutes
    // and Days, while work placed before it still reads the old ones.
    for (TickWork work : PlanWorldTick(context))
        RunWork(work);
    ++worldTicks_;
}

void GameController::RunWork(TickWork work) {
    // There is no default case: a new kind of work without a case here would be planned and then
    // silently do nothing.
    switch (work) {
        case TickWork::Sun:
            // The result builds on the current intensity and so on the ticks before it, which is
            // why SetClock has to replay a whole day when it jumps to a time.
            if (SunLight)
                SunLight->intensity =
                    AdvanceSunIntensity(SunLight->intensity, Hours, NightVisionCoef());
            break;
        case TickWork::RainLevel:
            statics.RainIntensity = AdvanceRainIntensity(statics.RainIntensity, RainToReach);
            break;
        case TickWork::Music:
            UpdateMusicSystem();
            break;
        case TickWork::ClockDisplay:
            ApplyClockDisplay();
            break;
        case TickWork::ClothesWetness:
            UpdateClothesWetness();
            break;
        case TickWork::PowerItems:
            if (playerInventory) playerInventory->inventory().OnGameTick();
            break;
        case TickWork::TooltipRefresh:
            if (tooltip) tooltip->FixedTooltipUpdate();
            break;
        case TickWork::FoodTick:
            if (playerInventory) playerInventory->inventory().OnGameHour();
            break;
        case TickWork::UpdateRain:
            UpdateRain();
            break;
        case TickWork::DustAudio:
            UpdDustAudio();
            break;
        case TickWork::RainAudio:
            UpdRainAudio();
            break;
        case TickWork::WindAudio:
            UpdWindAudio();
            break;
        case TickWork::RandomWorldSound:
            if (Utils::RandomCheck(engine().random(), kRandomWorldSoundChance))
                GenerateRandomSoundOnMap();
            break;
        case TickWork::AirDrop:
            GenerateAirDrop(
                MapController::GetRandomPositionExeptLocations(engine().random(), engine().log()));
            break;
        case TickWork::AdvanceMinute:
            ++Minutes;
            break;
        case TickWork::HourChange:
            // Hours can reach 24 here, since the wrap is left to DayChange. Work planned between
            // the two steps would see hour 24 of the old day.
            Minutes = 0;
            ++Hours;
            break;
        case TickWork::WeatherCountdown:
            // The weather changes on the call after the counter reaches 0. Starting from 2, the
            // first call leaves 1, the second leaves 0 and the third picks new weather.
            if (WeatherTime > 0)
                --WeatherTime;
            else
                SetRandomWeather();
            break;
        case TickWork::NightTemperatureKeys:
            RecalculateDailyTemperatureForMidnight();
            break;
        case TickWork::DayNightIcon:
            ApplyDayNightIcon();
            break;
        case TickWork::DayChange:
            Hours = 0;
            ++Days;
            break;
        case TickWork::AfternoonTemperatureKey:
            RecalculateDailyTemperatureForMidday();
            break;
        case TickWork::HealthSmallTick:
            RunHealthTick(/*hourly=*/false);
            if (hudBars) hudBars->UpdateHealthTrend();
            break;
        case TickWork::HealthBigTick:
            RunHealthTick(/*hourly=*/true);
            break;
        case TickWork::HourlyExperience:
            GainExperience(kHourlyExperience);
            break;
        case TickWork::DailyExperience:
            GainExperience(kDailyExperience);
            break;
        case TickWork::DayCounterText:
            if (hud) hud->SetDayCount(FormatDayCounter(Days));
            break;
        case TickWork::PowerCut:
            DisableLightSupply();
            break;
        case TickWork::PlayerMinute:
            PlayerMinute();
            break;
        case TickWork::SleepEstimate:
            UpdateSleepEstimate();
            break;
        case TickWork::MapSigns:
            if (invMap) invMap->UpdateMapSigns();
            break;
        case TickWork::RecalcZombies:
            RecalculateZombieState();
            break;
        case TickWork::NearObjectsRefresh:
            RefreshNearObjects();
            break;
        case TickWork::RecalcInteractables:
            RecalcInteractableObjectsState();
            break;
        case TickWork::LoadAds:
            if (adsManager) adsManager->LoadAllAds();
            break;
        case TickWork::InterstitialAd:
            if (adsManager) adsManager->ShowIntersitialAd();
            break;
        case TickWork::SurvivalCounters:
            CountSurvivedDay(statistics, statics.DifficultyNumber);
            break;
        case TickWork::Achievements:
            UpdateAchievementsOfScene(true);
            break;
        case TickWork::Vehicles:
            UpdateVehicleSystem();
            break;
    }
}

void GameController::ApplyClockDisplay() {
    float temperature = WorldTemperature();
    if (!hud) return;
    hud->SetGameTime(FormatGameTime(Hours, Minutes));
    hud->SetTemperature(FormatTemperature(temperature));
    ApplyDayNightIcon();
}

void GameController::ApplyDayNightIcon() {
    if (hud) hud->ShowDayIcon(IsDayIconHour(Hours));
}

ShelterState GameController::Shelter() const {
    // Without a player both location flags stay false, so the temperature is worked out as if
    // outdoors.
    ShelterState shelter;
    shelter.betterWindDefenceSkill = perkTargets.BetterWindDefenceSkillDeveloped;
    if (const Player* p = player.Get()) {
        shelter.insideHouse = p->IsInsideHouse;
        shelter.usingVehicle = p->IsUsingVehicle;
    }
    // A running engine heats the car: the vehicles tell it once they exist.
    return shelter;
}

float GameController::NightVisionCoef() const {
    return perkTargets.NightVisionCoef;
}

// This does more than return a number: it also switches the wind-defence indicator, so a call made
// just to read the temperature changes the HUD too.
float GameController::WorldTemperature() {
    float c = CurveTemperatureAt(DailyTemparatureCurve, Hours, Minutes);
    auto t = CalculateWorldTemperature(c, Shelter(), IsElectricityPresent, statics.ScenarioNumber,
                                       MainWind);
    if (hud) hud->ShowWindDefense(t.windDefenceShown);
    return t.celsius;
}

void GameController::RecalculateDailyTemperatureForMidday() {
    // The dw:: prefix picks the free function. Without it the name would find this member, which
    // takes no arguments, and the call would not compile.
    if (!dw::RecalculateDailyTemperatureForMidday(DailyTemparatureCurve, engine().random(),
                                                  statics.MaximumTemperatureScenarioSetting) &&
        !curveWarningLogged_) {
        // One flag serves both redraws, so a curve with too few keys is logged once and not again
        // at every midday and midnight.
        curveWarningLogged_ = true;
        engine().log().Error("The daily temperature curve needs three keys; it is left as it is");
    }
}

void GameController::RecalculateDailyTemperatureForMidnight() {
    if (!dw::RecalculateDailyTemperatureForMidnight(DailyTemparatureCurve, engine().random(),
                                                    statics.MinimalTemperatureScenarioSetting) &&
        !curveWarningLogged_) {
        curveWarningLogged_ = true;
        engine().log().Error("The daily temperature curve needs three keys; it is left as it is");
    }
}

void GameController::UpdateMusicSystem() {
    statics.TimeToEndMusic -= engine().time().fixedDeltaTime;
    if (!(statics.TimeToEndMusic < 0.0f)) return;
    if (MusicHandler) MusicHandler->Stop();
    // Day or night is looked at only when the previous track has run out, so a day track that
    // starts shortly before dusk plays to its end.
    const auto& tracks = IsNight() ? AllNightMusic : AllDayMusic;
    // The remaining time stays below zero here, so the next call tries again and music starts as
    // soon as the list in question has a track.
    if (tracks.empty()) return;
    // The index depends on the integer Range leaving out its upper end; with that end included it
    // could run past the last track.
    const AudioClip* track = tracks[engine().random().Range(0, static_cast<int>(tracks.size()))];
    // Set even without a MusicHandler, so that a new track is not drawn again at each call.
    statics.TimeToEndMusic = track->length;
    if (!MusicHandler) return;
    MusicHandler->SetClip(track);
    MusicHandler->Play();
}

void GameController::DisableLightSupply() {
    // This also takes away the heating, because WorldTemperature passes the flag on. At -10
    // degrees outside, a house drops from 15.5 to -1.5.
    IsElectricityPresent = false;
    if (playerSoundSource && PowerCutSound) playerSoundSource->PlayOneShot(PowerCutSound);
    // Inactive lights go too: a building out of view must not light up later.
    for (GameObject* root : scene().RootObjects())
        for (Light2D* light : root->GetComponentsInChildren<Light2D>(true))
            if (light->gameObject().CompareTag("BuildingLight")) scene().Destroy(light);
}

}  // namespace dw
