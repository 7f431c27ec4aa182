/*
 * Runs the moving parts of the demo scene, each component reading engine input or time and writing
 * to its own object or to the objects it was given. Walker and wanderer add up the distance they
 * cover, and that distance picks the walk frame, so the legs keep pace with the ground at any
 * speed. The day cycle turns one hour value into sunlight, lamp state and clock text, and passes
 * its rain flag on to particles and sound.
 */
#include "game/demo/DemoComponents.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"

namespace dw {

namespace {
constexpr int kWalkFrames = 4;
// Four frames of 0.35 m make a walk cycle of 1.4 m. A stride of 0.8 m gives 0.8 / 0.35 = 2.28, so
// frame 2; standing still shows frame 0.
constexpr float kMetresPerFrame = 0.35f;

void ShowWalkFrame(SpriteRenderer* body, const std::string& base, float stride, bool moving) {
    if (!body) return;
    int frame = moving ? static_cast<int>(stride / kMetresPerFrame) % kWalkFrames : 0;
    body->SetSprite(fmt::format("{}_{}", base, frame));
}

/// Sprites are drawn facing up; turn the object towards `dir`.
void FaceTowards(Transform& t, Vec2 dir) {
    // A direction of almost no length has no usable angle, so the object keeps its last heading.
    if (dir.LengthSqr() > 1e-6f) t.localRotation = Utils::ConvertVectorIntoDegrees(dir) - 90.0f;
}
}  // namespace

void DemoWalker::Start() {
    body_ = gameObject().GetComponent<SpriteRenderer>();
    steps_ = gameObject().GetComponent<AudioSource>();
}

void DemoWalker::FixedUpdate() {
    Input& input = engine().input();
    // The keys win: the joystick is read when both axes are zero.
    Vec2 dir{input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")};
    if (Joystick* stick = joystick.Get(); stick && dir.LengthSqr() == 0.0f)
        dir = stick->direction();
    // Holding two keys gives (1, 1) with length 1.41, which would walk faster diagonally. Shorter
    // vectors stay as they are, so a half-pushed stick walks slowly.
    if (dir.LengthSqr() > 1.0f) dir = dir.Normalized();
    bool running = input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift);
    velocity_ = dir * (running ? runSpeed : walkSpeed);
    float dt = engine().time().deltaTime;
    transform().Translate(velocity_ * dt);
    stride_ += velocity_.Length() * dt;
    FaceTowards(transform(), dir);
}

void DemoWalker::Update() {
    // The squared limit of 0.01 means 0.1 m/s; anything slower counts as standing.
    bool moving = velocity_.LengthSqr() > 0.01f;
    ShowWalkFrame(body_, frameBase, stride_, moving);
    if (!moving || !steps_ || stride_ < nextStep_) return;
    // A footstep every 0.7 m, which is two per 1.4 m walk cycle. Measured in distance, so running
    // brings the steps closer together in time.
    nextStep_ = stride_ + 0.7f;
    bool onRoad = std::abs(transform().position().x - roadX) < roadHalfWidth;
    std::string clip =
        fmt::format("{}_{}", onRoad ? "footstep_asphalt" : "footstep_grass", stepVariant_);
    stepVariant_ = (stepVariant_ + 1) % 4;
    if (const AudioClip* c = engine().audio().clips().TryFind(clip)) steps_->PlayOneShot(c, 0.6f);
}

void DemoCameraFollow::LateUpdate() {
    GameObject* t = target.Get();
    if (!t) return;
    // The exponential makes the lag independent of frame rate. With sharpness 6 and a frame of
    // 1/60 s, k = 1 - exp(-0.1), about 0.095 of the remaining way. Unscaled time keeps the camera
    // moving when game time is slowed.
    float k = 1.0f - std::exp(-sharpness * engine().time().unscaledDeltaTime);
    transform().SetPosition(Utils::LerpVectors(transform().position(), t->transform.position(), k));
}

void DemoWanderer::Start() {
    body_ = gameObject().GetComponent<SpriteRenderer>();
    // With the goal at its own position, the first Update counts as an arrival and picks a real
    // goal.
    home_ = goal_ = transform().position();
}

void DemoWanderer::Update() {
    float dt = engine().time().deltaTime;
    Vec2 pos = transform().position();
    Vec2 toGoal = goal_ - pos;
    if (pause_ > 0.0f) {
        pause_ -= dt;
        ShowWalkFrame(body_, frameBase, stride_, false);
        return;
    }
    // Arrival is within 0.2 m (0.04 squared), since a step will hardly ever land on the goal
    // exactly.
    if (toGoal.LengthSqr() < 0.04f) {
        Random& rng = engine().random();
        // Measured from home, not from the current position, so the walks do not drift away over
        // time.
        goal_ = home_ + Utils::RandomVector(rng, -range, range);
        pause_ = rng.Range(0.5f, 3.0f);
        return;
    }
    Vec2 step = toGoal.Normalized() * speed * dt;
    transform().SetPosition(pos + step);
    stride_ += step.Length();
    FaceTowards(transform(), toGoal);
    ShowWalkFrame(body_, frameBase, stride_, true);
}

// At 6.5 the first ramp is halfway: t = 0.5 gives 0.25 * 2 = 0.5, and the evening ramp is still 0,
// so the result is 0.5. The same value returns at 19.5.
float DemoDayCycle::Daylight(float h) {
    // Full light from 8 to 18, dark from 21 to 5, smooth in between.
    auto smooth = [](float a, float b, float x) {
        float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    return smooth(5.0f, 8.0f, h) * (1.0f - smooth(18.0f, 21.0f, h));
}

void DemoDayCycle::Start() {
    ApplyRain();
}

void DemoDayCycle::ApplyRain() {
    if (ParticleSystem* ps = rain.Get()) {
        if (raining)
            ps->Play();
        else
            ps->Stop();
    }
    if (AudioSource* s = rainSound.Get()) {
        // The check keeps a loop that is already running from being started again.
        if (raining && !s->isPlaying()) s->Play();
        if (!raining) s->Stop();
    }
}

void DemoDayCycle::Update() {
    Input& input = engine().input();
    // From 6 up to 18 the key jumps to 23, otherwise to 12.
    if (input.GetKeyDown(Key::N)) hour = (hour >= 6.0f && hour < 18.0f) ? 23.0f : 12.0f;
    if (input.GetKeyDown(Key::R)) {
        raining = !raining;
        ApplyRain();
    }
    // At the default 240 seconds a day, one second adds 0.1 hours. The remainder wraps 24 back to
    // 0, and dayLengthSeconds must not be 0.
    hour = std::fmod(hour + engine().time().deltaTime * 24.0f / dayLengthSeconds, 24.0f);

    float day = Daylight(hour);
    if (Light2D* s = sun.Get()) {
        // Warm at noon, orange at dusk, deep blue at night.
        Color night = Color::FromBytes(110, 130, 200), dusk = Color::FromBytes(255, 170, 110);
        Color noon = Color::FromBytes(255, 248, 235);
        // Peaks at 1 when day is 0.5 and falls to 0 at full day and full night, so the orange tint
        // comes at dawn as well as at dusk.
        float warmth = std::clamp(1.0f - std::abs(day - 0.5f) * 2.0f, 0.0f, 1.0f);
        s->color = Color::Lerp(Color::Lerp(night, noon, day), dusk, warmth * 0.6f);
        s->intensity = 0.36f + 0.7f * day;
    }
    // With the ramps of Daylight, the lamps burn from about 19:48 to 6:12.
    bool lampsOn = day < 0.35f;
    for (auto& lamp : lamps)
        if (Light2D* l = lamp.Get()) l->SetEnabled(lampsOn);
    if (Text* t = clock.Get()) {
        int h = static_cast<int>(hour), m = static_cast<int>((hour - h) * 60.0f);
        t->text = fmt::format("{:02}: {:02}", h, m);
    }
}

void DemoBars::Update() {
    float dt = engine().time().deltaTime;
    // Fills and rates are paired by index; an extra entry in either list is ignored.
    for (std::size_t i = 0; i < fills.size() && i < drainPerSecond.size(); ++i)
        if (Image* img = fills[i].Get()) {
            img->fillAmount -= drainPerSecond[i] * dt;
            // Below 15 percent the bar jumps back to full, so the draining repeats without end.
            if (img->fillAmount < 0.15f) img->fillAmount = 1.0f;
        }
}

}  // namespace dw
