#pragma once
// One zombie: its kind's settings, hit points and speed, and what the rest of
// the game asks of it — damage from bullets, melee and vehicles, death, and the
// target outlines the player's aiming switches. The player keeps the zombies in
// reach (`AIList`, filled by its zombie locator) and the one aimed at
// (`AITarget`).
#include <cstdint>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class ZombieAI : public Component {
public:
    // The kind's settings.
    Vec2i HpRange{30, 60};
    Vec2i AttackStrengthRange{5, 10};
    Vec2 SpeedRange{0.6f, 0.9f};
    std::uint8_t AIIndexType = 0;  // its kind's index among the zombie kinds
    float AttackSpeed = 1.0f;      // seconds between bites
    float DestroyDelay = 3.0f;
    bool HasDeathAnim = false;  // the exploding kind
    /// Aimed at by shots (the zombie's centre when unset).
    ObjectRef<GameObject> BulletTarget;

    // Run time.
    float SpeedMod = 1.0f;
    float Hp = 0.0f;
    float Speed = 0.0f;
    bool IsInitilized = false;

    /// Sets hit points and speed and lists the zombie with the game controller.
    void Init(float ProvidedHp, float ProvidedSpeed);
    /// A hit: ignored once `Hp` ≤ 0; at 0 the zombie dies (experience,
    /// counters, loot, body).
    void GetDamage(float damage, bool showDamage, bool TryKillingWithTrace);
    void KillZombie(float delay);
    void KillZombieWithTrace(float delay);

    // Target highlights (only while alive).
    void VisualAimRW();
    void VisualSetTarget();
    void VisualDisableOutline();

    /// Where shots aim: `BulletTarget`, else the zombie itself.
    Vec2 AimPoint() const;
    bool IsDead() const { return Hp <= 0.0f; }

    const char* TypeName() const override { return "ZombieAI"; }
};

}  // namespace dw
