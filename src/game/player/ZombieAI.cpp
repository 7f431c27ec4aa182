#include "game/player/ZombieAI.h"

#include "engine/scene/Scene.h"

namespace dw {

// The first, plain form of a zombie: hit points that a hit lowers and a death
// that removes it. Its senses, steering, bites, loot and body are built on this.

void ZombieAI::Init(float ProvidedHp, float ProvidedSpeed) {
    Hp = ProvidedHp;
    Speed = ProvidedSpeed;
    IsInitilized = true;
}

void ZombieAI::GetDamage(float damage, bool, bool TryKillingWithTrace) {
    if (IsDead()) return;
    Hp -= damage;
    if (Hp > 0.0f) return;
    if (TryKillingWithTrace)
        KillZombieWithTrace(0.0f);
    else
        KillZombie(DestroyDelay);
}

void ZombieAI::KillZombie(float delay) {
    VisualDisableOutline();
    gameObject().scene().Destroy(&gameObject(), delay);
}

void ZombieAI::KillZombieWithTrace(float delay) {
    KillZombie(delay);
}

void ZombieAI::VisualAimRW() {}
void ZombieAI::VisualSetTarget() {}
void ZombieAI::VisualDisableOutline() {}

Vec2 ZombieAI::AimPoint() const {
    if (const GameObject* target = BulletTarget.Get()) return target->transform.position();
    return gameObject().transform.position();
}

}  // namespace dw
