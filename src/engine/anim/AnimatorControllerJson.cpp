// Animator controllers as data. The format:
//   {"name": "zombie",
//    "parameters": {"X": "float", "IsMoving": {"type": "bool", "default": false},
//                   "Die": "trigger"},
//    "defaultState": "Walk",                         (optional: the first state)
//    "facing": ["X", "Y"],                           (optional)
//    "states": [{"name": "Walk", "frames": ["walk_0", "walk_1"], "fps": 8, "loop": true,
//                "speed": 1},
//               {"name": "Dead", "frameBase": "dead", "frameCount": 2, "loop": false}],
//    "transitions": [{"from": "*", "to": "Dead", "conditions": [{"param": "Die"}]},
//                    {"from": "Walk", "to": "Idle",
//                     "conditions": [{"param": "IsMoving", "is": false}],
//                     "exitTime": 1, "canTransitionToSelf": false}]}
// A condition is {"param": P} (a set trigger or a true bool) or has one of
// "is" (bool), "greater" / "less" (number), "equals" / "notEquals" (integer).
// "from": "*" is any state; "exitTime" makes the transition wait for it.
// Ranges: fps 0..1000, speed 0..100, exitTime 0..1000, at most 10000 frames a
// state, equals / notEquals within +-16777216 (exact in a float); every number
// finite. Unknown keys are errors; key paths are JSON pointers ("/states/0/fps").
#include <fmt/format.h>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentSource.h"
#include "engine/core/JsonNumber.h"

namespace dw {

namespace {

using content::Json;

constexpr float kMaxFps = 1000.0f;
constexpr float kMaxSpeed = 100.0f;
constexpr float kMaxExitTime = 1000.0f;
constexpr int kMaxFrames = 10000;
/// Integer thresholds are held in a float: beyond this they would round.
constexpr std::int64_t kMaxWholeThreshold = 16777216;

/// A finite number in [min, max]; 1e300 is "wrong type", as it is no float.
bool ReadNumber(ContentReader& r, std::string_view key, float& out, float min, float max,
                std::string_view expected = "wrong type") {
    const Json* v = r.Take(key);
    if (!v) return true;
    if (!IsFloatNumber(*v)) return r.Fail(key, std::string(expected) + ", got " + v->dump());
    const float value = v->get<float>();
    if (value < min || value > max)
        return r.Fail(key, fmt::format("out of range {}..{}, got {}", min, max, v->dump()));
    out = value;
    return true;
}

std::optional<AnimatorParamType> ParseType(const std::string& text) {
    if (text == "bool") return AnimatorParamType::Bool;
    if (text == "float") return AnimatorParamType::Float;
    if (text == "int") return AnimatorParamType::Int;
    if (text == "trigger") return AnimatorParamType::Trigger;
    return std::nullopt;
}

void ReadParameters(ContentReader& doc, AnimatorController& c) {
    const Json* params = doc.Take("parameters");
    if (!params) return;
    ContentReader list(doc, "parameters", *params);
    if (!list.IsObject()) return;
    for (const auto& [name, value] : params->items()) {
        list.Take(name);
        std::string typeName;
        float defaultValue = 0.0f;
        if (value.is_string()) {
            typeName = value.get<std::string>();
        } else {
            ContentReader p(list, name, value);
            if (!p.IsObject()) continue;
            if (!p.Read("type", typeName)) continue;
            if (const Json* d = p.Take("default")) {
                if (d->is_boolean())
                    defaultValue = d->get<bool>() ? 1.0f : 0.0f;
                else if (IsFloatNumber(*d))
                    defaultValue = d->get<float>();
                else
                    p.Fail("default",
                           "wrong type: expected true, false or a number, got " + d->dump());
            }
        }
        std::optional<AnimatorParamType> type = ParseType(typeName);
        if (!type) {
            list.Fail(name, "type must be bool, float, int or trigger, not \"" + typeName + "\"");
            continue;
        }
        c.AddParameter(name, *type, defaultValue);
    }
}

void ReadState(ContentReader& s, AnimatorController& c) {
    AnimatorState state;
    if (!s.Has("name")) s.Fail({}, "a state needs a \"name\"");
    std::string base;
    int count = 0;
    s.Read("name", state.name);
    ReadNumber(s, "fps", state.clip.fps, 0.0f, kMaxFps);
    s.Read("loop", state.clip.loop);
    ReadNumber(s, "speed", state.speed, 0.0f, kMaxSpeed);
    s.Read("frameBase", base);
    s.Read("frameCount", count, 0, kMaxFrames);
    if (s.Has("frames")) {
        if (!base.empty()) s.Fail({}, "give \"frames\" or \"frameBase\", not both");
        if (s.Read("frames", state.clip.frames) && state.clip.frames.size() > kMaxFrames)
            s.Fail("frames", fmt::format("more than {} frames", kMaxFrames));
    } else if (!base.empty()) {
        if (count <= 0) s.Fail({}, "\"frameBase\" needs a positive \"frameCount\"");
        for (int i = 0; i < count; ++i)
            state.clip.frames.push_back(base + "_" + std::to_string(i));
    }
    if (!s.failed()) c.AddState(std::move(state));
}

void ReadCondition(ContentReader& j, AnimatorCondition& out) {
    const Json* param = j.Take("param");
    if (!param || !param->is_string())
        j.Fail({}, "a condition needs a \"param\"");
    else
        out.parameter = param->get<std::string>();
    int tests = 0;
    if (j.Has("is")) {
        ++tests;
        bool is = true;
        if (j.Read("is", is)) out.mode = is ? ConditionMode::If : ConditionMode::IfNot;
    }
    struct Numeric {
        const char* key;
        ConditionMode mode;
        bool integer;
    };
    for (Numeric n : {Numeric{"greater", ConditionMode::Greater, false},
                      Numeric{"less", ConditionMode::Less, false},
                      Numeric{"equals", ConditionMode::Equals, true},
                      Numeric{"notEquals", ConditionMode::NotEqual, true}}) {
        if (!j.Has(n.key)) {
            j.Take(n.key);
            continue;
        }
        ++tests;
        out.mode = n.mode;
        if (!n.integer) {
            ReadNumber(j, n.key, out.threshold, -std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::max(), "expected a number");
            continue;
        }
        const Json& v = *j.Take(n.key);
        if (!v.is_number_integer()) {
            j.Fail(n.key, "expected an integer, got " + v.dump());
            continue;
        }
        std::int64_t whole = 0;
        if (j.Read(n.key, whole, -kMaxWholeThreshold, kMaxWholeThreshold))
            out.threshold = static_cast<float>(whole);
    }
    if (tests > 1) j.Fail({}, "a condition has one test");
}

void ReadTransition(ContentReader& t, AnimatorController& c) {
    AnimatorTransition tr;
    if (!t.Has("from") || !t.Has("to")) t.Fail({}, "a transition needs \"from\" and \"to\"");
    t.Read("from", tr.from);
    t.Read("to", tr.to);
    t.Read("canTransitionToSelf", tr.canTransitionToSelf);
    if (tr.from == "*") tr.from.clear();
    if (t.Has("exitTime")) {
        tr.hasExitTime = true;
        ReadNumber(t, "exitTime", tr.exitTime, 0.0f, kMaxExitTime);
    }
    t.ForEach("conditions", [&](ContentReader& j, std::size_t) {
        AnimatorCondition cond;
        ReadCondition(j, cond);
        tr.conditions.push_back(std::move(cond));
    });
    if (!t.failed()) c.transitions.push_back(std::move(tr));
}

void ReadController(ContentReader& doc, AnimatorController& c) {
    doc.Read("name", c.name);
    doc.Read("defaultState", c.defaultState);
    ReadParameters(doc, c);
    if (const Json* f = doc.Take("facing")) {
        if (!f->is_array() || f->size() != 2 || !(*f)[0].is_string() || !(*f)[1].is_string()) {
            doc.Fail("facing", "expected [\"<x parameter>\", \"<y parameter>\"]");
        } else {
            c.facingX = (*f)[0].get<std::string>();
            c.facingY = (*f)[1].get<std::string>();
        }
    }
    const Json* states = doc.Has("states") ? doc.Take("states") : nullptr;
    if (!states || !states->is_array()) {
        doc.Take("states");
        doc.Fail("states", "expected an array of states");
    } else {
        doc.ForEach("states", [&](ContentReader& s, std::size_t) { ReadState(s, c); });
    }
    doc.ForEach("transitions", [&](ContentReader& t, std::size_t) { ReadTransition(t, c); });
}

}  // namespace

std::shared_ptr<const AnimatorController> ParseAnimatorController(const ContentFile& file,
                                                                  ContentErrors& errors) {
    const std::size_t errorsBefore = errors.size();
    std::optional<Json> doc = content::Parse(file, errors);
    if (!doc) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    {
        ContentReader reader(*doc, errors,
                             ContentPlace{file.name, "", "", KeyPathStyle::kPointer, ""});
        if (reader.IsObject()) ReadController(reader, *controller);
    }
    // A controller with any fault is not used at all, not even in part.
    if (errors.size() > errorsBefore) return nullptr;
    if (!controller->Finalize(errors, file.name)) return nullptr;
    return controller;
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const ContentSource& source,
                                                                 std::string_view path,
                                                                 ContentErrors& errors) {
    std::optional<ContentFile> file = source.ReadFile(path, errors);
    if (!file) return nullptr;
    return ParseAnimatorController(*file, errors);
}

}  // namespace dw
