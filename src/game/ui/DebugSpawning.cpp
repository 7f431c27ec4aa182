#include "game/ui/DebugSpawning.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/items/GroundDrop.h"
#include "game/items/Item.h"
#include "game/items/ItemCatalogue.h"
#include "game/player/Player.h"
#include "game/player/ZombieKinds.h"
#include "game/player/ZombieSpawnSpot.h"
#include "game/player/ZombieSpawning.h"
#include "game/vehicles/VehicleKinds.h"
#include "game/vehicles/VehicleSpawning.h"
#include "game/world/WorldPersistence.h"

namespace dw {

namespace {

/// Beside the player, to the right: clear of the player's own body.
constexpr Vec2 kBeside{1.0f, 0.0f};
/// A vehicle is long; it starts farther out.
constexpr Vec2 kBesideForVehicle{2.0f, 0.0f};
/// Room a piece of furniture needs to be put down.
constexpr float kFurnitureRoom = 0.4f;

/// "military_truck" reads "Military truck".
std::string Readable(std::string id) {
    std::replace(id.begin(), id.end(), '_', ' ');
    if (!id.empty()) id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
    return id;
}

/// The sprite of a template's "Body" (its first sprite when it has none: a
/// shadow may come first), found by building it on an object that is never
/// woken (so none of its behaviour starts) and dropping it again.
std::string BodySpriteOf(Scene& scene, const Prefab* prefab) {
    if (!prefab) return {};
    GameObject* probe = scene.CreateGameObject("DebugSpriteProbe");
    probe->SetActive(false);
    prefab->Build(*probe);
    const GameObject* body = probe->FindChild("Body");
    const auto* renderer = (body ? body : probe)->GetComponentInChildren<SpriteRenderer>(true);
    std::string name = renderer && renderer->sprite ? renderer->sprite->name : std::string{};
    scene.Destroy(probe);
    return name;
}

}  // namespace

std::unique_ptr<Item> DebugItemCopy(const Item& item, float amount, float durability) {
    std::unique_ptr<Item> copy = item.Clone();
    const float most = std::max<float>(1, item.MaxAmount);
    copy->Amount = static_cast<std::int16_t>(std::trunc(std::clamp(amount, 1.0f, most)));
    copy->Durability = std::trunc(std::clamp(durability, 0.0f, 100.0f));
    return copy;
}

bool SpawnDebugItem(GameController& game, const Item& item, float amount, float durability) {
    Player* player = game.player.Get();
    if (!player) return false;
    return DropOnGround(DebugItemCopy(item, amount, durability), player->gameObject()) != nullptr;
}

std::vector<DebugObject> DebugObjects(GameController& game) {
    std::vector<DebugObject> objects;
    if (game.catalogue)
        for (const PlaceableItem* movable : game.catalogue->AllMovableObjects())
            if (movable)
                objects.push_back(
                    {DebugObjectKind::Movable, {}, movable, movable->Name, movable->ItemIcon});
    Scene& scene = game.scene();
    if (const ZombieKinds* zombies = game.AllAITypes) {
        const auto& names = zombies->names();
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            objects.push_back({DebugObjectKind::Zombie, names[i], nullptr,
                               Readable(names[i]) + " zombie",
                               BodySpriteOf(scene, zombies->Kind(i))});
    }
    if (const VehicleKinds* vehicles = game.AllVehicleKinds) {
        const auto& ids = vehicles->ids();
        const auto& prefabs = vehicles->AllVehicleTypesPrefabs();
        for (std::size_t i = 0; i < ids.size(); ++i)
            objects.push_back({DebugObjectKind::Vehicle, ids[i], nullptr, Readable(ids[i]),
                               BodySpriteOf(scene, i < prefabs.size() ? prefabs[i] : nullptr)});
    }
    return objects;
}

bool SpawnDebugObject(GameController& game, const DebugObject& object) {
    Player* player = game.player.Get();
    if (!player) return false;
    switch (object.kind) {
        case DebugObjectKind::Zombie:
            return SpawnZombieNearPlayer(game, object.id, kBeside) != nullptr;
        case DebugObjectKind::Vehicle:
            return SpawnVehicleNearPlayer(game, object.id, kBesideForVehicle) != nullptr;
        case DebugObjectKind::Movable: {
            if (!object.movable) return false;
            const Vec2 at =
                FreeSpotBesidePlayer(game.scene().physics(), *player, kBeside, kFurnitureRoom);
            // A piece with no world object of its own comes as its item instead.
            if (DropPlaceableObject(*object.movable, at)) return true;
            return DropOnGround(object.movable->Clone(), player->gameObject(), kBeside) != nullptr;
        }
    }
    return false;
}

}  // namespace dw
