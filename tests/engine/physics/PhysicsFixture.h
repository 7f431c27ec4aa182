#pragma once
// A scene to build physics cases in, and a component that writes down every
// physics report it gets ("TriggerEnter Wall", "CollisionExit Car", ...).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace dw::testing {

struct ReportRecorder : Component {
    std::vector<std::string> events;
    Collision2D lastCollision;
    // Run on each report, after it is written down (for callbacks that act).
    std::function<void(const std::string& kind, GameObject& other)> onReport;

    void Note(const std::string& kind, GameObject& other) {
        events.push_back(kind + " " + other.name);
        if (onReport) onReport(kind, other);
    }
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other.gameObject()); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other.gameObject()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other.gameObject()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lastCollision = c;
        Note("CollisionEnter", *c.gameObject);
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        lastCollision = c;
        Note("CollisionStay", *c.gameObject);
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        lastCollision = c;
        Note("CollisionExit", *c.gameObject);
    }
    /// The events so far, then forgets them.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register(0, "Physics", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        scene = engine.activeScene();
        ASSERT_NE(scene, nullptr);
    }

    PhysicsWorld& physics() { return scene->physics(); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            physics().Step(0.02f);
    }
    /// A frame without fixed steps: runs the end-of-frame destruction.
    void EndFrame() { engine.Frame(0.0f); }

    GameObject* Make(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        GameObject* go = scene->CreateGameObject(name, parent);
        go->transform.SetPosition(position);
        return go;
    }
    /// A static circle (no body) at `position`.
    CircleCollider2D* StaticCircle(const std::string& name, Vec2 position, float radius = 0.5f,
                                   bool trigger = false) {
        auto* c = Make(name, position)->AddComponent<CircleCollider2D>(radius);
        c->SetTrigger(trigger);
        return c;
    }
    /// A dynamic body with a circle collider.
    Rigidbody2D* DynamicCircle(const std::string& name, Vec2 position, float radius = 0.5f,
                               bool trigger = false) {
        GameObject* go = Make(name, position);
        auto* rb = go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>(radius)->SetTrigger(trigger);
        return rb;
    }
    static int Layer(const char* name, PhysicsWorld& world) {
        return world.layers().NameToLayer(name);
    }

    Engine engine;
    Scene* scene = nullptr;
};

}  // namespace dw::testing
