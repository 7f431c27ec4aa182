/*
 * Gives game code ray tests, alpha changes and timed fades of sound and images. The fades are
 * coroutines that change a value in equal steps and sleep between them. They hold object
 * references and test them again after each sleep, because the target may be destroyed while the
 * task is suspended.
 */
#include "game/core/UtilsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace dw::Utils {

namespace {
constexpr int kSoundSteps = 30;
constexpr int kImageSteps = 60;

// Snaps a channel down to a multiple of 1/255: 0.5 scales to 127.5, truncates to 127 and returns
// about 0.498.
float TruncToByteChannel(float channel) {
    return std::trunc(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f;
}
}  // namespace

Vec2 GetRayCollisionPoint(PhysicsWorld& physics, Vec2 origin, Vec2 target, float distance,
                          LayerMask mask) {
    RaycastHit2D hit = physics.Raycast(origin, target - origin, distance, mask);
    // A miss returns the zero vector, which looks the same as a hit at (0, 0).
    return hit ? hit.point : Vec2{};
}

bool IsRayCollidedAutoLength(PhysicsWorld& physics, Vec2 origin, Vec2 target, LayerMask mask) {
    Vec2 way = target - origin;
    // The ray is exactly as long as the gap between the points, so obstacles beyond the target do
    // not count.
    return static_cast<bool>(physics.Raycast(origin, way, way.Length(), mask));
}

void ChangeAlpha(SpriteRenderer& sprite, float val) {
    sprite.color.a = val;
}

void ChangeAlpha(Image& image, float val) {
    image.color.a = val;
}

void ChangeAlpha32(Image& image, std::uint8_t val) {
    Color& c = image.color;
    // The colour channels are quantised along with the alpha, so this call can darken them
    // slightly.
    c = {TruncToByteChannel(c.r), TruncToByteChannel(c.g), TruncToByteChannel(c.b),
         static_cast<float>(val) / 255.0f};
}

void ChangeAlphaWithNullCheck(SpriteRenderer* sprite, float val, Log& log) {
    if (!sprite) {
        log.Error("The sprite renderer is missing when ChangeAlphaWithNullCheck was called");
        return;
    }
    ChangeAlpha(*sprite, val);
}

Task Wait(float seconds) {
    co_await WaitForSeconds(seconds);
}

Task TurnOnSoundInterpolated(ObjectRef<AudioSource> source, float time) {
    if (!source) co_return;
    source->volume = 0.0f;
    source->Play();
    for (int i = 0; i < kSoundSteps; ++i) {
        if (!source) co_return;
        // The first step comes before the first wait. With a time of 3 seconds, each of the 30
        // steps adds about 0.033 and waits 0.1 seconds.
        source->volume += 1.0f / kSoundSteps;
        co_await WaitForSeconds(time / kSoundSteps);
    }
}

Task TurnOffSoundInterpolated(ObjectRef<AudioSource> source, float time) {
    if (!source) co_return;
    // The fade starts from full volume whatever the source was playing at.
    source->volume = 1.0f;
    for (int i = 0; i < kSoundSteps; ++i) {
        if (!source) co_return;
        source->volume -= 1.0f / kSoundSteps;
        co_await WaitForSeconds(time / kSoundSteps);
    }
    if (source) source->Stop();
}

Task FadeImageIn(ObjectRef<Image> image, float time) {
    if (!image) co_return;
    image->color.a = 0.0f;
    for (int i = 0; i < kImageSteps; ++i) {
        if (!image) co_return;
        image->color.a += 1.0f / kImageSteps;
        co_await WaitForSeconds(time / kImageSteps);
    }
    // Sixty float additions may not sum to exactly 1, so the end value is set outright.
    if (image) image->color.a = 1.0f;
}

Task FadeImageOut(ObjectRef<Image> image, float time) {
    if (!image) co_return;
    image->color.a = 1.0f;
    for (int i = 0; i < kImageSteps; ++i) {
        if (!image) co_return;
        image->color.a -= 1.0f / kImageSteps;
        co_await WaitForSeconds(time / kImageSteps);
    }
    // Removes the rounding residue that repeated subtraction can leave, so the image ends fully
    // transparent.
    if (image) image->color.a = 0.0f;
}

}  // namespace dw::Utils
