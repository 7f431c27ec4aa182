// A town of 100 zombies after the player: BM_ZombieTown runs the game's own
// fixed step (every zombie's sight ray and steering, the player's targeting
// and melee, our physics layer with its contact reports) with the authored
// zombie kinds in a grid of walled buildings; BM_ZombieTownDriving the same
// with the player driving a car through them; BM_ZombieTownRawPhysics steps
// Box2D alone with the same bodies, sensors and walls, the zombies heading
// for the player within its noticing reach and strolling elsewhere. Both report the median step
// and, as counters, the 50th and 99th percentile of single steps (microseconds).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "BenchScene.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/items/ItemCatalogue.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieKinds.h"
#include "game/player/ZombieLocator.h"
#include "game/player/ZombieWorld.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleKinds.h"
#include "game/vehicles/VehicleWorld.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/FolderContentSource.h"

namespace {

using namespace dw;

constexpr float kStep = 0.02f;
// Buildings of 8 x 8 units with 0.2-thick walls and a 1.2-wide door in the
// south wall, on a 12-unit grid: 4-unit streets between them.
constexpr int kBlocks = 5;
constexpr float kPitch = 12.0f;
constexpr float kHouse = 8.0f;
constexpr float kWall = 0.2f;
constexpr float kDoor = 1.2f;
// The player walks round the middle building at walking speed.
constexpr float kLoopRadius = 6.0f;
constexpr float kLoopSpeed = 0.8f;

struct WallBox {
    Vec2 centre, size;
};

/// The walls of the town, centred on the origin.
std::vector<WallBox> TownWalls() {
    std::vector<WallBox> walls;
    const float half = kHouse * 0.5f;
    const float side = (kHouse - kDoor) * 0.5f;
    for (int bx = 0; bx < kBlocks; ++bx)
        for (int by = 0; by < kBlocks; ++by) {
            const Vec2 c{(static_cast<float>(bx) - 2.0f) * kPitch,
                         (static_cast<float>(by) - 2.0f) * kPitch};
            walls.push_back({{c.x, c.y + half}, {kHouse, kWall}});
            walls.push_back({{c.x - half, c.y}, {kWall, kHouse}});
            walls.push_back({{c.x + half, c.y}, {kWall, kHouse}});
            walls.push_back({{c.x - half + side * 0.5f, c.y - half}, {side, kWall}});
            walls.push_back({{c.x + half - side * 0.5f, c.y - half}, {side, kWall}});
        }
    return walls;
}

/// Zombie starts: in the streets round the middle building, 3 to 15 units out.
std::vector<Vec2> ZombieStarts(int count) {
    Random random(99);
    std::vector<Vec2> starts;
    while (static_cast<int>(starts.size()) < count) {
        const Vec2 p{random.Range(-15.0f, 15.0f), random.Range(-15.0f, 15.0f)};
        const float gx = std::fabs(std::remainder(p.x, kPitch));
        const float gy = std::fabs(std::remainder(p.y, kPitch));
        const bool inStreet = gx > kHouse * 0.5f + 0.3f || gy > kHouse * 0.5f + 0.3f;
        if (inStreet && p.Length() > 3.0f) starts.push_back(p);
    }
    return starts;
}

Vec2 PlayerAt(int step) {
    const float angle = kLoopSpeed * kStep * static_cast<float>(step) / kLoopRadius;
    return {kLoopRadius * std::cos(angle), kLoopRadius * std::sin(angle)};
}

void ReportSteps(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

/// The walled town with its crowd of `zombies` (the authored kinds, too tough
/// to die) and the player at the start of the loop.
struct GameTown {
    explicit GameTown(int zombies) {
        ResetGameStatics();
        LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
        const FolderContentSource source(DUSTWARD_SOURCE_DIR "/data");
        items = ItemCatalogue::Load(source, errors);
        kinds = ZombieKinds::Load(source, engine, &items, errors);
        vehicleKinds = VehicleKinds::Load(source, engine, items, errors);
        if (!errors.empty()) return;
        scene = bench::LoadEmptyScene(engine);
        const int walls = scene->physics().layers().NameToLayer("Walls");
        for (const WallBox& w : TownWalls()) {
            GameObject* wall = scene->CreateGameObject("Wall");
            wall->layer = walls;
            wall->transform.SetPosition(w.centre);
            wall->AddComponent<BoxCollider2D>(w.size);
        }
        PlayerContent playerContent;
        player = BuildPlayer(*scene, playerContent).player;
        player->transform().SetPosition(PlayerAt(0));
        AddZombieLocator(*player, 3.2f);
        Layers& layers = scene->physics().layers();
        world.ZombieVisionLayerDefault = layers.GetMask({"Player", "Vehicle", "Walls"});
        world.ZombieVisionLayerIncludingWorldObjects =
            layers.GetMask({"Walls", "WorldObjects", "Vehicle", "Trees"});
        world.player = player;
        int index = 0;
        for (Vec2 at : ZombieStarts(zombies)) {
            ZombieAI* zombie = kinds.Spawn(*scene, index++ % 5, at, nullptr, &world);
            zombie->HpRange = {1000000, 1000001};  // the player's blows must not thin the crowd
        }
    }
    ~GameTown() { engine.scenes().UnloadAll(); }

    /// Runs the timed steps, `before` moving the player (or the car) ahead of each.
    template <typename Before>
    void Run(benchmark::State& state, int step, Before before) {
        std::vector<double> micros;
        for (auto _ : state) {
            before(step++);
            const auto start = std::chrono::steady_clock::now();
            engine.Frame(kStep);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        ReportSteps(state, micros);
        state.counters["zombies"] = static_cast<double>(CountActiveZombies(world));
        state.counters["chasing"] =
            static_cast<double>(std::count_if(world.AllAI.begin(), world.AllAI.end(),
                                              [](const auto& z) { return z && z->IsLastSeen; }));
    }

    Engine engine;
    ContentErrors errors;
    ItemCatalogue items;
    ZombieKinds kinds;
    VehicleKinds vehicleKinds;
    Scene* scene = nullptr;
    Player* player = nullptr;
    ZombieWorld world;
};

void BM_ZombieTown(benchmark::State& state) {
    GameTown town(static_cast<int>(state.range(0)));
    if (!town.errors.empty()) {
        state.SkipWithError("the zombie content has errors");
        return;
    }
    // Settle: every zombie initialised, the crowd under way.
    int step = 0;
    for (; step < 50; ++step) {
        town.player->transform().SetPosition(PlayerAt(step));
        town.engine.Frame(kStep);
    }
    town.Run(state, step, [&town](int at) { town.player->transform().SetPosition(PlayerAt(at)); });
}
BENCHMARK(BM_ZombieTown)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The loop a car takes round the middle building: wide of its corners.
constexpr float kDriveRadius = 6.3f;
// Held below the run-over speed (18), so the crowd stays whole: every bump
// is a push, and the zombies pressed against the car claw at it.
constexpr float kDriveSpeed = 15.0f;

/// The heading that keeps a car at `at` on the loop, counter-clockwise.
Vec2 LoopHeading(Vec2 at) {
    const float r = std::max(0.01f, at.Length());
    const Vec2 out = at / r;
    const Vec2 tangent{-out.y, out.x};
    const Vec2 heading = tangent + out * ((kDriveRadius - r) * 0.5f);
    return heading / heading.Length();
}

// The same town with the player at the wheel of a running car that drives
// round the middle building through the crowd (the game's own steering,
// move, contacts and the zombies' claws), one timed step at a time.
void BM_ZombieTownDriving(benchmark::State& state) {
    GameTown town(static_cast<int>(state.range(0)));
    if (!town.errors.empty()) {
        state.SkipWithError("the zombie or vehicle content has errors");
        return;
    }
    VehicleWorld vehicles;
    VehicleController* car =
        town.vehicleKinds.Spawn(*town.scene, 0, {kDriveRadius, 0.0f}, nullptr, &vehicles);
    car->Init();
    car->SetStartedVehicleDirection({0.0f, 1.0f});
    Player& player = *town.player;
    player.IsUsingVehicle = true;
    if (Rigidbody2D* body = player.rb.Get()) body->SetSimulated(false);
    car->SetEntered(true);
    auto drive = [&](int) {
        // Fresh parts and a full tank each step: the claws never stop the car.
        for (VehiclePartItem* part : car->AllParts)
            part->Durability = 100.0f;
        car->FuelLevel = VehicleController::MAX_FUEL_LEVEL;
        car->BatteryLevel = VehicleController::MAX_BATTERY_CHARGE;
        if (!car->IsEngineStarted) car->StartEngine();
        car->Speed = kDriveSpeed;
        car->CalculateVehicleDirection(LoopHeading(car->transform().position()));
        car->FixedTimeMoveVehicle();
        player.transform().SetPosition(car->transform().position());
    };
    int step = 0;
    for (; step < 50; ++step) {
        drive(step);
        town.engine.Frame(kStep);
    }
    town.Run(state, step, drive);
    const Vec2 at = car->transform().position();
    state.counters["car_off_loop"] = std::fabs(at.Length() - kDriveRadius);
}
BENCHMARK(BM_ZombieTownDriving)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

struct RawTown {
    explicit RawTown(int zombies) : world(b2Vec2(0.0f, 0.0f)) {
        b2BodyDef ground;
        b2Body* town = world.CreateBody(&ground);
        for (const WallBox& w : TownWalls()) {
            b2PolygonShape box;
            box.SetAsBox(w.size.x * 0.5f, w.size.y * 0.5f, b2Vec2(w.centre.x, w.centre.y), 0.0f);
            town->CreateFixture(&box, 0.0f);
        }
        player = Dynamic(PlayerAt(0), 0.14f, 80.0f);
        AddSensor(player, 3.2f);
        for (Vec2 at : ZombieStarts(zombies)) {
            b2Body* zombie = Dynamic(at, 0.05f, 60.0f);
            AddSensor(zombie, 0.15f);
            this->zombies.push_back(zombie);
            headings.push_back(
                Vec2{1.0f, 0.0f}.Rotated(static_cast<float>(headings.size()) * 37.0f));
        }
        positions.resize(this->zombies.size());
    }
    b2Body* Dynamic(Vec2 at, float radius, float mass) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(at.x, at.y);
        def.fixedRotation = true;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1.0f;
        fixture.friction = 0.0f;
        body->CreateFixture(&fixture);
        b2MassData data;
        body->GetMassData(&data);
        data.I *= mass / data.mass;
        data.mass = mass;
        body->SetMassData(&data);
        return body;
    }
    static void AddSensor(b2Body* body, float radius) {
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.isSensor = true;
        body->CreateFixture(&fixture);
    }
    void Step(int step) {
        const Vec2 p = PlayerAt(step);
        player->SetTransform(b2Vec2(p.x, p.y), 0.0f);
        // Within the player's noticing reach a zombie heads for the player;
        // farther out it strolls on a slowly turning heading.
        const float speed = 28.0f * kStep;
        for (std::size_t i = 0; i < zombies.size(); ++i) {
            const b2Vec2 d = player->GetPosition() - zombies[i]->GetPosition();
            const float length = d.Length();
            if (length * length < 18.0f && length > 0.0f) {
                zombies[i]->SetLinearVelocity((speed / length) * d);
            } else {
                headings[i] = headings[i].Rotated(1.5f);
                zombies[i]->SetLinearVelocity(b2Vec2(headings[i].x * speed, headings[i].y * speed));
            }
        }
        world.Step(kStep, 8, 3);
        for (std::size_t i = 0; i < zombies.size(); ++i)
            positions[i] = zombies[i]->GetPosition();
    }

    b2World world;
    b2Body* player = nullptr;
    std::vector<b2Body*> zombies;
    std::vector<Vec2> headings;
    std::vector<b2Vec2> positions;
};

void BM_ZombieTownRawPhysics(benchmark::State& state) {
    RawTown town(static_cast<int>(state.range(0)));
    int step = 0;
    for (; step < 50; ++step)
        town.Step(step);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        town.Step(step++);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    ReportSteps(state, micros);
}
BENCHMARK(BM_ZombieTownRawPhysics)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
