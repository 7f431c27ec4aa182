/*
 * Drives sprite animation from a shared, read-only state machine: the controller holds states,
 * transitions and parameter definitions, while each animator keeps its own values, current state
 * and time in it. An evaluation adds time, lets at most one transition fire, then puts the
 * resulting frame on the renderer and turns the object to its facing. Setters only store values;
 * transitions read them at the next evaluation. Values and frames are parallel to the controller's
 * parameters and states, so they are rebuilt or marked stale when it changes.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Angles.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace dw {

namespace {

const char* TypeLabel(AnimatorParamType t) {
    switch (t) {
        case AnimatorParamType::Bool:
            return "bool";
        case AnimatorParamType::Float:
            return "float";
        case AnimatorParamType::Int:
            return "int";
        case AnimatorParamType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

// A refused controller is treated as null, so the previous one is dropped too and the animator
// goes idle. The prefix and the set of names already reported survive the switch.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller && !controller->finalized()) {
        engine().log().Errorf("Animator on '{}': controller '{}' was not finalised and is refused",
                              gameObject().name, controller->name);
        controller = nullptr;
    }
    controller_ = std::move(controller);
    values_.clear();
    frames_.clear();
    framesResolved_ = false;
    state_ = -1;
    stateTime_ = 0.0f;
    if (!controller_) return;
    for (const AnimatorParameterDef& p : controller_->parameters) {
        // One default fills all three fields, whatever the parameter's type: 2.5 gives f 2.5, i 3
        // (lround rounds halves away from zero) and b true. One entry per parameter keeps the
        // indices aligned.
        Value v;
        v.f = p.defaultValue;
        v.i = static_cast<int>(std::lround(p.defaultValue));
        v.b = p.defaultValue != 0.0f;
        values_.push_back(v);
    }
    // Only state and time are set here; the sprite stays as it was until the next Advance or Play.
    Enter(controller_->defaultStateIndex());
}

void Animator::SetSpritePrefix(std::string prefix) {
    prefix_ = std::move(prefix);
    // The lookup is put off until a frame is shown, so setting prefix and controller in either
    // order costs one resolve.
    framesResolved_ = false;
}

int Animator::Resolve(const std::string& name, AnimatorParamType type, const char* use,
                      bool orTrigger) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index >= 0) {
        AnimatorParamType actual = controller_->parameters[index].type;
        if (actual == type || (orTrigger && actual == AnimatorParamType::Trigger)) return index;
    }
    // Keyed by name alone: once a name is reported, a later misuse of it stays silent, even
    // through another method.
    if (reported_.insert(name).second) {
        if (index < 0)
            engine().log().Errorf("Animator on '{}': {}: parameter '{}' does not exist",
                                  gameObject().name, use, name);
        else
            engine().log().Errorf("Animator on '{}': {}: parameter '{}' is a {}, not a {}",
                                  gameObject().name, use, name,
                                  TypeLabel(controller_->parameters[index].type), TypeLabel(type));
    }
    return -1;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Resolve(name, AnimatorParamType::Bool, "SetBool"); i >= 0) values_[i].b = value;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Resolve(name, AnimatorParamType::Float, "SetFloat"); i >= 0) values_[i].f = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Resolve(name, AnimatorParamType::Int, "SetInteger"); i >= 0) values_[i].i = value;
}
void Animator::SetTrigger(const std::string& name) {
    if (int i = Resolve(name, AnimatorParamType::Trigger, "SetTrigger"); i >= 0)
        values_[i].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = Resolve(name, AnimatorParamType::Trigger, "ResetTrigger"); i >= 0)
        values_[i].b = false;
}
bool Animator::GetBool(const std::string& name) const {
    int i = Resolve(name, AnimatorParamType::Bool, "GetBool", true);
    return i >= 0 && values_[i].b;
}
float Animator::GetFloat(const std::string& name) const {
    int i = Resolve(name, AnimatorParamType::Float, "GetFloat");
    return i >= 0 ? values_[i].f : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    int i = Resolve(name, AnimatorParamType::Int, "GetInteger");
    return i >= 0 ? values_[i].i : 0;
}

void Animator::Play(const std::string& state) {
    int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        engine().log().Errorf("Animator on '{}': state '{}' does not exist", gameObject().name,
                              state);
        return;
    }
    // Playing the current state restarts it from time 0. Conditions are not consulted and triggers
    // stay set.
    Enter(index);
    ShowFrame();
}

const std::string& Animator::currentStateName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return state_ >= 0 ? controller_->states[state_].name : kNone;
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0.0f;
    const AnimatorClip& clip = controller_->states[state_].clip;
    // Without a playable clip there is no length to divide by, so the state counts as finished
    // once any time has passed. The negated test also catches a NaN rate.
    if (clip.frames.empty() || !(clip.fps > 0)) return stateTime_ > 0 ? 1.0f : 0.0f;
    // Not wrapped for looping clips: 4 frames at 8 fps after 0.75 s give 1.5, halfway through the
    // second pass.
    return stateTime_ * clip.fps / static_cast<float>(clip.frames.size());
}

int Animator::currentFrame() const {
    if (state_ < 0) return -1;
    const AnimatorClip& clip = controller_->states[state_].clip;
    const int count = static_cast<int>(clip.frames.size());
    if (count == 0) return -1;
    // The slack keeps frame k at exactly k / fps despite float sums.
    const float step = std::floor(stateTime_ * clip.fps + 1e-4f);
    // Kept a float until it lies within the frames: a rate from data may put it
    // beyond an int.
    if (!clip.loop) return step >= count - 1 ? count - 1 : step >= 0 ? static_cast<int>(step) : -1;
    // Looping wraps the step: step 10 of 4 frames shows frame 2. An infinite or NaN step falls
    // back to frame 0, since converting it to int would be undefined.
    return std::isfinite(step) ? static_cast<int>(std::fmod(step, static_cast<float>(count))) : 0;
}

void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0.0f;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Value& v = values_[c.parameterIndex];
    const bool isInt = controller_->parameters[c.parameterIndex].type == AnimatorParamType::Int;
    // SetInteger writes only i and SetFloat only f, so the ordered comparisons must read the field
    // that matches the parameter's type.
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case ConditionMode::If:
            return v.b;
        case ConditionMode::IfNot:
            return !v.b;
        case ConditionMode::Greater:
            return number > c.threshold;
        case ConditionMode::Less:
            return number < c.threshold;
        case ConditionMode::Equals:
            return v.i == static_cast<int>(std::lround(c.threshold));
        case ConditionMode::NotEqual:
            return v.i != static_cast<int>(std::lround(c.threshold));
    }
    return false;
}

void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0) return;
    const AnimatorState& current = controller_->states[state_];
    // Negative seconds count as zero.
    stateTime_ += std::max(0.0f, seconds) * speed * current.speed;

    const float progress = normalizedTime();
    // Any-state transitions come first, then the current state's, each in order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions) {
            if (pass == 0 ? t.fromIndex != -1 : t.fromIndex != state_) continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // own target at every evaluation.
            if (pass == 0 && t.toIndex == state_ && !t.canTransitionToSelf) continue;
            // Exit time is in clip passes, not seconds: 1 on a 4-frame clip at 8 fps opens at 0.5
            // s. The slack absorbs float error in the summed time.
            if (t.hasExitTime && progress < t.exitTime - 1e-4f) continue;
            // A transition with no conditions holds at once, leaving exit time as its only gate.
            bool holds = true;
            for (const AnimatorCondition& c : t.conditions)
                holds = holds && Holds(c);
            if (!holds) continue;
            // Triggers are cleared only after every condition held, so one that was set too early
            // waits for the rest.
            for (const AnimatorCondition& c : t.conditions)
                if (controller_->parameters[c.parameterIndex].type == AnimatorParamType::Trigger)
                    values_[c.parameterIndex].b = false;
            Enter(t.toIndex);
            // Ends the outer loop as well; otherwise the second pass would test transitions from
            // the state just entered and could take two in one evaluation.
            pass = 2;
            break;
        }
    }
    ShowFrame();
    Face();
}

void Animator::ResolveFrames() {
    framesResolved_ = true;
    frames_.clear();
    const SpriteAtlas& atlas = engine().render().sprites();
    for (const AnimatorState& s : controller_->states) {
        std::vector<const Sprite*> frames;
        // A failed lookup still takes its slot, so frame numbers keep matching the clip.
        for (const std::string& name : s.clip.frames)
            frames.push_back(atlas.Find(prefix_ + name));
        frames_.push_back(std::move(frames));
    }
}

void Animator::ShowFrame() {
    const int frame = currentFrame();
    if (frame < 0) return;
    // Looked up on first need and retried while none is found, so the renderer may be added after
    // the animator.
    if (!renderer_) renderer_ = gameObject().GetComponent<SpriteRenderer>();
    if (!renderer_) return;
    if (!framesResolved_) ResolveFrames();
    // A missing sprite was logged by the atlas; keep showing the last good one.
    if (const Sprite* s = frames_[state_][frame]) renderer_->sprite = s;
}

// Needs a controller, which Advance has checked. Facing (1, 0) gives -90 degrees, (0, 1) gives 0.
void Animator::Face() {
    if (controller_->facingXIndex() < 0) return;
    const float x = values_[controller_->facingXIndex()].f,
                y = values_[controller_->facingYIndex()].f;
    // A near-zero vector has no direction, so the last rotation is kept when movement stops.
    if (x * x + y * y < 1e-8f) return;
    // Sprites are drawn facing up: turn up (0, 1) onto (x, y).
    transform().localRotation = std::atan2(-x, y) * kRadToDeg;
}

void Animator::LateUpdate() {
    Advance(engine().time().deltaTime);
}

}  // namespace dw
