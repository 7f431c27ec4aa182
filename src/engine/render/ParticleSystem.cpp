/*
 * Simulates particles and turns them into quads. Update passes scaled frame time to Simulate,
 * which first ages and moves the live particles, then walks the emission cycle and creates new
 * ones through EmitBetween and Emit. Positions and velocities are stored in the chosen simulation
 * space, so AppendQuads applies the object's transform only to local ones. The generator must be
 * seeded before the first draw, which both Play and Emit see to.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Angles.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformMatrix.h"
#include "engine/time/Time.h"

namespace dw {

namespace {

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake) Play();
}

void ParticleSystem::EnsureSeeded() {
    if (seeded_) return;
    seeded_ = true;
    if (main.randomSeed != 0) {
        rng_.Seed(main.randomSeed);
        return;
    }
    // Derived from the shared generator's state without drawing from it, so
    // effects never shift the game's own random sequence.
    const Random::State st = engine().random().GetState();
    // Starting from the serial gives systems with different serials different seeds, even when the
    // shared generator's state is the same.
    std::uint64_t h = serial();
    for (std::uint32_t word : st.s)
        h = SplitMix(h ^ word);
    rng_.Seed(h);
}

void ParticleSystem::Play() {
    EnsureSeeded();
    // A one-shot system whose last particles are still alive counts as playing, so Play does
    // nothing until they die or Stop is called.
    if (playing_) return;
    playing_ = true;
    cycleDone_ = false;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    // Must come after playing_ is set, as Simulate emits only while playing. A 5 s cycle takes 150
    // steps; the cap of 600 covers 20 s.
    if (main.prewarm && main.looping) {
        // One cycle in small steps, capped so a long duration cannot stall a frame.
        constexpr float kStep = 1.0f / 30.0f;
        int steps =
            std::min(600, static_cast<int>(std::ceil(std::max(0.0f, main.duration) / kStep)));
        for (int i = 0; i < steps; ++i)
            Simulate(kStep);
    }
}

void ParticleSystem::Stop(bool clear) {
    // Update keeps calling Simulate after this, so the remaining particles still move and age.
    playing_ = false;
    if (clear) Clear();
}

bool ParticleSystem::isEmitting() const {
    return playing_ && !cycleDone_;
}

void ParticleSystem::Update() {
    if (shape.followCamera) FollowCamera();
    Simulate(engine().time().deltaTime * main.simulationSpeed);
}

void ParticleSystem::FollowCamera() {
    if (const Camera* cam = engine().render().MainCamera(scene()))
        transform().SetPosition(cam->transform().position());
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(seconds > 0.0f)) return;
    // Runs before emission, so expired particles free room under maxParticles and new ones start
    // at age 0, unmoved until the next step.
    Integrate(seconds);
    if (playing_ && !cycleDone_) {
        // The floor lets the loop advance even when the duration is zero or negative.
        const float duration = std::max(main.duration, 0.01f);
        float remaining = seconds;
        // A long step may span several cycles; each gets its own emission. The
        // slack stops float drift at a cycle's end from starting the next early.
        for (int guard = 0; remaining > 1e-6f && guard < 1000; ++guard) {
            // With a duration of 5, a 0.3 s step from 4.9 emits for 4.9 to 5.0, wraps, then emits
            // for 0 to 0.2.
            const float end = std::min(time_ + remaining, duration);
            EmitBetween(time_, end, end - time_);
            remaining -= end - time_;
            time_ = end;
            if (time_ < duration) break;
            if (!main.looping) {
                cycleDone_ = true;
                break;
            }
            time_ = 0.0f;
        }
    }
    if (cycleDone_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitBetween(float from, float to, float dt) {
    if (!emission.enabled) return;
    // The carry holds fractions between steps: 10 per second at 0.016 s adds 0.16, so the seventh
    // step reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += std::max(0.0f, emission.rateOverTime) * dt;
    // The small slack keeps 10/s over ten 0.1 s frames at exactly 10.
    const float due = std::floor(rateCarry_ + 1e-4f);
    // An infinite rate would leave infinity minus infinity, a NaN that spoils later steps, so the
    // carry restarts at 0.
    rateCarry_ = std::isfinite(due) ? rateCarry_ - due : 0.0f;
    // Counted wide and capped before it becomes an int: a rate from content may be
    // far beyond what fits.
    const int room = std::max(0, main.maxParticles - particleCount());
    // Whole particles beyond the room are dropped, not owed to later steps.
    std::int64_t count = due < static_cast<float>(room) ? static_cast<std::int64_t>(due) : room;
    for (const ParticleBurst& b : emission.bursts)
        for (int k = 0; k < b.cycles; ++k) {
            float at = b.time + k * b.interval;
            // The half-open range fires a burst on a step boundary once, not twice. One at time 0
            // fires as each cycle starts; one at the cycle's end or later does not fire.
            if (at >= from && at < to) count += b.count;
        }
    Emit(static_cast<int>(std::min<std::int64_t>(count, room)));
}

void ParticleSystem::Emit(int count) {
    // Checked again because Emit is also called directly, without EmitBetween's cap.
    const int room = std::max(0, main.maxParticles - particleCount());
    count = std::min(count, room);
    if (count <= 0) return;
    EnsureSeeded();
    const bool world = main.simulationSpace == SimulationSpace::World;
    const Affine2 m = world ? WorldMatrix(transform()) : Affine2{};
    const float objectRotation = world ? transform().rotation() : 0.0f;
    for (int i = 0; i < count; ++i) {
        Vec2 offset{};
        switch (shape.type) {
            case ParticleShapeType::Point:
                break;
            case ParticleShapeType::Circle: {
                // sqrt spreads the particles evenly over the disc, not bunched at its centre.
                float r = shape.radius * std::sqrt(rng_.Value());
                offset = Direction(rng_.Range(0.0f, 360.0f)) * r;
                break;
            }
            case ParticleShapeType::Box:
                // Braces evaluate left to right, so x is drawn before y. The order of draws in
                // this loop decides what a given seed produces.
                offset = {(rng_.Value() - 0.5f) * shape.boxSize.x,
                          (rng_.Value() - 0.5f) * shape.boxSize.y};
                break;
        }
        float angle = shape.direction;
        // A particle at the very centre, as with the Point shape, has no outward direction and
        // keeps shape.direction.
        if (shape.radial && offset.LengthSqr() > 1e-12f)
            angle = std::atan2(offset.y, offset.x) * kRadToDeg;
        // A direction of 90 with a spread of 30 gives angles from 75 to 105.
        angle += rng_.Range(-0.5f * shape.spread, 0.5f * shape.spread);

        Particle p;
        const float speed = rng_.Range(main.startSpeedMin, main.startSpeedMax);
        // The floor keeps the age / lifetime division in AppendQuads from dividing by zero.
        p.lifetime = std::max(1e-3f, rng_.Range(main.startLifetimeMin, main.startLifetimeMax));
        p.size = rng_.Range(main.startSizeMin, main.startSizeMax);
        p.rotation = rng_.Range(main.startRotationMin, main.startRotationMax) + objectRotation;
        p.angularVelocity = rng_.Range(main.angularVelocityMin, main.angularVelocityMax);
        if (world) {
            p.position = m.Apply(offset);
            // Normalising lets the object's scale bend the direction without changing the speed.
            p.velocity = m.ApplyVector(Direction(angle)).Normalized() * speed;
        } else {
            p.position = offset;
            p.velocity = Direction(angle) * speed;
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::Integrate(float dt) {
    const bool world = main.simulationSpace == SimulationSpace::World;
    Vec2 force = forceOverLifetime.force;
    // Velocities live in the simulation space; bring the force into it.
    if (world && forceOverLifetime.inLocalSpace) force = force.Rotated(transform().rotation());
    if (!world && !forceOverLifetime.inLocalSpace) force = force.Rotated(-transform().rotation());
    // Clamped at 0 so that strong drag over a long step stops a particle instead of reversing it.
    // Drag 2 over 0.1 s keeps 0.8 of the speed.
    const float keep = std::max(0.0f, 1.0f - forceOverLifetime.drag * dt);
    std::size_t alive = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + force * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        // Survivors are packed forward in place. The write index never passes the read index, and
        // the order, which is also the drawing order, is kept.
        particles_[alive++] = p;
    }
    particles_.resize(alive);
}

void ParticleSystem::AppendQuads(const Rect& view, std::vector<DrawQuad>& out) const {
    if (particles_.empty()) return;
    const bool local = main.simulationSpace == SimulationSpace::Local;
    const Affine2 m = local ? WorldMatrix(transform()) : Affine2{};
    const float objectRotation = local ? transform().rotation() : 0.0f;
    const float aspect = sprite && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1.0f;
    const bool sized = sizeOverLifetime.KeyCount() > 0;

    DrawQuad q;
    if (sprite) {
        q.texture = sprite->texture;
        q.uv[0] = {sprite->u0, sprite->v1};
        q.uv[1] = {sprite->u1, sprite->v1};
        q.uv[2] = {sprite->u1, sprite->v0};
        q.uv[3] = {sprite->u0, sprite->v0};
    }
    q.blend = blend;
    q.lit = lit;
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        const float w = p.size * (sized ? sizeOverLifetime.Evaluate(t) : 1.0f), h = w * aspect;
        // The object's scale moves local particles but does not resize them, since w and h come
        // from the particle alone.
        const Vec2 c = local ? m.Apply(p.position) : p.position;
        // Slightly over half the diagonal of a square on the longer side, so the test holds at any
        // rotation.
        const float reach = 0.71f * std::max(std::abs(w), std::abs(h));
        if (c.x + reach < view.x || c.x - reach > view.xMax() || c.y + reach < view.y ||
            c.y - reach > view.yMax())
            continue;
        q.color = main.startColor * colorOverLifetime.Evaluate(t);
        if (q.color.a <= 0.0f) continue;
        float rotation = p.rotation + objectRotation;
        if (alignToVelocity) {
            const Vec2 v = local ? m.ApplyVector(p.velocity) : p.velocity;
            // Minus 90 because the quad's up axis, not its right axis, follows the motion:
            // velocity straight up gives 90 - 90 = 0, an upright quad. A nearly still particle
            // keeps its own rotation.
            if (v.LengthSqr() > 1e-12f) rotation = std::atan2(v.y, v.x) * kRadToDeg - 90.0f;
        }
        const Vec2 right = Direction(rotation) * (0.5f * w);
        const Vec2 up = Direction(rotation + 90.0f) * (0.5f * h);
        q.pos[0] = c - right - up;
        q.pos[1] = c + right - up;
        q.pos[2] = c + right + up;
        q.pos[3] = c - right + up;
        out.push_back(q);
    }
}

}  // namespace dw
