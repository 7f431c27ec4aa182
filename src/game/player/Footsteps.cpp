/*
 * Play and Stop switch walking on and off, and while it is on LateUpdate adds up the distance
 * covered each frame and sounds a step once it reaches stride.
 */
#include "game/player/Footsteps.h"

#include <fmt/format.h>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace dw {

namespace {
constexpr int kVariants = 4;
}  // namespace

void Footsteps::Play() {
    // Repeated calls during a walk leave the distance alone; otherwise each would force a step.
    if (playing_) return;
    playing_ = true;
    last_ = transform().position();
    // The first step sounds at once: a start from standing is heard.
    walked_ = stride;
}

void Footsteps::Stop() {
    playing_ = false;
}

std::string Footsteps::ClipBase() const {
    const bool hard = surfaceAt && surfaceAt(transform().position()) == FootstepSurface::Hard;
    return hard ? "footstep_asphalt" : "footstep_grass";
}

void Footsteps::LateUpdate() {
    if (!playing_) return;
    const Vec2 here = transform().position();
    walked_ += (here - last_).Length();
    last_ = here;
    if (walked_ < stride) return;
    // Any excess is dropped, so 0.6 units in one frame at stride 0.26 gives one step, not two.
    walked_ = 0.0f;
    const std::string clip = fmt::format("{}_{}", ClipBase(), variant_);
    variant_ = (variant_ + 1) % kVariants;
    ++stepsPlayed_;
    AudioSource* s = source.Get();
    if (!s) return;
    if (const AudioClip* c = engine().audio().clips().TryFind(clip)) s->PlayOneShot(c, volume);
}

}  // namespace dw
