#pragma once
// Test support for the scene module: an engine with an empty active scene, and
// a component that records each lifecycle callback into a shared trace and can
// run a hook from any of them (to destroy, add or deactivate mid-callback).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/SceneFixture.h"

namespace dw::test {

using Trace = std::vector<std::string>;

/// Records "<label>.<Callback>" for every lifecycle callback; hooks[callback] runs after recording.
class Tracer : public Component {
public:
    Tracer(Trace* trace, std::string label) : trace_(trace), label_(std::move(label)) {}

    std::map<std::string, std::function<void()>> hooks;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    const char* TypeName() const override { return "Tracer"; }

private:
    void Record(const std::string& callback) {
        trace_->push_back(label_ + "." + callback);
        if (auto it = hooks.find(callback); it != hooks.end() && it->second) it->second();
    }
    Trace* trace_;
    std::string label_;
};

/// An engine whose scene 0 is empty and already active.
class SceneTest : public test::SceneFixture {
protected:
    /// Runs frames short enough that no fixed step happens in them.
    void Frames(int n = 1, float dt = 0.001f) {
        for (int i = 0; i < n; ++i)
            engine.Frame(dt);
    }

    /// A new object carrying a tracer labelled `label`.
    Tracer* Spawn(const std::string& label, GameObject* parent = nullptr) {
        return scene->CreateGameObject(label, parent)->AddComponent<Tracer>(&trace, label);
    }

    /// Returns the trace so far and starts a new one.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;  // declared first: the engine's teardown still records into it
};

}  // namespace dw::test
