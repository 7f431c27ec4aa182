#pragma once
// A particle emitter simulated in the engine (rain, snow, sand, mist, wind
// streaks, smoke, breath): emission over time and in bursts from a point,
// circle or box, forces, size and colour over lifetime, drawn as sprite quads.
// Particles advance in Update with scaled time; the draws come from the
// system's own generator, seeded from the engine's Random (without drawing from
// it) when first played, so a run is deterministic for the engine's seed.
#include <cstdint>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace dw {

enum class ParticleShapeType : std::uint8_t { Point, Circle, Box };
enum class SimulationSpace : std::uint8_t { Local, World };

struct ParticleBurst {
    /// Seconds into each cycle of the system's duration.
    float time = 0.0f;
    int count = 10;
    /// Repeats `cycles` times, `interval` seconds apart.
    int cycles = 1;
    float interval = 0.1f;
};

struct ParticleMainModule {
    /// Seconds of one emission cycle; a looping system starts the next at once.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    /// A looping system starts as if it had already run one full cycle.
    bool prewarm = false;
    int maxParticles = 1000;
    // Ranges drawn per particle (both bounds included).
    float startLifetimeMin = 1.0f, startLifetimeMax = 1.0f;
    float startSpeedMin = 1.0f, startSpeedMax = 1.0f;
    /// Width in world units; the height follows the sprite's aspect.
    float startSizeMin = 0.1f, startSizeMax = 0.1f;
    float startRotationMin = 0.0f, startRotationMax = 0.0f;      // degrees
    float angularVelocityMin = 0.0f, angularVelocityMax = 0.0f;  // degrees per second
    Color startColor = Color::White();
    /// World: particles stay where they were emitted when the object moves.
    SimulationSpace simulationSpace = SimulationSpace::World;
    float simulationSpeed = 1.0f;
    /// 0 derives the seed from the engine's Random when the system first plays.
    std::uint32_t randomSeed = 0;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    ParticleShapeType type = ParticleShapeType::Point;
    float radius = 1.0f;       // Circle: particles start anywhere in the disc
    Vec2 boxSize{1.0f, 1.0f};  // Box: centred on the object
    /// Start direction in degrees in the object's frame (90 = up), and the full
    /// width of the cone of directions around it.
    float direction = 90.0f;
    float spread = 0.0f;
    /// Directions point away from the shape's centre instead (smoke, sparks).
    bool radial = false;
    /// Each frame the system's object is moved onto the main camera, so weather
    /// falls over whatever is in view.
    bool followCamera = false;
};

struct ParticleForceModule {
    /// Acceleration in world units per second squared: gravity plus wind.
    Vec2 force{0.0f, 0.0f};
    /// The force turns with the object (a wind holder rotated to the wind).
    bool inLocalSpace = false;
    /// Fraction of speed lost per second.
    float drag = 0.0f;
};

struct Particle {
    Vec2 position;  // world or local units, after the simulation space
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    float rotation = 0.0f;  // degrees
    float angularVelocity = 0.0f;
};

class ParticleSystem : public Renderer {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleForceModule forceOverLifetime;
    /// Multiplies the start size over the normalised age; no keys means 1.
    Curve sizeOverLifetime;
    /// Multiplies the start colour over the normalised age; empty means white.
    ColorGradient colorOverLifetime;
    /// Nullptr draws plain quads in the particle colour.
    const Sprite* sprite = nullptr;
    /// Turns each quad so its up axis follows the velocity (rain streaks).
    bool alignToVelocity = false;

    /// Starts emitting (from the start of a cycle if it was not playing).
    void Play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    /// Emits `count` particles now (capped by maxParticles), playing or not.
    void Emit(int count);
    /// Advances the system by `seconds` (Update calls it with scaled frame time).
    void Simulate(float seconds);

    /// Playing until Stop, or for a non-looping system until its duration has
    /// passed and its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    void OnEnable() override;
    void Update() override;
    void AppendQuads(const Rect& view, std::vector<DrawQuad>& out) const override;
    const char* TypeName() const override { return "ParticleSystem"; }

private:
    void EnsureSeeded();
    void EmitOne();
    void Integrate(float dt);
    /// Emits what falls in [from, to) of the current cycle.
    void EmitBetween(float from, float to, float dt);
    void FollowCamera();

    std::vector<Particle> particles_;
    Random rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool cycleDone_ = false;  // a non-looping system has used its duration
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
};

}  // namespace dw
