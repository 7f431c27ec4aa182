#pragma once
// The single controller of a running game scene: it owns the game-wide static
// state (GameController::statics), the clock, weather and temperature of the
// world, runs the world tick in the physics step, and holds the references to
// the scene's other managers. Every other part reaches it through `instance`.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Task.h"
#include "game/core/DailyTemperature.h"
#include "game/core/GameConstants.h"
#include "game/core/GameStatics.h"
#include "game/core/RunStatistics.h"
#include "game/core/WeatherRules.h"
#include "game/core/WorldTick.h"
#include "game/items/CharacterStat.h"
#include "game/persistence/SaveRecords.h"
#include "game/player/ZombieWorld.h"
#include "game/skills/PerkTargets.h"
#include "game/ui/Vignettes.h"
#include "game/vehicles/VehicleWorld.h"
#include "game/world/ContainerLoot.h"
#include "game/world/SpawnerRolls.h"

namespace dw {

struct AudioClip;
class AdsManager;
class AudioSource;
class CharacterScreen;
class CraftPanel;
class DeathScreen;
struct CoreContent;
class Dropdown;
class Engine;
class GameHud;
class HudBars;
class InvMap;
class GameObject;
class CommonItemsPanel;
class HealthPanel;
class ItemCatalogue;
class ItemTooltip;
class PlayerInventory;
struct SlotLayout;
class Light2D;
class Manager;
class NeedsBody;
class OnGroundSlotsPanel;
class ParticleSystem;
class Player;
class RectTransform;
class ReverbZone;
class ScreenStack;
class SkillsPanel;
class SleepPanel;
class ObjectNearPanel;
class MovingObjectsArea;
class WindZone;
class ZombieAI;
class Interaction;
class ZombieKinds;
struct WorldContent;
class VehicleConfigurationPanel;
class VehicleController;
class VehicleDriver;
class VehicleKinds;

class GameController : public Component, public GameConstants {
public:
    /// The controller of the current game scene; null outside one.
    static inline GameController* instance = nullptr;
    /// Settings, difficulty and scenario state: one copy for the application.
    static inline GameStatics statics{};
    /// The persistent records in memory: the running game, the lifetime
    /// records and achievements, the settings (see SaveLoadSystem).
    static inline SaveGameData saveGameData{};
    static inline SaveAchievementData saveAchievementData{};
    static inline SaveSettingsData saveSettingsData{};

    // Clock and weather.
    int Days = 1;
    std::uint8_t Hours = 9;
    std::uint8_t Minutes = 0;
    dw::Weather Weather = dw::Weather::SunnyWindy;
    /// Game hours until the next weather draw.
    std::uint8_t WeatherTime = 2;
    float LWindFactor = 1.0f;
    float NWindFactor = 3.0f;
    float HWindFactor = 6.0f;
    float StormWindFactor = 15.0f;
    /// The wind strength in effect, metres per second.
    float MainWind = 0.0f;
    bool IsElectricityPresent = true;
    float RainToReach = 0.0f;
    float RainTargetVolume = 0.0f;
    float WindTargetVolume = 0.0f;
    float DustTargetVolume = 0.0f;
    float lastRainIntensityValue = -1.0f;
    /// Degrees Celsius over the hour of the day; keys 0, 1 and 2 are rewritten daily.
    Curve DailyTemparatureCurve;

    // References set by the scene builder (any may be missing).
    const CoreContent* content = nullptr;
    /// Every item, placeable, liquid, recipe, loot pool and dismantling tool list
    /// (AllItems, AllMovableObjects, AllLiquids, Gasoline, Ammo...), from data/.
    const ItemCatalogue* catalogue = nullptr;
    /// The inventory's slots and containers, from data/.
    const SlotLayout* slotLayout = nullptr;
    /// Whether a game save exists (decides NeedToLoadGame at start-up).
    std::function<bool()> saveExists;
    ObjectRef<Manager> manager;
    ObjectRef<GameHud> hud;
    /// The one player of the scene.
    ObjectRef<Player> player;
    /// The player's shared stats (DefenceBonus, TemperatureBonus, SpeedBonus),
    /// from their authored base values plus what is worn.
    PlayerStats playerStats;
    /// What the player carries; made at start-up (with the starting kit in a new game).
    std::unique_ptr<PlayerInventory> playerInventory;
    /// The character screen: the inventory window with its drag and drop.
    ObjectRef<CharacterScreen> character;
    /// The panel of the items lying in the player's reach.
    ObjectRef<OnGroundSlotsPanel> onGroundSlotsPanel;
    /// The panel of the world objects beside the player, and the furniture mover.
    ObjectRef<ObjectNearPanel> objectNearPanel;
    ObjectRef<MovingObjectsArea> movingObjectsArea;
    /// The skills screen: experience, levels and perks.
    ObjectRef<SkillsPanel> skillPanel;
    /// The craft panel: known recipes and read books.
    ObjectRef<CraftPanel> craftPanel;
    /// The item tooltip and the chooser it opens (pour over, insert a power source).
    ObjectRef<ItemTooltip> tooltip;
    ObjectRef<CommonItemsPanel> commonItemsPanel;
    /// The health screen and the player's body: parts, wounds, effects, death.
    ObjectRef<HealthPanel> healthPanel;
    /// The windows open over the game; Escape closes the top one.
    ObjectRef<ScreenStack> screens;
    /// The need bars with their trend arrows, the vignettes and the map page.
    ObjectRef<HudBars> hudBars;
    ObjectRef<Vignettes> vignettes;
    ObjectRef<InvMap> invMap;
    /// The sleeper's black mask and panel; the run's end screen.
    ObjectRef<SleepPanel> sleepPanel;
    ObjectRef<DeathScreen> deathScreen;
    /// The running counters of this game (kills, loot, distance, calories).
    RunStatistics statistics;
    /// What the player's needs hurt and heal: the health panel's body.
    std::unique_ptr<NeedsBody> needsBody;
    /// The player has died: the run is over and is not saved again.
    bool IsPlayerDead() const;
    /// Once the world exists: paints it on the map page and puts the player's dot on it.
    void ShowWorldOnMap();
    /// The fixed values the perks change, until the player, health and vehicle
    /// systems hold their own: each reads its value here, or is rewired to it.
    PerkTargets perkTargets;
    /// The global 2D light.
    ObjectRef<Light2D> SunLight;

    // Zombies (GameControllerZombies.cpp).
    /// The live zombies (AllAI) and what they reach of the game.
    ZombieWorld zombies;
    /// The zombie kinds (AllAITypes), from data/; may be missing.
    const ZombieKinds* AllAITypes = nullptr;
    /// A zombie of kind `kind` at `at` under the map container; null for no such kind.
    ZombieAI* SpawnZombie(int kind, Vec2 at);
    /// Once the world is entered: in a new game each zombie marker of the
    /// world rolls its chance (scaled by the difficulty) and makes one of its
    /// kinds at its place; every marker then goes (a restored game's zombies
    /// come from its save). Returns how many were made.
    int SpawnZombiesAtMarkers();
    /// What searching a container needs of the running game (roll, drops, message).
    ContainerServices ContainerRules();
    /// A new world's containers come to life; returns how many the world holds.
    int StartContainers();
    /// The inventory's side column: the ground items above, the nearby objects below.
    void BuildSidePanels(GameObject& side);
    /// Zombies near the player are active, the others inactive objects.
    void RecalculateZombieState();

    // Vehicles (GameControllerVehicles.cpp).
    /// Every vehicle (AllVehicles), those with a running engine and what they reach of the game.
    VehicleWorld vehicles;
    /// The vehicle kinds (AllVehicleTypesPrefabs, AllLightVehiclesPrefabs), from data/; may be
    /// missing.
    const VehicleKinds* AllVehicleKinds = nullptr;
    /// The player's side of driving and the vehicle state panel.
    ObjectRef<VehicleDriver> vehicleDriver;
    ObjectRef<dw::VehicleConfigurationPanel> VehicleConfigurationPanel;
    /// A new vehicle of kind `kind` (an index of AllVehicleTypesPrefabs) at
    /// `at` facing `dir` under `parent` (the map container when null), its
    /// parts, fuel and charge drawn; null for no such kind.
    VehicleController* SpawnVehicle(int kind, Vec2 at, Vec2 dir, GameObject* parent = nullptr);
    /// One world tick of every running vehicle, walked over a copy: an engine
    /// stopping during the walk leaves the list.
    void UpdateVehicleSystem();
    /// Drops the entries whose vehicle no longer exists (entering the world).
    void DisableAllVehicleAnimators();
    /// What the vehicle markers make: the vehicle kinds, or without them the
    /// world content's parked stand-ins.
    VehicleChoices VehicleSpawnChoices(const WorldContent* content);

    // Interactable scenery (GameControllerInteractables.cpp).
    /// Every interactable object that registered itself when enabled.
    std::vector<ObjectRef<Interaction>> AllInteractableObjects;
    /// Set once the world is entered: later interactables draw their touch radius when enabled.
    bool interactablesEntered = false;
    /// Entering the world: missing entries dropped, radii drawn, the near ones switched on.
    void EnterInteractables();
    /// Removes every entry whose object no longer exists.
    void NullRecalcInteractableObjects();
    /// Interactables near the player have their touch area and animator on, the others off.
    void RecalcInteractableObjectsState();

    // Map events and the world's object and vehicle markers (GameControllerMapEvents.cpp).
    /// The objects spawned by markers that record them for the save.
    std::vector<GeneratedObjectToSave> AllSpawnedObjects;
    /// The objects the player moved or dropped, at their current places.
    std::vector<GeneratedObjectToSave> AllMovedObjects;
    /// The world objects' state streams of the last save or load (buildings, outdoors).
    std::vector<ObjCode> AllIndoorsWorldObjects, AllOutdoorObjects;
    /// What the markers rolled when the world was entered.
    SpawnerRollCounts spawnerCounts;
    /// Air drops fallen in this game.
    int airDrops = 0;
    const AudioClip* AirDropSound = nullptr;
    /// Once the world is entered: every world-object and vehicle marker rolls.
    void SpawnMarkersOnEntry();
    /// The aircraft is heard, the crate lands at `pos` and the map marks
    /// roughly where.
    void GenerateAirDrop(Vec2 pos);
    /// One of AllRandomNoices somewhere in the cities' square.
    void GenerateRandomSoundOnMap();
    /// One of `clips` played at `pos`; zombies near it go to look.
    void GenerateSoundOnMap(const std::vector<const AudioClip*>& clips, Vec2 pos);
    /// `fragmentsAmount` fragment rounds fly out from `pos`.
    void GenerateExplosion(Vec2 pos, std::uint16_t fragmentsAmount);

    // Audio: the music, the weather loops and their clips.
    ObjectRef<AudioSource> MusicHandler;
    std::vector<const AudioClip*> AllDayMusic, AllNightMusic, AllRandomNoices;
    const AudioClip* ZombieHitSound = nullptr;
    const AudioClip* PowerCutSound = nullptr;
    const AudioClip* RainSoundLight = nullptr;
    const AudioClip* RainSoundMedium = nullptr;
    const AudioClip* RainSoundHeavy = nullptr;
    ObjectRef<AudioSource> RainAudioPlayer, WindAudioPlayer, DustStormAudioPlayer,
        SnowStormAudioPlayer;
    /// Where one-shots of the player are heard (the power cut); the player's own source.
    ObjectRef<AudioSource> playerSoundSource;
    ObjectRef<ReverbZone> OuterAudioReverbZone, InnerAudioReverbZone;

    // Weather effects and the holders turned to the wind.
    ObjectRef<ParticleSystem> RainParticleSystem, DustParticleSystem, SnowParticleSystem,
        SnowStormParticleSystem, MistParticleSystem, WindPS;
    ObjectRef<GameObject> DustParticleHandler, SnowStormParticleHandler, WindZoneHandler;
    ObjectRef<WindZone> windZone;

    /// The settings screen's frame-rate choice (30, 60, 120, unlimited).
    ObjectRef<Dropdown> TargetFPSDropdown;
    /// The frame-rate counter overlay.
    ObjectRef<RectTransform> FPSCounter;
    /// Loads and shows the ads on the world tick's schedule.
    ObjectRef<AdsManager> adsManager;

    /// The start-up of the game scene, before its first world tick.
    void Start() override;
    void FixedUpdate() override { GameTick(); }
    void OnDestroy() override;
    const char* TypeName() const override { return "GameController"; }
    GameController();
    ~GameController() override;

    // The safety block: while on, trigger-exit, trigger-stay and collision
    // reactions do nothing, so a scene being torn down cannot change saved state.
    static void TurnOnSafetyBlock() { statics.SafetyBlockerActive = true; }
    static void TurnOffSafetyBlock() { statics.SafetyBlockerActive = false; }

    /// The debug scales that live on the controller and the engine back to 1
    /// (clock speed, time scale, regeneration, loot, experience) and god mode off.
    static void ResetDebugScales(Engine& engine);

    /// Time scale 0: physics steps, the world tick and scaled waits stop.
    void StopTime();
    /// Time scale 1.
    void UnStopTime();

    // Settings applied to the interface.
    void UpdateInputType();
    void UpdateTargetFPS();
    /// The frame-rate dropdown's entry for a target: 0 for 30, 1 for 60, 2 for
    /// 120, 3 for anything else (no cap).
    static int TargetFPSDropdownIndex(int targetFps);
    void UpdateDebugMode();
    void UpdateFPSCounter();
    void UpdateAutoDoors();

    // The world tick.
    /// Counts down one physics step; runs one world tick (a game minute) when due.
    void GameTick();
    /// Runs the works of one world tick in order (what GameTick does when due).
    void RunWorldTick();
    bool IsNight() const { return IsNightHour(Hours); }
    /// A debug jump of the clock: the sun takes the level a day of its easing
    /// gives at that time, and the clock and day/night displays follow.
    void SetClock(int hour, int minute);
    /// The temperature the player feels now, degrees Celsius.
    float WorldTemperature();
    void RecalculateDailyTemperatureForMidday();
    void RecalculateDailyTemperatureForMidnight();
    /// Once per tick: counts the track down by one physics step and, when it has
    /// run out, plays a random day or night track.
    void UpdateMusicSystem();
    /// The power fails for the rest of the scene: building lights go, the cut is heard.
    void DisableLightSupply();

    // Weather.
    /// Draws a new weather period and applies its wind, rain target and effects.
    void SetRandomWeather();
    /// The weather period in Weather, WeatherTime and RainToReach (a loaded
    /// game's) takes effect again, with fresh winds.
    void ResumeWeather();
    /// Sets the wind strength and draws a new wind direction.
    void UpdateWind(float windStrength);
    void UpdateRain();
    // Each tick a weather loop's volume moves towards its target; a source faded
    // to exactly 0 stops.
    void UpdRainAudio();
    void UpdWindAudio();
    void UpdDustAudio();
    /// Entering a building: the inner acoustics replace the outer.
    void SwitchOnInnerReverbZone();
    void SwitchOnOuterReverbZone();

    /// The wind direction drawn by the last UpdateWind, degrees.
    float windDirection() const { return windDirection_; }
    /// World ticks (game minutes) run since this controller started.
    std::int64_t worldTicks() const { return worldTicks_; }

private:
    void RunWork(TickWork work);
    void ApplyWeather(const WeatherDraw& draw);
    void ApplyWeatherSounds(const WeatherDraw& draw);
    /// Starts `fade`, stopping the one `running` was (each source has one slot).
    void StartFade(CoroutineId& running, Task fade);
    void ApplyClockDisplay();
    void CreatePlayerInventory();
    /// Joins the character screen's rules to the player and the skills.
    void WireCharacter();
    /// One game minute of rain (or drying) on the clothes.
    void UpdateClothesWetness();
    /// Connects the skills panel to the perk targets, the sun and the inventory.
    void StartSkills();
    /// Connects the craft panel to the inventory and the skills, and learns
    /// the start recipes.
    void StartCrafting();
    /// Connects the health panel to the player, the inventory and the perks,
    /// and clears the figure's wound marks for the new scene.
    void StartHealth();
    /// The health panel's minute tick, or its hour tick.
    void RunHealthTick(bool hourly);
    /// The world's part of the start-up: empty city lists, the player held
    /// aside, and the starting cities generated or replayed (roads grow after).
    void StartWorld();
    void ApplyDayNightIcon();
    /// The player's minute of needs (with the bars' trends and the vignettes).
    void PlayerMinute();
    /// While the player sleeps, the sleep panel's estimate follows the hour.
    void UpdateSleepEstimate();
    /// Finds the need bars and vignettes the scene built (unless wired already)
    /// and lets the player's dot on the map follow the player.
    void StartHud();
    /// Joins the zombies to the player, the inventory, the skills and the loot.
    void StartZombies();
    /// Joins the vehicles to the difficulty, the perks, the player and the skills.
    void StartVehicles();
    void StartNearObjects();
    void RefreshNearObjects();
    /// The exploding kind bursts into the weapons' fragment rounds.
    void StartZombieFragments(Player& p);
    ShelterState Shelter() const;
    float NightVisionCoef() const;
    /// General experience from time survived (nothing without a skills panel).
    void GainExperience(float amount);

    float windDirection_ = 0.0f;
    bool curveWarningLogged_ = false;
    CoroutineId rainFade_ = 0, dustFade_ = 0, snowStormFade_ = 0;
    std::int64_t worldTicks_ = 0;
};

}  // namespace dw
