#pragma once
// A fragment of an exploding zombie: a short-lived projectile that hurts the
// zombie or the player it reaches and stops at walls. (The weapons' bullets
// may carry fragments instead; this is the zombies' own until then.)
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace dw {

struct ZombieWorld;

class ZombieFragment : public Component {
public:
    static constexpr float kLifetime = 0.75f;
    float speed = 6.0f;
    Vec2 damage{4.0f, 9.0f};
    ZombieWorld* world = nullptr;

    /// Flies towards `direction` (normalised) at `speed`, gone after 0.75 s.
    void Launch(Vec2 direction);
    void OnTriggerEnter2D(Collider2D& other) override;
    const char* TypeName() const override { return "ZombieFragment"; }

private:
    bool spent_ = false;
};

}  // namespace dw
