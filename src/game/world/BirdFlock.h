#pragma once
// A flock of small birds sitting in the open (on fields, by scenery). When the
// player or a zombie comes within its radius, or a shot is fired near it, the
// whole flock takes off with a flutter, each bird away from what startled it,
// rises, and comes down again farther on, where it sits in its old formation
// until something startles it again. The birds are the flock's children (sprite
// and animator each, authored in its prefab).
//
// A flock draws its flight from a generator of its own, seeded by where it
// sits: birds taking off never shift the game's shared random draws.
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class AudioSource;
class Scene;

class BirdFlock : public Component {
public:
    /// Take-off when the player or a zombie comes this near (world units).
    float StartleRadius = 4.0f;
    /// Flying speed in world units per second, each bird within +-20 %.
    float FlySpeed = 6.0f;
    /// Seconds in the air before the flock settles again.
    float FlyTime = 3.0f;
    /// The flutter, one clip of these at take-off.
    std::vector<std::string> Sounds;
    AudioSource* audioSource = nullptr;

    /// The birds' animator parameter while flying.
    static constexpr const char* animName = "IsFlying";

    bool IsFlying() const { return flying_; }
    /// Every bird flies off away from `threat`; nothing once flying.
    void TakeOff(Vec2 threat);

    void FixedUpdate() override;
    void Update() override;
    const char* TypeName() const override { return "BirdFlock"; }

private:
    struct Flight {
        ObjectRef<GameObject> bird;
        Vec2 velocity;
        /// Where the bird sat, in the world and in the flock.
        Vec2 from, seat;
        float rotation = 0.0f;
        int sortingLayer = -1;
    };
    /// The nearest of the player and the live zombies within the radius, if any.
    bool FindThreat(Vec2& threat) const;
    /// Down at the end of the flight: the flock sits at `landing_` as it sat before.
    void Land();

    std::vector<Flight> flights_;
    bool flying_ = false;
    float airborne_ = 0.0f;
    /// Where the flock comes down: the middle of its birds' straight flights.
    Vec2 landing_;
};

/// A shot heard at `at`: every sitting flock within `radius` takes off.
void StartleBirdsNear(Scene& scene, Vec2 at, float radius);
/// Flocks in the scene that have not flown off yet.
int CountBirdFlocks(Scene& scene);

}  // namespace dw
