#pragma once
// Runs an AnimatorController on its object: keeps the parameter values, moves
// between states as the transitions allow, steps the current state's clip and
// shows its frame on the object's SpriteRenderer. Evaluated in LateUpdate, so
// parameters set in any Update or physics step apply in the same frame.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

struct Sprite;

class Animator : public Component {
public:
    /// Multiplies the rate of every clip; 0 freezes the animation.
    float speed = 1.0f;

    /// Switches to `controller` (finalised; anything else is logged and refused),
    /// resetting the parameters to their defaults and entering the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    /// Prepended to every frame name of the clips, so one controller serves many
    /// sprite sets ("zombie_runner_" + "walk_0").
    void SetSpritePrefix(std::string prefix);
    const std::string& spritePrefix() const { return prefix_; }

    // Parameters. An unknown name, or one of another type, is logged once per
    // name and ignored (getters then give false / 0).
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    /// Stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// Also reads whether a trigger is set.
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;

    /// Enters a state at once (no transition needed); an unknown name is logged.
    void Play(const std::string& state);
    /// The current state's name, or "" without a controller.
    const std::string& currentStateName() const;
    bool IsInState(const std::string& state) const { return currentStateName() == state; }
    /// Seconds in the current state (scaled by the speeds).
    float stateTime() const { return stateTime_; }
    /// How far through its clip the state is: 1 at the end of the first pass.
    float normalizedTime() const;
    /// Index of the frame shown, or -1 when the state has no clip.
    int currentFrame() const;

    /// One evaluation: advance the state, take at most one transition, show the
    /// frame. LateUpdate calls it with the scaled frame time.
    void Advance(float seconds);

    void LateUpdate() override;
    const char* TypeName() const override { return "Animator"; }

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    /// Index of `name` when it is a parameter of `type` (or a trigger, when
    /// `orTrigger`), else logs once and gives -1.
    int Resolve(const std::string& name, AnimatorParamType type, const char* use,
                bool orTrigger = false) const;
    bool Holds(const AnimatorCondition& c) const;
    void Enter(int state);
    void ResolveFrames();
    void ShowFrame();
    void Face();

    std::shared_ptr<const AnimatorController> controller_;
    std::string prefix_;
    std::vector<Value> values_;
    std::vector<std::vector<const Sprite*>> frames_;  // per state
    bool framesResolved_ = false;
    ObjectRef<SpriteRenderer> renderer_;
    int state_ = -1;
    float stateTime_ = 0.0f;
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace dw
