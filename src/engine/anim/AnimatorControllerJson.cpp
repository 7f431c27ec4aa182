// Animator controllers as data. The format:
//   {"name": "zombie",
//    "parameters": {"X": "float", "IsMoving": {"type": "bool", "default": false}, "Die":
//    "trigger"}, "defaultState": "Walk",                         (optional: the first state)
//    "facing": ["X", "Y"],                           (optional)
//    "states": [{"name": "Walk", "frames": ["walk_0", "walk_1"], "fps": 8, "loop": true, "speed":
//    1},
//               {"name": "Dead", "frameBase": "dead", "frameCount": 2, "loop": false}],
//    "transitions": [{"from": "*", "to": "Dead", "conditions": [{"param": "Die"}]},
//                    {"from": "Walk", "to": "Idle", "conditions": [{"param": "IsMoving", "is":
//                    false}],
//                     "exitTime": 1, "canTransitionToSelf": false}]}
// A condition is {"param": P} (a set trigger or a true bool) or has one of
// "is" (bool), "greater" / "less" (number), "equals" / "notEquals" (integer).
// "from": "*" is any state; "exitTime" makes the transition wait for it.
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace dw {

namespace {

using nlohmann::json;

// Collects the first error with its JSON path; the parse stops there.
class Reader {
public:
    std::string error;

    bool Fail(const std::string& path, const std::string& why) {
        if (error.empty()) error = path + ": " + why;
        return false;
    }
    bool Keys(const json& obj, const std::string& path,
              std::initializer_list<const char*> allowed) {
        if (!obj.is_object()) return Fail(path, "expected an object");
        for (const auto& [key, value] : obj.items()) {
            bool known = false;
            for (const char* a : allowed)
                known = known || key == a;
            if (!known) return Fail(path, "unknown key '" + key + "'");
        }
        return true;
    }
    template <typename T>
    bool Get(const json& obj, const char* key, const std::string& path, T& out) {
        if (!obj.contains(key)) return true;
        const json& v = obj[key];
        bool ok = false;
        if constexpr (std::is_same_v<T, std::string>)
            ok = v.is_string();
        else if constexpr (std::is_same_v<T, bool>)
            ok = v.is_boolean();
        else if constexpr (std::is_same_v<T, int>)
            ok = v.is_number_integer();
        else
            ok = IsFloatNumber(v);
        if (!ok) return Fail(path + "/" + key, "wrong type");
        out = v.get<T>();
        return true;
    }
};

bool ParseType(const std::string& text, AnimatorParamType& type) {
    if (text == "bool")
        type = AnimatorParamType::Bool;
    else if (text == "float")
        type = AnimatorParamType::Float;
    else if (text == "int")
        type = AnimatorParamType::Int;
    else if (text == "trigger")
        type = AnimatorParamType::Trigger;
    else
        return false;
    return true;
}

bool ReadParameters(Reader& r, const json& params, AnimatorController& c) {
    if (!params.is_object()) return r.Fail("/parameters", "expected an object");
    for (const auto& [name, value] : params.items()) {
        const std::string path = "/parameters/" + name;
        std::string typeName;
        float defaultValue = 0.0f;
        if (value.is_string()) {
            typeName = value.get<std::string>();
        } else {
            if (!r.Keys(value, path, {"type", "default"})) return false;
            if (!r.Get(value, "type", path, typeName)) return false;
            if (value.contains("default")) {
                const json& d = value["default"];
                if (d.is_boolean())
                    defaultValue = d.get<bool>() ? 1.0f : 0.0f;
                else if (IsFloatNumber(d))
                    defaultValue = d.get<float>();
                else
                    return r.Fail(path + "/default", "wrong type");
            }
        }
        AnimatorParamType type;
        if (!ParseType(typeName, type))
            return r.Fail(path, "type must be bool, float, int or trigger");
        c.AddParameter(name, type, defaultValue);
    }
    return true;
}

bool ReadState(Reader& r, const json& s, const std::string& path, AnimatorController& c) {
    if (!r.Keys(s, path, {"name", "frames", "frameBase", "frameCount", "fps", "loop", "speed"}))
        return false;
    AnimatorState state;
    if (!s.contains("name")) return r.Fail(path, "a state needs a \"name\"");
    std::string base;
    int count = 0;
    if (!r.Get(s, "name", path, state.name) || !r.Get(s, "fps", path, state.clip.fps) ||
        !r.Get(s, "loop", path, state.clip.loop) || !r.Get(s, "speed", path, state.speed) ||
        !r.Get(s, "frameBase", path, base) || !r.Get(s, "frameCount", path, count))
        return false;
    if (s.contains("frames")) {
        if (!base.empty()) return r.Fail(path, "give \"frames\" or \"frameBase\", not both");
        const json& frames = s["frames"];
        if (!frames.is_array())
            return r.Fail(path + "/frames", "expected an array of sprite names");
        for (const json& f : frames) {
            if (!f.is_string())
                return r.Fail(path + "/frames", "expected an array of sprite names");
            state.clip.frames.push_back(f.get<std::string>());
        }
    } else if (!base.empty()) {
        if (count <= 0) return r.Fail(path, "\"frameBase\" needs a positive \"frameCount\"");
        for (int i = 0; i < count; ++i)
            state.clip.frames.push_back(base + "_" + std::to_string(i));
    }
    c.AddState(std::move(state));
    return true;
}

bool ReadCondition(Reader& r, const json& j, const std::string& path, AnimatorCondition& out) {
    if (!r.Keys(j, path, {"param", "is", "greater", "less", "equals", "notEquals"})) return false;
    if (!j.contains("param") || !j["param"].is_string())
        return r.Fail(path, "a condition needs a \"param\"");
    out.parameter = j["param"].get<std::string>();
    int tests = 0;
    if (j.contains("is")) {
        ++tests;
        bool is = true;
        if (!r.Get(j, "is", path, is)) return false;
        out.mode = is ? ConditionMode::If : ConditionMode::IfNot;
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
        if (!j.contains(n.key)) continue;
        ++tests;
        const json& v = j[n.key];
        if (!(n.integer ? v.is_number_integer() : IsFloatNumber(v)))
            return r.Fail(path + "/" + n.key,
                          n.integer ? "expected an integer" : "expected a number");
        out.mode = n.mode;
        out.threshold = v.get<float>();
    }
    if (tests > 1) return r.Fail(path, "a condition has one test");
    return true;
}

bool ReadTransition(Reader& r, const json& t, const std::string& path, AnimatorController& c) {
    if (!r.Keys(t, path, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"}))
        return false;
    AnimatorTransition tr;
    if (!t.contains("from") || !t.contains("to"))
        return r.Fail(path, "a transition needs \"from\" and \"to\"");
    if (!r.Get(t, "from", path, tr.from) || !r.Get(t, "to", path, tr.to) ||
        !r.Get(t, "canTransitionToSelf", path, tr.canTransitionToSelf))
        return false;
    if (tr.from == "*") tr.from.clear();
    if (t.contains("exitTime")) {
        tr.hasExitTime = true;
        if (!r.Get(t, "exitTime", path, tr.exitTime)) return false;
    }
    if (t.contains("conditions")) {
        const json& conds = t["conditions"];
        if (!conds.is_array()) return r.Fail(path + "/conditions", "expected an array");
        for (std::size_t i = 0; i < conds.size(); ++i) {
            AnimatorCondition cond;
            if (!ReadCondition(r, conds[i], path + "/conditions/" + std::to_string(i), cond))
                return false;
            tr.conditions.push_back(std::move(cond));
        }
    }
    c.transitions.push_back(std::move(tr));
    return true;
}

bool ReadController(Reader& r, const json& doc, AnimatorController& c) {
    if (!r.Keys(doc, "", {"name", "parameters", "defaultState", "facing", "states", "transitions"}))
        return false;
    if (!r.Get(doc, "name", "", c.name) || !r.Get(doc, "defaultState", "", c.defaultState))
        return false;
    if (doc.contains("parameters") && !ReadParameters(r, doc["parameters"], c)) return false;
    if (doc.contains("facing")) {
        const json& f = doc["facing"];
        if (!f.is_array() || f.size() != 2 || !f[0].is_string() || !f[1].is_string())
            return r.Fail("/facing", "expected [\"<x parameter>\", \"<y parameter>\"]");
        c.facingX = f[0].get<std::string>();
        c.facingY = f[1].get<std::string>();
    }
    if (!doc.contains("states") || !doc["states"].is_array())
        return r.Fail("/states", "expected an array of states");
    const json& states = doc["states"];
    for (std::size_t i = 0; i < states.size(); ++i)
        if (!ReadState(r, states[i], "/states/" + std::to_string(i), c)) return false;
    if (doc.contains("transitions")) {
        const json& ts = doc["transitions"];
        if (!ts.is_array()) return r.Fail("/transitions", "expected an array");
        for (std::size_t i = 0; i < ts.size(); ++i)
            if (!ReadTransition(r, ts[i], "/transitions/" + std::to_string(i), c)) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const AnimatorController> ParseAnimatorController(const std::string& jsonText,
                                                                  const std::string& source,
                                                                  Log& log) {
    json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) {
        log.Errorf("{}: not valid JSON", source);
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    Reader r;
    if (!ReadController(r, doc, *controller)) {
        log.Errorf("{}: {}", source, r.error);
        return nullptr;
    }
    if (!controller->Finalize(log, source)) return nullptr;
    return controller;
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path,
                                                                 Log& log) {
    std::ifstream in(path);
    if (!in) {
        log.Errorf("{}: cannot open the animator controller", path);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseAnimatorController(text.str(), path, log);
}

}  // namespace dw
