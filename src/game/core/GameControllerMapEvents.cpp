// The game controller's side of the map events: the world's object and
// vehicle markers rolled at world entry, air drops, explosions and the random
// noises of the world that draw zombies.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/core/Utils.h"
#include "game/player/ZombieAI.h"
#include "game/ui/InvMap.h"
#include "game/world/MapController.h"
#include "game/world/WorldContent.h"

namespace dw {

namespace {

/// The aircraft's sound object goes after this many seconds.
constexpr float kAirDropSoundSeconds = 40.0f;
/// The aircraft is heard over most of the map; a noise of the world carries less far.
constexpr float kAirDropHeardWithin = 60.0f, kAirDropHeardUpTo = 600.0f;
constexpr float kNoiseHeardWithin = 20.0f, kNoiseHeardUpTo = 300.0f;
/// Zombies this near a noise (world units) go to see what it was.
constexpr float kNoiseAlertRadius = 30.0f;
/// The map mark lasts this many game hours.
constexpr std::int8_t kAirDropMarkHours = 12;
/// A fragment flies towards an offset drawn in [-k, k] on each axis.
constexpr float kFragmentSpread = 2.0f;

/// A positional one-shot at `at` under `parent`, gone after `seconds`.
void PlayAt(Scene& scene, const char* name, const AudioClip* clip, Vec2 at, GameObject* parent,
            float within, float upTo, float seconds) {
    GameObject* go = scene.CreateGameObject(name, parent);
    go->transform.SetPosition(at);
    auto* source = go->AddComponent<AudioSource>();
    source->outputGroup = "Game";
    source->spatialBlend = 1.0f;
    source->minDistance = within;
    source->maxDistance = upTo;
    source->SetClip(clip);
    if (clip) source->Play();
    scene.Destroy(go, seconds);
}

}  // namespace

void GameController::SpawnMarkersOnEntry() {
    const MapController* map = MapController::instance;
    const bool newGame = !MapController::NeedToLoadGame();
    GameObject* container = scene().Find("MapContainer");
    Random& random = engine().random();
    spawnerCounts = {};
    RollObjectSpawners(scene(), random, newGame, container, AllSpawnedObjects, spawnerCounts);
    RollVehicleSpawners(scene(), random, newGame, statics.VehicleSpawnRateDifficultyMod,
                        VehicleSpawnChoices(map ? map->content : nullptr), container,
                        spawnerCounts);
    engine().log().Infof("{} objects from {} markers, {} vehicles from {} markers",
                         spawnerCounts.objects, spawnerCounts.objectMarkers, spawnerCounts.vehicles,
                         spawnerCounts.vehicleMarkers);
}

void GameController::GenerateAirDrop(Vec2 pos) {
    Random& random = engine().random();
    PlayAt(scene(), "AirDropSound", AirDropSound, pos, scene().Find("MapContainer"),
           kAirDropHeardWithin, kAirDropHeardUpTo, kAirDropSoundSeconds);
    const MapController* map = MapController::instance;
    const WorldObjectKind* crate = map && map->content ? map->content->airDropCrate : nullptr;
    if (crate)
        crate->prefab.Instantiate(scene(), pos, 0.0f, map->MapTransf.Get());
    else
        engine().log().Warning("No air-drop crate in the world content; the drop brings nothing");
    // The player learns roughly, not exactly, where it fell.
    constexpr auto spread = static_cast<float>(MapController::RANDOM_MAP_SIGNS_DISPLACE);
    const float dx = random.Range(-spread, spread);
    const float dy = random.Range(-spread, spread);
    if (InvMap* m = invMap.Get())
        m->DrawCircle(pos + Vec2{dx, dy}, 1.0f, Color::FromBytes(255, 0, 0, 255),
                      kAirDropMarkHours);
    ++airDrops;
}

void GameController::GenerateRandomSoundOnMap() {
    Random& random = engine().random();
    const int l = MapController::CityMapLength();
    const int x = random.Range(-l, l);
    const int y = random.Range(-l, l);
    GenerateSoundOnMap(AllRandomNoices, {static_cast<float>(x), static_cast<float>(y)});
}

void GameController::GenerateSoundOnMap(const std::vector<const AudioClip*>& clips, Vec2 pos) {
    if (clips.empty()) return;
    const int pick = engine().random().Range(0, static_cast<int>(clips.size()));
    const AudioClip* clip = clips[static_cast<std::size_t>(pick)];
    PlayAt(scene(), "RandomSoundHandler", clip, pos, zombies.TempObjectsContainer.Get(),
           kNoiseHeardWithin, kNoiseHeardUpTo, clip ? clip->length : 0.0f);
    for (const ObjectRef<ZombieAI>& ref : zombies.AllAI) {
        ZombieAI* zombie = ref.Get();
        if (!zombie || !zombie->IsAlive()) continue;
        const Vec2 at = zombie->gameObject().transform.position();
        if (Utils::DistanceSqr(at, pos) > kNoiseAlertRadius * kNoiseAlertRadius) continue;
        // The search would forget the noise at once.
        zombie->StopPathfingCouroutine();
        zombie->recentTarget = pos;
    }
}

void GameController::GenerateExplosion(Vec2 pos, std::uint16_t fragmentsAmount) {
    if (!zombies.fireFragment) return;
    Random& random = engine().random();
    for (int i = 0; i < fragmentsAmount; ++i) {
        const float x = random.Range(-kFragmentSpread, kFragmentSpread);
        const float y = random.Range(-kFragmentSpread, kFragmentSpread);
        zombies.fireFragment(pos, {x, y});
    }
}

}  // namespace dw
