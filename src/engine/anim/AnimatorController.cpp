/*
 * Collects an animator's parameters, states and transitions by name, then turns those names into
 * vector indices and checks them. Each Add call clears finalized_, so Finalize has to run after
 * the last change. Until then the stored indices may be stale or unset. Finalize resolves every
 * reference through FindParameter and FindState, and sets finalized_ just when no check failed.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace dw {

void AnimatorController::AddParameter(std::string parameter, AnimatorParamType type,
                                      float defaultValue) {
    parameters.push_back({std::move(parameter), type, defaultValue});
    finalized_ = false;
}

void AnimatorController::AddState(AnimatorState state) {
    states.push_back(std::move(state));
    finalized_ = false;
}

void AnimatorController::AddTransition(std::string from, std::string to,
                                       std::vector<AnimatorCondition> conditions) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    transitions.push_back(std::move(t));
    finalized_ = false;
}

void AnimatorController::AddAnyStateTransition(std::string to,
                                               std::vector<AnimatorCondition> conditions) {
    // The empty from-name is the mark for "any state"; Finalize gives it fromIndex -1 without a
    // look-up.
    AddTransition({}, std::move(to), std::move(conditions));
}

int AnimatorController::FindParameter(const std::string& parameter) const {
    // The first match wins, which Finalize relies on to spot duplicates.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(const std::string& state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

namespace {

// Triggers can be tested just for being set, so IfNot refuses them. Equality is limited to Int,
// while Greater and Less take either numeric type.
bool ModeSuits(ConditionMode mode, AnimatorParamType type) {
    switch (mode) {
        case ConditionMode::If:
            return type == AnimatorParamType::Bool || type == AnimatorParamType::Trigger;
        case ConditionMode::IfNot:
            return type == AnimatorParamType::Bool;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return type == AnimatorParamType::Float || type == AnimatorParamType::Int;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            return type == AnimatorParamType::Int;
    }
    return false;
}

}  // namespace

// Runs the collecting overload with a local list, then logs what it gathered.
bool AnimatorController::Finalize(Log& log, const std::string& source) {
    ContentErrors errors;
    const bool ok = Finalize(errors, source);
    LogContentErrors(errors, log);
    return ok;
}

bool AnimatorController::Finalize(ContentErrors& errors, const std::string& file) {
    bool ok = true;
    // Records a problem and carries on, so one run reports every fault it finds.
    auto fail = [&](const std::string& why) {
        errors.push_back({file, "animator controller '" + name + "'", "", why});
        ok = false;
    };
    if (states.empty()) fail("it has no states");
    // A name found at another index is a repeat: if entries 0 and 2 are both "X", the look-up for
    // entry 2 returns 0.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (FindParameter(parameters[i].name) != static_cast<int>(i))
            fail("parameter '" + parameters[i].name + "' is defined twice");
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (FindState(states[i].name) != static_cast<int>(i))
            fail("state '" + states[i].name + "' is defined twice");
        // Written as a negated comparison so that NaN fails along with zero and negative rates. A
        // state without frames may have any fps.
        if (!states[i].clip.frames.empty() && !(states[i].clip.fps > 0))
            fail("state '" + states[i].name + "' has frames but no positive fps");
    }
    defaultIndex_ = defaultState.empty() ? 0 : FindState(defaultState);
    if (defaultIndex_ < 0) {
        fail("default state '" + defaultState + "' is not a state");
        // Keeps the index non-negative even though finalising has failed.
        defaultIndex_ = 0;
    }
    for (std::size_t t = 0; t < transitions.size(); ++t) {
        AnimatorTransition& tr = transitions[t];
        const std::string where = "transition " + std::to_string(t) + ": ";
        // -1 stands for both "any state" and "not found", so the test below also looks at the name
        // to tell them apart.
        tr.fromIndex = tr.from.empty() ? -1 : FindState(tr.from);
        if (!tr.from.empty() && tr.fromIndex < 0)
            fail(where + "from-state '" + tr.from + "' is not a state");
        tr.toIndex = FindState(tr.to);
        if (tr.toIndex < 0) fail(where + "to-state '" + tr.to + "' is not a state");
        for (AnimatorCondition& c : tr.conditions) {
            c.parameterIndex = FindParameter(c.parameter);
            // The missing case must come first, as the type check below indexes parameters with
            // this value.
            if (c.parameterIndex < 0)
                fail(where + "parameter '" + c.parameter + "' is not defined");
            else if (!ModeSuits(c.mode, parameters[c.parameterIndex].type))
                fail(where + "the condition does not suit parameter '" + c.parameter + "'");
        }
    }
    auto facing = [&](const std::string& param, int& index) {
        // Reset first, so a name cleared since an earlier Finalize leaves no old index behind.
        index = -1;
        if (param.empty()) return;
        index = FindParameter(param);
        if (index < 0 || parameters[index].type != AnimatorParamType::Float)
            fail("facing parameter '" + param + "' is not a float parameter");
    };
    facing(facingX, facingXIndex_);
    facing(facingY, facingYIndex_);
    // With facingX found at index 0 and facingY empty, the indices are 0 and -1, the two tests
    // differ, and this fails. Leaving both empty is fine.
    if ((facingXIndex_ < 0) != (facingYIndex_ < 0))
        fail("facing needs both an x and a y parameter");
    finalized_ = ok;
    return ok;
}

}  // namespace dw
