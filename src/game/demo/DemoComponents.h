#pragma once
// Behaviours of the demo scene: a walkable character, a following camera,
// wandering zombies, a fast day cycle with street lamps, rain, and HUD bars.
// The real game scenes replace these; they exist so the front end can be seen
// and heard end to end.
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class AudioSource;
class Image;
class Joystick;
class Light2D;
class ParticleSystem;
class SpriteRenderer;
class Text;

/// Walks with WASD/arrows or the on-screen joystick; Shift runs. Picks the walk
/// frame from the distance covered and plays footsteps for the ground under it.
class DemoWalker : public Component {
public:
    ObjectRef<Joystick> joystick;
    std::string frameBase = "player_walk";
    float walkSpeed = 2.6f;
    float runSpeed = 4.6f;
    /// The road runs up the y axis: |x - roadX| < roadHalfWidth is asphalt for footsteps.
    float roadX = 0.0f;
    float roadHalfWidth = 3.0f;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    const char* TypeName() const override { return "DemoWalker"; }

    Vec2 velocity() const { return velocity_; }

private:
    SpriteRenderer* body_ = nullptr;
    AudioSource* steps_ = nullptr;
    Vec2 velocity_;
    float stride_ = 0.0f;
    float nextStep_ = 0.0f;
    int stepVariant_ = 0;
};

/// Keeps the camera on its target with a little lag.
class DemoCameraFollow : public Component {
public:
    ObjectRef<GameObject> target;
    float sharpness = 6.0f;
    void LateUpdate() override;
    const char* TypeName() const override { return "DemoCameraFollow"; }
};

/// Shambles between random points near its home, animating its walk.
class DemoWanderer : public Component {
public:
    std::string frameBase = "zombie_walker_walk";
    float speed = 0.7f;
    float range = 6.0f;
    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "DemoWanderer"; }

private:
    Vec2 home_, goal_;
    float stride_ = 0.0f;
    float pause_ = 0.0f;
    SpriteRenderer* body_ = nullptr;
};

/// A day that lasts `dayLengthSeconds`: drives the global light, switches the
/// lamps on at dusk, shows the clock. N jumps between noon and midnight; R
/// starts or stops the rain.
class DemoDayCycle : public Component {
public:
    ObjectRef<Light2D> sun;
    std::vector<ObjectRef<Light2D>> lamps;
    ObjectRef<ParticleSystem> rain;
    ObjectRef<AudioSource> rainSound;
    ObjectRef<Text> clock;
    float dayLengthSeconds = 240.0f;
    float hour = 10.0f;
    bool raining = true;

    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "DemoDayCycle"; }

    /// 0 at midnight .. 1 at noon, smooth through dawn and dusk.
    static float Daylight(float hour);

private:
    void ApplyRain();
};

/// Slowly drains the HUD bars so their fills visibly move.
class DemoBars : public Component {
public:
    std::vector<ObjectRef<Image>> fills;
    std::vector<float> drainPerSecond;
    void Update() override;
    const char* TypeName() const override { return "DemoBars"; }
};

}  // namespace dw
