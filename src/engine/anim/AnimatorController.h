#pragma once
// The definition an Animator runs, shared by every object that animates alike
// (the player's body and clothes layers, each zombie kind): parameters, states
// with optional sprite-frame clips, and transitions with conditions. Built in
// code or loaded from JSON, then finalised once (names resolved and checked).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace dw {

class ContentSource;
struct ContentFile;
class Log;

enum class AnimatorParamType : std::uint8_t { Bool, Float, Int, Trigger };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParamType type = AnimatorParamType::Bool;
    /// Start value (bools and triggers: non-zero is set; ints are rounded).
    float defaultValue = 0.0f;
};

enum class ConditionMode : std::uint8_t {
    If,       // bool is true, or trigger is set (the trigger is consumed when the transition fires)
    IfNot,    // bool is false
    Greater,  // float or int above threshold
    Less,     // float or int below threshold
    Equals,   // int equal to threshold
    NotEqual,  // int not equal to threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
    int parameterIndex = -1;  // set by Finalize
};

struct AnimatorClip {
    /// Sprite names, shown in order; none leaves the renderer's sprite alone.
    std::vector<std::string> frames;
    float fps = 8.0f;
    bool loop = true;
};

struct AnimatorState {
    std::string name;
    AnimatorClip clip;
    /// Multiplies the clip's frame rate.
    float speed = 1.0f;
};

struct AnimatorTransition {
    /// Empty: from any state.
    std::string from;
    std::string to;
    /// All must hold.
    std::vector<AnimatorCondition> conditions;
    /// Also wait until the state's normalised time (1 = the clip's end) reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// Any-state transitions only: may re-enter the state it leads to.
    bool canTransitionToSelf = false;
    int fromIndex = -1, toIndex = -1;  // set by Finalize (-1 from = any state)
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorState> states;
    /// Checked in this order each step: any-state transitions first, then the
    /// current state's; the first that holds fires.
    std::vector<AnimatorTransition> transitions;
    /// The state entered at start; empty means the first state.
    std::string defaultState;
    /// Optional: two float parameters giving a facing direction; the animated
    /// object then turns so its sprite's up points along it (a zero vector keeps
    /// the last facing).
    std::string facingX, facingY;

    void AddParameter(std::string parameter, AnimatorParamType type, float defaultValue = 0.0f);
    void AddState(AnimatorState state);
    void AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions);
    void AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> conditions);

    /// Resolves names and checks that every reference exists and every condition
    /// suits its parameter's type. Problems are logged with `source` and the
    /// controller stays unusable; true when it is ready.
    bool Finalize(Log& log, const std::string& source);
    /// As above, the problems recorded as errors of `file`.
    bool Finalize(ContentErrors& errors, const std::string& file);
    bool finalized() const { return finalized_; }

    int FindParameter(const std::string& parameter) const;
    int FindState(const std::string& state) const;
    int defaultStateIndex() const { return defaultIndex_; }
    int facingXIndex() const { return facingXIndex_; }
    int facingYIndex() const { return facingYIndex_; }

private:
    bool finalized_ = false;
    int defaultIndex_ = 0;
    int facingXIndex_ = -1, facingYIndex_ = -1;
};

/// Parses a controller file (format: AnimatorControllerJson.cpp); unknown keys,
/// out-of-range numbers and bad references are recorded with the file and key
/// path, and give nullptr.
std::shared_ptr<const AnimatorController> ParseAnimatorController(const ContentFile& file,
                                                                  ContentErrors& errors);
/// Reads `path` of `source` and parses it; nullptr (recorded) on failure.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const ContentSource& source,
                                                                 std::string_view path,
                                                                 ContentErrors& errors);

}  // namespace dw
