/*
 * Sends a fragment off at a fixed speed and spends it on the first zombie, player or solid
 * collider it touches; Launch also sets the lifetime that removes it if it meets nothing.
 */
#include "game/player/ZombieFragment.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieWorld.h"

namespace dw {

void ZombieFragment::Launch(Vec2 direction) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A direction of (3, 4) at speed 6 gives (3.6, 4.8). One too short to normalise leaves the
    // fragment at rest until its time is up.
    const Vec2 unit = length < 0.00001f ? Vec2{} : direction * (1.0f / length);
    if (auto* body = gameObject().GetComponent<Rigidbody2D>()) body->SetVelocity(unit * speed);
    scene().Destroy(&gameObject(), kLifetime);
}

void ZombieFragment::OnTriggerEnter2D(Collider2D& other) {
    if (spent_) return;
    GameObject& hit = other.gameObject();
    const float amount = engine().random().Range(damage.x, damage.y);
    if (hit.CompareTag("AI")) {
        ZombieAI* zombie = hit.GetComponent<ZombieAI>();
        // The tagged collider may belong to a child, such as the bullet catcher, so the parent is
        // asked too.
        if (!zombie && hit.parent()) zombie = hit.parent()->GetComponent<ZombieAI>();
        if (!zombie) return;
        zombie->GetDamage(amount, false, false);
    } else if (hit.CompareTag("Player")) {
        if (other.isTrigger()) return;  // the player's reach areas are not the player
        if (world && world->damagePlayer) world->damagePlayer(amount);
    } else if (other.isTrigger()) {
        return;
    }
    // Keeps another contact from doing damage again before the object is gone.
    spent_ = true;
    scene().Destroy(&gameObject());
}

}  // namespace dw
