#pragma once
// The world-generation controller of the game scene. Its static state (the map
// size, the generation parameters, the occupancy grid, the road list and the
// placed cities) outlives the scene; the instance holds the templates and runs
// the generation: starting cities, road growth one piece per frame, cities at
// road ends, and finally entering the world (player, trees, loading screen).
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/world/MapGrid.h"
#include "game/world/MapTypes.h"

namespace dw {

struct AsyncOperation;
class Building;
class GameObject;
class Item;
class Location;
class Log;
class MapObjectHandler;
class Random;
class Road;
struct BuildingTemplate;
struct LocationTemplate;
struct RoadTemplate;
struct TreeTemplate;
class WorldContent;

/// The static state of the map: one copy for the application. It outlives
/// the scene, so what it keeps of the scene are handles (ObjectRef), never pointers.
struct MapStatics {
    /// Half the side of the map: it spans [-MapLength, MapLength) on both axes.
    int MapLength = 400;
    /// Shortest road, in pieces; a road has roadLength + [0, roadRand) pieces.
    std::uint8_t roadLength = 12;
    std::uint8_t roadRand = 40;
    /// Tree placement attempts.
    int MaxTreeAmount = 7500;
    /// Starting cities still to place, and cities still to place at road ends.
    std::uint8_t StartedLocationsCount = 6;
    std::uint8_t ProceduralLocationsCount = 12;
    /// The two counts as they were when generation began (the saved values).
    std::uint8_t StartedLocationsCountUnModified = 6;
    std::uint8_t ProceduralLocationsCountUnModified = 12;
    MapGrid MapStructures;
    /// Every road piece that still grows (pieces leave it when their Road goes).
    /// Handles, as the list outlives the scene.
    std::vector<ObjectRef<Road>> RoadList;
    /// Locations placed so far in this scene; also the next saved city to replay.
    std::uint8_t GlobalCityOrder = 0;
    /// The cities to save (new game) or the saved cities to replay (restored game).
    std::vector<CityData> SitiesToSaveList;
    /// The cities placed so far in this scene; every distance test uses it.
    std::vector<CityData> TempSitiesList;
};

class MapController : public Component {
public:
    static inline MapController* instance = nullptr;
    static inline MapStatics statics{};

    /// Spread of an air drop's map mark, world units.
    static constexpr int RANDOM_MAP_SIGNS_DISPLACE = 25;
    /// Transparencies of building parts: normal, doors seen from inside, a roof
    /// seen from behind the building.
    static constexpr float ON_ALPHA = 1.0f;
    static constexpr float OFF_ALPHA = 0.6f;
    static constexpr float BACKPART_ALPHA = 0.35f;
    /// Draws allowed for one random position before the last one is taken.
    static constexpr int kMaxPositionDraws = 10000;

    // ---- Templates (from the world content, see UseContent) ----
    std::vector<const LocationTemplate*> StartedLocations, TopLocations, RightLocations,
        BottomLocations, LeftLocations;
    /// BuildingSlot{W}x{H} for W, H in 1..5, indexed [W - 1][H - 1].
    std::array<std::array<std::vector<const BuildingTemplate*>, 5>, 5> BuildingSlots;
    std::vector<const RoadTemplate*> horizontalRoads, verticalRoads, crossroads;
    std::vector<const RoadTemplate*> topRoadsFin, rightRoadsFin, bottomRoadsFin, leftRoadsFin;
    std::vector<const TreeTemplate*> trees;

    // ---- Scene wiring (set by the scene builder) ----
    /// The three grounds; the scenario keeps one and destroys the others.
    ObjectRef<GameObject> GrassDefault, SandGrass, SnowGrass;
    /// Parent of every generated map object (locations, roads, trees).
    ObjectRef<GameObject> MapTransf;
    /// Parent of generated buildings (the game controller's container).
    ObjectRef<GameObject> MapContainer;
    /// The player's object, placed when the world is entered.
    ObjectRef<GameObject> player;
    /// The cover shown while the world grows; destroyed 0.25 s after entering.
    ObjectRef<GameObject> LoadingScreen;
    /// Where the cover reads its progress (GenerationProgress, set every frame).
    std::shared_ptr<AsyncOperation> loadingProgress;

    /// A restored game's player position.
    Vec2 PlayerPosition;

    // ---- Run-time state ----
    /// One cell per tree attempt; (0, 0) for an attempt that placed no tree.
    std::vector<Vec2i> MapLoadedTreeChunksPos;
    /// Entering the world has run.
    bool AlreadyInit = false;
    /// A restored game's saved object states have been applied to this world.
    bool savedWorldRestored = false;
    // The game controller's registries of the world, kept here for now.
    std::vector<ObjectRef<Location>> AllLocations;
    std::vector<ObjectRef<Building>> AllBuildings;
    std::vector<SaveBuilding> BuildingsForSave;
    /// Called once the world has been entered.
    std::function<void()> onWorldEntered;
    /// The player's message line (text and colour, shown at once); logged while unset.
    std::function<void(const std::string&, Color32)> playerMessage;
    /// Whether the player carries an item of a kind (key cards); nothing while unset.
    std::function<bool(const Item&)> playerCarries;

    void Awake() override;
    /// Keeps the ground of the scenario.
    void OnEnable() override;
    /// Enters the world if growth has stopped without anything scheduling it.
    void Update() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "MapController"; }

    /// Takes the template arrays of `content` (which must outlive the scene).
    void UseContent(const WorldContent& content);
    /// The content last taken by UseContent (its markers' and map events' objects).
    const WorldContent* content = nullptr;

    // ---- Limits and queries ----
    static int CityMapLength() { return statics.MapLength - 40; }
    static int TreeMapLength() { return statics.MapLength - 4; }
    /// True on or beyond the map edge: x or y >= MapLength or <= -MapLength.
    static bool IsRoadOutOfMapLimits(Vec2 v);
    static bool IsOutOfMapLimits(const GameObject& object);
    /// The same test against CityMapLength.
    static bool IsCityOutOfMapLimits(Vec2 v);
    static bool IsCityOutOfMapLimits(const GameObject& object);
    /// The cell holds no map object. A position outside the grid is never empty.
    static bool IsThisPosEmpty(Vec2 v);
    static bool IsThisPosEmpty(int x, int y);
    static GameObject* GetObjInThisPos(int x, int y);
    static GameObject* GetObjInThisPos(Vec2 v);
    /// Registers the handler's object in the cell of its position (logged and
    /// skipped outside the grid).
    static void SetMapObjInThisPos(MapObjectHandler& handler);
    /// A new empty grid of the current MapLength; no roads, no placed cities.
    static void ResetMap();
    /// relatedPosition moved by Offset in `direction`; other directions log
    /// "Invalid direction in CalculateDisplacement()" and return it unchanged.
    static Vec2 CalculateDisplacement(Vec2 relatedPosition, Direction direction, float Offset,
                                      Log& log);
    /// Top<->Bottom, Right<->Left, None stays; anything else logs and gives Finish.
    static Direction NegateDirection(Direction direction, Log& log);
    /// False when a placed city is nearer than its own radius (squared test).
    static bool IsEnoughDistanceToCities(Vec2 pos);
    /// A random position (x drawn first) away from every city; after
    /// kMaxPositionDraws failed draws the last one is logged and returned.
    static Vec2 GetRandomPositionExeptLocations(Random& rng, Log& log);
    /// A location of radius CitySize fits at pos: inside the city zone, on an empty
    /// cell, not overlapping a placed city, no road piece within CitySize + 2.
    static bool CheckFullLocationSpawn(Vec2 pos, std::uint8_t CitySize);
    /// Applies a saved map size; anything but 200, 300 or 400 is logged and gives 300.
    static void ApplySavedMapSize(int mapSize, Log& log);

    // ---- Cities ----
    /// Places the starting cities of a new game and starts their roads.
    void GenerateStartCities();
    /// Replays the starting cities of a restored game.
    void LoadStartCities();
    /// Creates a location from the array of `direction` (None: the starting
    /// cities) one radius beyond relatedPosition; false when it does not fit.
    bool SetUpLocation(Vec2 relatedPosition, Direction direction);
    /// Recreates the next saved city; false when none is left.
    bool LoadLocation(Direction direction);
    /// The templates of a footprint; widths and heights outside 1..4 use 5.
    const std::vector<const BuildingTemplate*>& GetBuildingArray(int Width, int Height) const;

    // ---- Roads ----
    /// A piece drawn from `set` at `position` under MapTransf; nullptr (logged)
    /// for an empty set.
    Road* CreateRoadPiece(const std::vector<const RoadTemplate*>& set, Vec2 position,
                          const char* setName);
    /// The end pieces closing a road heading `direction`; nullptr for Finish and None.
    const std::vector<const RoadTemplate*>* EndPieces(Direction direction) const;
    /// Growth bookkeeping: a step was scheduled, or will not run after all.
    void OnGrowthScheduled() { ++pendingGrowth_; }
    void OnGrowthFinished() {
        if (pendingGrowth_ > 0) --pendingGrowth_;
    }
    int pendingGrowth() const { return pendingGrowth_; }
    /// Rough share of the generation done, 0..1, for the loading screen.
    float GenerationProgress() const;

    // ---- Trees ----
    /// Scatters the forest over the free cells (new game).
    void GenerateTrees();
    /// Puts the saved trees back (restored game); (0, 0) entries are failed attempts.
    void LoadTrees();
    int treeCount() const { return treeCount_; }

    // ---- Entering the world ----
    /// Schedules InitGameExecuteHelper after `time` seconds of scaled time.
    void InitGameWithinSeconds(float time);
    /// The delay a road end waits before entering: 0.125 s per placed city + 2.25 s.
    static float InitDelay();
    void InitGameExecuteHelper() { InitGame(); }
    /// Enters the world; only the first call in a scene does anything.
    void InitGame();
    /// A restored game is being replayed (the game controller's choice).
    static bool NeedToLoadGame();
    /// Road pieces in the world when it was entered.
    int roadPieceCount() const { return roadPieceCount_; }
    /// Doors a new world locked when it was entered.
    int lockedDoors() const { return lockedDoors_; }
    /// Wall-clock milliseconds from the first city to the entered world (0 before).
    double worldgenMs() const { return worldgenMs_; }

    /// `preferred`, or MapTransf when it is missing.
    GameObject* Parent(const ObjectRef<GameObject>& preferred) const;

private:
    const std::vector<const LocationTemplate*>* LocationsFor(Direction direction) const;
    void StartLocationRoads(Location& location, const std::vector<std::uint8_t>& lengths);
    /// The building the player starts in (nullptr when none could take the player).
    Building* PlacePlayerInBuilding();
    void CreateTree(const TreeTemplate& tree, Vec2 position);

    void BeginGeneration();

    int pendingGrowth_ = 0;
    std::chrono::steady_clock::time_point generationStart_;
    double worldgenMs_ = 0.0;
    bool growthStarted_ = false;
    bool initScheduled_ = false;
    int treeCount_ = 0;
    int roadPieceCount_ = 0;
    int lockedDoors_ = 0;
};

}  // namespace dw
