/*
 * Loads the authored content once, registers the menu and game scenes, and builds their objects
 * when a scene is loaded. Both registered builders share one GameSession, which carries the
 * options, content and storage from scene to scene, so the controllers can keep plain pointers
 * into it. The game scene comes up in three queued steps: the world and player, then the screens
 * and HUD, then the game controller that joins them. The steps hand their objects on through
 * shared references. RegisterGameScenes has to succeed before StartGame loads either scene.
 */
#include "game/core/GameScenes.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/InterpolatedView.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/CoreContent.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/core/WeatherRig.h"
#include "game/crafting/CraftPanel.h"
#include "game/crafting/CraftScreen.h"
#include "game/health/HealthContent.h"
#include "game/health/HealthPanel.h"
#include "game/health/HealthScreen.h"
#include "game/items/CharacterScreen.h"
#include "game/items/CharacterScreenSetup.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemTooltip.h"
#include "game/items/OnGroundSlotsPanel.h"
#include "game/items/SlotLayout.h"
#include "game/items/TooltipWiring.h"
#include "game/persistence/GameSave.h"
#include "game/persistence/GameSaveFile.h"
#include "game/persistence/SaveLoadSystem.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/PlayerContent.h"
#include "game/player/PlayerEntry.h"
#include "game/player/PlayerPickUp.h"
#include "game/player/PlayerSkills.h"
#include "game/player/WeaponControls.h"
#include "game/player/WeaponsContent.h"
#include "game/player/WornSprites.h"
#include "game/player/WornSpritesContent.h"
#include "game/player/ZombieKinds.h"
#include "game/skills/SkillsContent.h"
#include "game/skills/SkillsScreen.h"
#include "game/ui/AchievementOverlays.h"
#include "game/ui/AchievementSystem.h"
#include "game/ui/DeathScreen.h"
#include "game/ui/GameHud.h"
#include "game/ui/HudOverlays.h"
#include "game/ui/InGameMenu.h"
#include "game/ui/InvMap.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MenuDifficulty.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/MessageLine.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/Settings.h"
#include "game/ui/SleepPanel.h"
#include "game/vehicles/VehicleConfigurationPanel.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleDashboard.h"
#include "game/vehicles/VehicleDriver.h"
#include "game/vehicles/VehicleKinds.h"
#include "game/world/KeyCardLocks.h"
#include "game/world/MapController.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldContentLoader.h"
#include "game/world/WorldGenRun.h"
#include "game/world/WorldScene.h"
#include "platform/storage/FolderContentSource.h"
#include "platform/storage/Storage.h"

namespace dw {

namespace {

constexpr const char* kSaveFile = SaveLoadSystem::kSaveFile;

// What the scene builders share for the life of the application.
struct GameSession {
    // A copy, because the scenes are built after RegisterGameScenes has returned and the caller's
    // object may be gone by then.
    GameOptions options;
    // The core content, items, slot layout, zombie kinds and vehicle kinds are handed to the game
    // controller by address. They must not be replaced or moved while a game scene lives.
    CoreContent content;
    ItemCatalogue items;
    SlotLayout slotLayout;
    SkillsContent skills;
    HealthContent health;
    // Null when the world could not be loaded; RegisterGameScenes refuses to start then, so the
    // scene builders can rely on it.
    std::unique_ptr<WorldContent> world;
    PlayerContent player;
    WornSpritesContent worn;
    ZombieKinds zombieKinds;
    VehicleKinds vehicleKinds;
    WeaponsContent weapons;
    DifficultyTables difficulty;
    OverlayContent overlays;
    /// The persistent data folder; null when none was given (nothing persists).
    std::unique_ptr<Storage> storage;

    bool SaveExists() const { return SaveLoadSystem::IsSaveExists(); }

    /// Reads the save into GameController::saveGameData for the game scene's
    /// start-up; false (logged) when there is none or it is damaged.
    bool LoadSaveForStartUp(Log& log) const {
        if (!SaveExists()) return false;
        // The dereference rests on SaveExists being false when there is no data folder.
        GameSaveRead read = ReadGameSave(*storage);
        if (!read.ok) {
            log.Errorf("{}; a new game starts and the file is kept", read.problem);
            return false;
        }
        // The record stays in the static after start-up, because the world has to be entered
        // before ApplySaveOnWorldEntry can apply it.
        GameController::saveGameData = std::move(read.record);
        return true;
    }

    /// Hands the running game to the save writer; a refusal is said at once,
    /// the outcome of the write when the writer reports it (SaveFinished).
    void SaveGame(Log& log) const {
        // Outside a running game there is nothing to save and nobody to tell, so the request is
        // dropped without a message.
        GameController* game = GameController::instance;
        Manager* manager = Manager::instance;
        if (!game || !manager) return;
        // No write will begin here, so no outcome would ever arrive later; the refusal has to be
        // reported now.
        if (!storage) {
            manager->ReportSave({false, "There is no data folder to save in"});
            return;
        }
        // An empty string means the save was accepted, not that it is on disk. The result of the
        // write reaches the manager later, or through waitForSave.
        if (std::string problem = SaveRunningGame(*game, log); !problem.empty())
            manager->ReportSave({false, std::move(problem)});
    }

    // Static, so the manager can hold it as a plain function without a session.
    static void SaveFinished(const SaveFileResult& result) {
        // A window that asked for the save (the in-game menu) says it itself;
        // the line would only show through it.
        const GameController* game = GameController::instance;
        if (game && game->screens && !game->screens->empty()) return;
        SayOnMessageLine(result.ok ? std::string("Game saved") : result.reason, result.ok);
    }

    // Without a player the text is dropped, since the message line is reached through the player.
    static void SayOnMessageLine(const std::string& text, bool good) {
        GameController* game = GameController::instance;
        if (Player* p = game ? game->player.Get() : nullptr)
            p->ThrowMessage(text, good ? MessageLine::kNotice : MessageLine::kRefusal);
    }
};

// Gives the manager its save callbacks, in the menu and in the game alike. IsInGame must be set
// and the save system started before this call, as both decide what is read here. The callbacks
// keep a raw session pointer, which holds because the registered scene builders own the session.
void WireStorage(GameSession& session, Manager& manager) {
    GameSession* s = &session;
    Log* log = &manager.engine().log();
    // A damaged save is not offered for continuing; the menu says why.
    if (s->SaveExists() && !manager.IsInGame) {
        // This early read serves the menu, which shows the save's version or its problem. The game
        // scene skips it and reads the record through LoadSaveForStartUp instead.
        GameSaveRead read = ReadGameSave(*s->storage);
        if (read.ok)
            manager.savedGameVersion = read.record.GameVersion;
        else
            manager.saveProblem = read.problem;
    }
    // Evaluated at each call. A damaged file counts as no save until deleteSave clears the
    // problem, after which a newly written save is offered again.
    manager.saveExists = [s, &manager] { return s->SaveExists() && manager.saveProblem.empty(); };
    manager.deleteSave = [&manager] {
        SaveLoadSystem::DeleteSave();
        manager.saveProblem.clear();
    };
    manager.saveGame = [s, log] { s->SaveGame(*log); };
    // Waiting also hears the outcome, so "Game saved" is logged before a quit.
    manager.waitForSave = [] {
        SaveLoadSystem::WaitForSave();
        // The poll has to follow the wait, because an outcome is there to fetch once the write has
        // ended. An empty poll reports nothing.
        if (std::optional<SaveFileResult> done = SaveLoadSystem::PollSave())
            if (Manager* manager = Manager::instance) manager->ReportSave(*done);
    };
    manager.onSaveFinished = &GameSession::SaveFinished;
    manager.updateAchievements = [] { UpdateAchievementsOfScene(true); };
}

// Runs first in both scene builders, before WireStorage asks whether a save exists. The storage
// pointer is null when no data folder was given.
void StartUpSaveSystem(GameSession& session, Scene& scene) {
    Engine& engine = scene.engine();
    SaveLoadSystem::StartUpRecords(session.storage.get(), &engine.log(), &engine.audio().mixer());
}

// The menu is built at once, so the step list stays unused. IsInGame is set before WireStorage,
// which reads the save for the menu alone, and the menu screen is created after the manager has
// its callbacks.
void BuildMenuScene(GameSession& session, Scene& scene, SceneSteps&) {
    StartUpSaveSystem(session, scene);
    auto* manager = scene.CreateGameObject("Manager")->AddComponent<Manager>();
    manager->IsInGame = false;
    WireStorage(session, *manager);
    Settings::LoadSettingsAtStart(scene.engine());
    CreateMenuScreen(scene, *manager);
    BuildMenuOverlays(scene, *manager, session.overlays);
}

// Creates the containers, the manager and the screen stack at once and queues the rest. The steps
// run after this function has returned, so they may capture the session and scene by reference but
// not its local variables.
void BuildGameScene(GameSession& session, Scene& scene, SceneSteps& steps) {
    StartUpSaveSystem(session, scene);
    for (const char* container :
         {"PlayersContainer", "MapContainer", "WhereToSpawnItems", "TempObjectsContainer"})
        scene.CreateGameObject(container);
    auto* manager = scene.CreateGameObject("Manager")->AddComponent<Manager>();
    manager->IsInGame = true;
    WireStorage(session, *manager);
    Settings::LoadSettingsAtStart(scene.engine());

    // One build step per frame, so the loading screen shows the scene coming up.
    auto view = std::make_shared<ObjectRef<GameObject>>();
    // These holders are filled by one step and read by a later one. Each is a shared pointer
    // because the local variables are gone by then, and the ObjectRef inside can be tested, as a
    // part may not have been built.
    auto hud = std::make_shared<ObjectRef<GameHud>>();
    auto world = std::make_shared<ObjectRef<MapController>>();
    auto skills = std::make_shared<ObjectRef<SkillsScreen>>();
    auto character = std::make_shared<ObjectRef<CharacterScreen>>();
    auto craft = std::make_shared<ObjectRef<CraftScreen>>();
    auto health = std::make_shared<ObjectRef<HealthPanel>>();
    auto player = std::make_shared<ObjectRef<Player>>();
    auto screens = std::make_shared<ObjectRef<ScreenStack>>(
        scene.CreateGameObject("Screens")->AddComponent<ScreenStack>());
    // The map controller comes before the game controller, whose start-up grows the world.
    steps.Add([&session, &scene, view, world, player] {
        WorldSceneOptions options;
        options.content = session.world.get();
        // The real player is built right below, so the world scene must not add its own.
        options.standInPlayer = false;
        WorldSceneParts parts = BuildWorldScene(scene, options);
        PlayerParts built = BuildPlayer(scene, session.player);
        AddPlayerWeapons(*built.player, session.weapons, session.player.outfit);
        BuildWornSprites(*built.player, session.worn, session.slotLayout,
                         session.player.bodyAnimator);
        // The map controller gets the player's object before its start-up, which happens after the
        // last step has added the game controller.
        parts.map->player = &built.player->gameObject();
        *view = built.camera;
        *world = parts.map;
        *player = built.player;
        // The two callbacks below stay with the map controller and may run long after this step.
        // They hold object references they can test before use; the map is captured raw because it
        // owns the callback.
        ObjectRef<GameObject> camera = built.camera;
        ObjectRef<Player> entering = built.player;
        MapController* map = parts.map;
        map->playerMessage = [entering](const std::string& text, Color32 colour) {
            if (Player* p = entering.Get())
                p->ThrowMessage(text, Color::FromBytes(colour.r, colour.g, colour.b, colour.a));
        };
        const bool overview = session.options.mapOverview;
        // Runs when the roads have grown and the world is entered. The order matters: the player
        // enters first, then a loaded save is laid over the world, and then the map, zombies,
        // containers and interactables start from that state.
        map->onWorldEntered = [map, camera, entering, overview] {
            // The second argument is true for a new game and false when a save is about to be
            // applied.
            if (Player* p = entering.Get()) EnterWorld(*p, !MapController::NeedToLoadGame());
            if (MapController::NeedToLoadGame())
                ApplySaveOnWorldEntry(GameController::saveGameData);
            if (GameController* c = GameController::instance) {
                c->ShowWorldOnMap();
                c->SpawnZombiesAtMarkers();
                c->SpawnMarkersOnEntry();
                c->StartContainers();
                c->EnterInteractables();
                c->DisableAllVehicleAnimators();
            }
            ConnectKeyCards(*map);
            if (overview && camera) FrameWholeMap(*map, *camera);
        };
    });
    // The controls need both the HUD and the player from the first step. Each builder that needs a
    // missing part is skipped instead of failing.
    steps.Add([&session, &scene, hud, world, skills, character, craft, health, player, screens] {
        *hud = CreateGameHud(scene);
        *character = BuildCharacterScreen(scene, session.slotLayout, *screens, *hud, *player);
        *craft = CreateCraftScreen(scene);
        (*craft)->screens = *screens;
        if (*hud) AddCraftHudButton(**hud, **craft);
        (*character)->openCraft = [screen = *craft] {
            if (screen) screen->Toggle();
        };
        *health = CreateHealthScreen(scene, session.health);
        (*health)->canOpen = [] { return WorldEntered(); };
        if (*hud) CreateHealthHudButton(**hud, **health);
        *skills = CreateSkillsScreen(scene, session.skills);
        (*skills)->screens = *screens;
        (*skills)->canOpen = [] { return WorldEntered(); };
        if (*hud && (*hud)->SkillsButton)
            (*hud)->SkillsButton->onClick.AddListener([screen = *skills] {
                // The listener holds a reference rather than a pointer and does nothing once the
                // screen is gone.
                if (screen) screen->Toggle();
            });
        // Before the player's controls, which take its black vignette.
        if (*hud && *player) BuildHudOverlays(scene, **hud, **player);
        if (*hud && *player) BuildPlayerControls(**hud, **player);
        if (*hud && *player) BuildGroundControls(**hud, **player);
        if (*hud && *player) BuildWeaponControls(**hud, **player);
        // Passes plain pointers, any of which may be null when its part was not built.
        BuildGameMenus(scene, screens->Get(), hud->Get(), player->Get());
        // The cover stays over the world while its roads grow.
        if (MapController* map = world->Get(); map && *hud) {
            // The map and the cover share one AsyncOperation, through which the map's progress
            // reaches the screen. This must be in place before the next step, because the game
            // controller's start-up begins the growth.
            LoadingScreen* cover = CreateLoadingScreen((*hud)->gameObject());
            map->loadingProgress = std::make_shared<AsyncOperation>();
            cover->Show(map->loadingProgress);
            map->LoadingScreen = &cover->gameObject();
        }
    });
    // Has to be the last step: it stores references to nearly everything the first two made, and
    // adding the controller sets off the world's growth.
    steps.Add([&session, &scene, manager, view, hud, skills, character, craft, health, player,
               screens] {
        // The component is added first and filled in below, so its start-up must not run before
        // this step ends. It needs the content, the catalogue and saveExists by then.
        auto* controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();
        controller->screens = *screens;
        controller->character = *character;
        controller->content = &session.content;
        controller->catalogue = &session.items;
        controller->slotLayout = &session.slotLayout;
        controller->AllAITypes = &session.zombieKinds;
        controller->AllVehicleKinds = &session.vehicleKinds;
        // Without a player or a HUD there is no driver, no dashboard and no configuration panel,
        // and the vehicle references stay null.
        if (Player* p = player->Get(); p && *hud) {
            auto* driver = p->gameObject().AddComponent<VehicleDriver>();
            driver->player = p;
            // The driver works on the controller's own vehicle collection by address, so it
            // depends on the controller staying alive.
            driver->world = &controller->vehicles;
            driver->ObjectsToDisableInCar = p->bodyView ? &p->bodyView->gameObject() : nullptr;
            controller->vehicleDriver = driver;
            VehicleDashboard* dash = BuildVehicleControls(**hud, *driver);
            controller->VehicleConfigurationPanel =
                CreateVehicleConfigurationPanel(scene, *driver, screens->Get());
            ObjectRef<dw::VehicleConfigurationPanel> panel = controller->VehicleConfigurationPanel;
            if (dash && dash->ConfigureButton)
                if (auto* b = dash->ConfigureButton->GetComponent<Button>())
                    b->onClick.AddListener([panel] {
                        if (panel) panel->Toggle();
                    });
            // The reference is made even from a null dashboard; the callback then does nothing.
            controller->vehicles.refreshEngineButtons = [d = ObjectRef<VehicleDashboard>(dash)] {
                if (d) d->RefreshState();
            };
        }
        // The stats live in the controller and the player is given their address further down, so
        // both see the same values.
        controller->playerStats = session.items.MakePlayerStats();
        controller->perkTargets.MaxWeightToCarry = session.player.maxWeightToCarry;
        controller->manager = manager;
        controller->hud = *hud;
        controller->sleepPanel = CreateSleepPanel(scene);
        controller->deathScreen = CreateDeathScreen(scene);
        if (*skills) controller->skillPanel = (*skills)->panel;
        // The ground items and the map are pages of the character screen.
        if (CharacterScreen* screen = character->Get()) {
            if (GameObject* side = screen->sidePanel.Get()) controller->BuildSidePanels(*side);
            if (GameObject* page = screen->mapPage.Get()) controller->invMap = CreateInvMap(*page);
        }
        if (*craft) controller->craftPanel = (*craft)->panel;
        controller->healthPanel = *health;
        controller->player = *player;
        if (Player* p = player->Get()) p->stats = &controller->playerStats;
        if (*skills) WirePlayerSkills(*player, (*skills)->panel);
        controller->DailyTemparatureCurve = Curve(session.content.temperatureKeys);
        // Does more than its name says: it also reads the save into GameController::saveGameData.
        // A damaged save answers false, and the controller starts a new game while the file stays.
        // The manager's callback of the same name reads nothing.
        controller->saveExists = [s = &session, log = &scene.engine().log()] {
            return s->LoadSaveForStartUp(*log);
        };
        // The weather rig is attached to the camera from the first step, so it is left out without
        // one.
        if (*view) BuildWeatherRig(scene, *controller, session.content, **view);
        BuildItemTooltip(scene, *controller);
        // The fuel actions of the tooltip work on the vehicle the player stands at.
        if (ItemTooltip* tooltip = controller->tooltip.Get())
            tooltip->nearVehicle = [driver = controller->vehicleDriver]() -> FuelTank* {
                // Answers null when there is no driver or no vehicle stands near, so the tooltip
                // has to test the result. The driver was captured by value, which is why this
                // comes after vehicleDriver has been set.
                return driver ? driver->NearVehicleController.Get() : nullptr;
            };
        BuildGameOverlays(scene, *manager, *controller, *hud ? &(*hud)->gameObject() : nullptr,
                          session.overlays, scene.engine().log());
    });
}

}  // namespace

// Loads and checks the whole content before it changes statics, registers a scene or deletes a
// save. A false return therefore leaves the old save as it was, even when a new game was asked
// for.
bool RegisterGameScenes(Engine& engine, const GameOptions& options) {
    auto session = std::make_shared<GameSession>();
    session->options = options;
    // One source for every loader; each records its problems, which are summed
    // and logged once here.
    const FolderContentSource source(options.contentDir);
    ContentErrors errors;
    session->content = LoadCoreContent(source, errors);
    // The items and the slot layout load early because later loaders take them as arguments.
    // Moving a loader above them would hand it an empty catalogue.
    session->items = ItemCatalogue::Load(source, errors);
    session->slotLayout = SlotLayout::Load(source, errors);
    session->skills = SkillsContent::Load(source, errors);
    session->health = HealthContent::Load(source, session->items, session->slotLayout, errors);
    session->world = LoadWorldContent(source, "world", &session->items, errors);
    session->player = LoadPlayerContent(source, errors);
    session->zombieKinds = ZombieKinds::Load(source, engine, &session->items, errors);
    session->vehicleKinds = VehicleKinds::Load(source, engine, session->items, errors);
    session->weapons = LoadWeaponsContent(source, errors);
    session->difficulty = DifficultyTables::Load(source, errors);
    session->overlays = LoadOverlayContent(source, &session->items, errors);
    // Loaded last, as it needs the items, the slot layout, the player's body animator and the
    // sprite names of the atlas.
    session->worn = LoadWornSprites(
        source, session->items, session->slotLayout,
        WornSpriteNamesOf(engine.render().sprites(), session->player.bodyAnimator.get()), errors);
    // The world is tested on its own because it is dereferenced just below. When it alone is
    // missing, the message can report 0 errors and the start is still refused.
    if (const std::size_t count = LogContentErrors(errors, engine.log());
        count > 0 || !session->world) {
        engine.log().Errorf("The game's content has {} error(s); refusing to start", count);
        return false;
    }
    engine.render().sprites().SetMetresPerUnit(session->content.metresPerWorldUnit);
    session->world->BindSprites(engine.render().sprites(), engine.log());
    // Applied once at registration and not at each scene build. The test is for 0 or more because
    // 0 is a valid size.
    if (options.worldSize >= 0) ApplyWorldSize(options.worldSize);
    ApplyMenuOptions(session->difficulty, options);
    // An empty folder leaves the storage null, and SaveGame then answers with a refusal.
    if (!options.dataDir.empty())
        session->storage = std::make_unique<Storage>(options.dataDir, engine.log());
    // Each lambda holds a share of the session, which keeps it alive as long as the scenes are
    // registered. The raw pointers handed out by the builders depend on this.
    engine.scenes().Register(
        Manager::kMenuScene, "Menu",
        [session](Scene& scene, SceneSteps& steps) { BuildMenuScene(*session, scene, steps); });
    engine.scenes().Register(
        Manager::kGameScene, "Game",
        [session](Scene& scene, SceneSteps& steps) { BuildGameScene(*session, scene, steps); });
    // A new game from the command line drops the old save as the menu's button would.
    if (options.newGame && session->storage) {
        // Goes to the storage directly, because the save system is given its storage when a scene
        // is built, which has not happened yet. The backup goes too, so nothing of the old game is
        // left to continue.
        session->storage->Delete(kSaveFile);
        session->storage->Delete(SaveLoadSystem::kSaveBackupFile);
    }
    return true;
}

// Both options load the same scene; what differs is the save. For newGame the file was deleted at
// registration, so that option wins when both are set and there is a data folder. Continuing
// without a readable save starts a new game. The game scene loads asynchronously because it is
// built over several frames, while the menu is built in one go.
void StartGame(Engine& engine, const GameOptions& options) {
    if (options.newGame || options.continueGame)
        engine.scenes().LoadSceneAsync(Manager::kGameScene);
    else
        engine.scenes().LoadScene(Manager::kMenuScene);
}

}  // namespace dw
