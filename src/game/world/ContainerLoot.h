#pragma once
// The rules of containers: rolling on a new world (laid out at once, or
// already looted), searching one when the player uses it, and showing it as
// searched. The running game's services come in through ContainerServices so
// the rules can be driven by a bare scene in tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/core/LootRoll.h"

namespace dw {

class GameObject;
class Item;
class Looting;
class Random;
class Scene;

/// The share out of 10000 of containers that a new world starts empty.
inline constexpr int CHANCE_ALREADY_LOOTED_OBJ = 2000;

struct ContainerServices {
    LootRollFactors factors;
    Random* random = nullptr;
    /// Lays an item on the ground at the object's position plus the offset.
    std::function<void(std::unique_ptr<Item>, GameObject&, Vec2)> drop;
    /// Shows a white notice on the player's message line.
    std::function<void(const std::string&)> message;
};

/// The tier of the nearest building among the container's ancestors, 1 outside.
int GetBuildingTier(const Looting& container);

void VisualizeAsLooted(Looting& container);

/// Drops `items` next to the container, in order, after the optional notice.
void SpawnItems(Looting& container, std::vector<std::unique_ptr<Item>> items, bool ShowMessage,
                const ContainerServices& services);

/// The player searches the container: rolls its pool, drops what is found and
/// marks it searched. Returns how many items were found.
int Loot(Looting& container, const ContainerServices& services);

/// A new world's container comes to life: a pile is laid out at once, any
/// other container may start already looted.
void StartContainer(Looting& container, const ContainerServices& services);

}  // namespace dw

namespace dw {

/// The container in the player's reach is lit; cleared it draws as authored.
void SetOutline(Looting& container);
void ClearOutline(Looting& container);

/// The containers the scene holds, searched or not.
int CountContainers(const Scene& scene);

}  // namespace dw
