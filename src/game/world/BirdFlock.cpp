/*
 * Moves a flock's child birds through a short flight and sets them down in formation elsewhere.
 * While the flock sits, FixedUpdate looks for a threat; TakeOff then records each bird's seat,
 * look and velocity in flights_ and fixes landing_. Update places the birds from those records
 * while the flock's own transform stays put, and Land moves the flock, restores the birds and
 * clears the records. flying_ decides which half runs, and a second startle in mid-air is ignored.
 */
#include "game/world/BirdFlock.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/player/ZombieAI.h"

namespace dw {

namespace {

/// Each bird leaves within this many degrees of straight away from the threat.
constexpr float kScatterDegrees = 35.0f;
/// Birds grow this much at the top of their flight, nearest the camera.
constexpr float kClimbScale = 0.5f;

/// A seed from where the flock sits: the same flock flies the same way.
std::uint64_t SeedAt(Vec2 at) {
    // Positions count in hundredths of a unit, so 4.0 becomes 400. A negative value wraps on the
    // cast to unsigned, which is well defined and still gives a repeatable seed.
    const auto x = static_cast<std::uint64_t>(std::llround(at.x * 100.0f));
    const auto y = static_cast<std::uint64_t>(std::llround(at.y * 100.0f));
    return (x * 0x9e3779b97f4a7c15ull) ^ (y + 0x632be59bd9b4e019ull);
}

// Positive degrees turn counter-clockwise: (1, 0) turned by 90 becomes (0, 1).
Vec2 Turned(Vec2 v, float degrees) {
    const float r = degrees / kRadToDeg, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

bool BirdFlock::FindThreat(Vec2& threat) const {
    const GameController* game = GameController::instance;
    if (!game) return false;
    const Vec2 at = transform().position();
    // Starting from the squared radius makes one comparison serve both as the range limit and as
    // the search for the nearest. A threat exactly on the radius still counts.
    float best = StartleRadius * StartleRadius;
    bool found = false;
    auto consider = [&](Vec2 p) {
        const float d = (p - at).LengthSqr();
        if (d > best) return;
        best = d;
        threat = p;
        found = true;
    };
    if (const Player* p = game->player.Get()) consider(p->transform().position());
    for (const ObjectRef<ZombieAI>& z : game->zombies.AllAI)
        if (z && z->gameObject().activeInHierarchy()) consider(z->transform().position());
    return found;
}

void BirdFlock::FixedUpdate() {
    Vec2 threat;
    // flying_ is tested first, so a flock in the air skips the walk over all zombies.
    if (!flying_ && FindThreat(threat)) TakeOff(threat);
}

void BirdFlock::TakeOff(Vec2 threat) {
    if (flying_) return;
    flying_ = true;
    const Vec2 at = transform().position();
    Random rng(SeedAt(at));
    Vec2 away = at - threat;
    // A threat right on top of the flock gives no direction to normalise, so the birds head up
    // instead.
    away = away.LengthSqr() > 1e-6f ? away.Normalized() : Vec2{0.0f, 1.0f};
    Vec2 travel;
    for (GameObject* bird : gameObject().children()) {
        const float speed = FlySpeed * rng.Range(0.8f, 1.2f);
        const Vec2 v = Turned(away, rng.Range(-kScatterDegrees, kScatterDegrees)) * speed;
        Flight flight{bird,
                      v,
                      bird->transform.position(),
                      bird->transform.localPosition,
                      bird->transform.localRotation,
                      {}};
        // Summed over the birds, this becomes the mean flight that sets the landing place.
        travel += v * FlyTime;
        // Drawn turned to the heading, over the roofs, and no longer still.
        bird->transform.localRotation = std::atan2(-v.x, v.y) * kRadToDeg;
        if (auto* sprite = bird->GetComponent<SpriteRenderer>()) {
            // The layer has to be read before it is changed to Effects, because Land puts this
            // value back.
            flight.sortingLayer = sprite->sortingLayerId();
            sprite->SetStatic(false);
            sprite->SetSortingLayer("Effects");
        }
        if (auto* anim = bird->GetComponent<Animator>()) anim->SetBool(animName, true);
        flights_.push_back(std::move(flight));
    }
    // The flock comes down at the average end of its birds' flights. With no birds it goes
    // straight away from the threat, 6 * 3 = 18 units at the default speed and time.
    landing_ = at + (flights_.empty() ? away * FlySpeed * FlyTime
                                      : travel / static_cast<float>(flights_.size()));
    if (audioSource && !Sounds.empty()) {
        // Drawn from the same local generator after the birds' draws, so the clip depends on the
        // flock's place and its number of birds.
        const std::string& name =
            Sounds[static_cast<std::size_t>(rng.Range(0, static_cast<int>(Sounds.size())))];
        if (const AudioClip* clip = engine().audio().clips().TryFind(name)) {
            audioSource->SetClip(clip);
            audioSource->Play();
        }
    }
}

void BirdFlock::Update() {
    if (!flying_) return;
    const float dt = engine().time().deltaTime;
    airborne_ += dt;
    // Returning after Land matters because the flight records are gone by then. A FlyTime of 0
    // lands on the first update.
    if (airborne_ >= FlyTime) {
        Land();
        return;
    }
    const float share = FlyTime > 0.0f ? airborne_ / FlyTime : 1.0f;
    // Up towards the camera and down again; each bird drifts from its own
    // heading onto its seat of the formation at the landing place.
    const float scale = 1.0f + kClimbScale * std::sin(std::numbers::pi_v<float> * share);
    // The flock's transform still marks the take-off point here, since only Land moves it.
    const Vec2 shift = landing_ - transform().position();
    for (Flight& f : flights_) {
        GameObject* bird = f.bird.Get();
        if (!bird) continue;
        const Vec2 straight = f.velocity * (FlyTime * share);
        // At share 1 the velocity terms cancel and the bird stands at its start plus shift, which
        // is its seat around the new place. Squaring the share delays the correction: halfway
        // through the flight only a quarter of it is applied, so birds first scatter and then
        // gather.
        const Vec2 toSeat = (shift - f.velocity * FlyTime) * (share * share);
        bird->transform.SetPosition(f.from + straight + toSeat);
        // The scale is 1 at both ends of the flight and peaks at 1.5 halfway.
        bird->transform.localScale = {scale, scale};
    }
}

void BirdFlock::Land() {
    // The seats restored below are local to the flock, so moving the flock shifts the whole
    // formation to the landing place.
    transform().SetPosition(landing_);
    for (Flight& f : flights_) {
        GameObject* bird = f.bird.Get();
        // A bird destroyed during the flight is passed over, and the others still settle.
        if (!bird) continue;
        bird->transform.localPosition = f.seat;
        bird->transform.localRotation = f.rotation;
        bird->transform.localScale = {1.0f, 1.0f};
        if (auto* sprite = bird->GetComponent<SpriteRenderer>()) {
            sprite->SetSortingLayerId(f.sortingLayer);
            sprite->SetStatic(true);
        }
        if (auto* anim = bird->GetComponent<Animator>()) anim->SetBool(animName, false);
    }
    // TakeOff appends to this list, so entries left here would be flown a second time on the next
    // flight.
    flights_.clear();
    flying_ = false;
    airborne_ = 0.0f;
}

void StartleBirdsNear(Scene& scene, Vec2 at, float radius) {
    // The radius is the caller's, not the flock's own StartleRadius, and is compared squared to
    // avoid a root.
    for (BirdFlock* flock : scene.FindObjectsOfType<BirdFlock>())
        if (!flock->IsFlying() &&
            (flock->transform().position() - at).LengthSqr() <= radius * radius)
            flock->TakeOff(at);
}

int CountBirdFlocks(Scene& scene) {
    int count = 0;
    // A flock in the air is left out but counts again once it has landed.
    for (BirdFlock* flock : scene.FindObjectsOfType<BirdFlock>())
        if (!flock->IsFlying() && !flock->IsDestroyRequested()) ++count;
    return count;
}

}  // namespace dw
