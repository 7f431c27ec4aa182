#pragma once
// The helpers of Utils that need the world's modules: ray tests against the 2D
// physics world, transparency of sprites and interface images, and the timed
// fades of sounds and images. Like Utils they keep no state between calls.
#include <cstdint>

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Task.h"

namespace dw {

class AudioSource;
class Image;
class Log;
class PhysicsWorld;
class SpriteRenderer;

namespace Utils {

/// Casts one ray from `origin` towards `target`, at most `distance` long, against
/// colliders in `mask` (triggers ignored). The first hit point, or (0, 0) when
/// nothing is hit (or origin and target coincide): callers must not read (0, 0)
/// as a hit at the world's origin.
Vec2 GetRayCollisionPoint(PhysicsWorld& physics, Vec2 origin, Vec2 target, float distance,
                          LayerMask mask);
/// True when a ray from `origin` exactly as long as the way to `target` hits a
/// collider in `mask`.
bool IsRayCollidedAutoLength(PhysicsWorld& physics, Vec2 origin, Vec2 target, LayerMask mask);

/// Only the alpha changes; red, green and blue stay.
void ChangeAlpha(SpriteRenderer& sprite, float val);
void ChangeAlpha(Image& image, float val);
/// Rewrites the colour as 8-bit channels: red, green and blue become
/// trunc(channel × 255) / 255 (clamped to 0..1 first), alpha val / 255.
void ChangeAlpha32(Image& image, std::uint8_t val);
/// As ChangeAlpha; a missing renderer is logged and nothing changes.
void ChangeAlphaWithNullCheck(SpriteRenderer* sprite, float val, Log& log);

// Timed tasks, started by the caller on a component of its choice; each wait
// is in scaled seconds. A source or image destroyed meanwhile ends the task.

/// Waits `seconds` once.
Task Wait(float seconds);
/// Volume 0 and play, then 30 steps of +1/30 each followed by a wait of time/30.
Task TurnOnSoundInterpolated(ObjectRef<AudioSource> source, float time);
/// Volume 1, then 30 steps of -1/30 each followed by a wait of time/30; then stops.
Task TurnOffSoundInterpolated(ObjectRef<AudioSource> source, float time);
/// Alpha 0, then 60 steps of +1/60 each followed by a wait of time/60; ends at exactly 1.
Task FadeImageIn(ObjectRef<Image> image, float time);
/// Alpha 1, then 60 steps of -1/60 each followed by a wait of time/60; ends at exactly 0.
Task FadeImageOut(ObjectRef<Image> image, float time);

}  // namespace Utils
}  // namespace dw
