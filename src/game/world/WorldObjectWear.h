#pragma once
// What wears world objects down: zombies pushing against them and rounds
// striking them. Both go through WorldObject::GetWorldObjectDamage.
namespace dw {

class GameObject;
class Scene;
class WorldObject;

/// World objects standing in `scene` that stand for an item (furniture,
/// containers, doors with items), not yet broken.
int CountWorldObjects(const Scene& scene);

/// The world object `touched` belongs to (itself or a parent), or nullptr.
WorldObject* FindWorldObject(GameObject& touched);

/// One physics step of a zombie in contact with `touched`: a world object whose
/// item zombies may destroy takes `damage` (a signed durability change).
void WearByZombieContact(GameObject& touched, float damage);

/// A round of `damage` striking `hit`: a world object loses a share of it as
/// durability. False when `hit` is no world object.
bool WearByRound(GameObject& hit, float damage);

/// Durability lost per point of a round's damage.
inline constexpr float kRoundWearPerDamage = 0.25f;

}  // namespace dw
