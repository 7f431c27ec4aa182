#pragma once
// Base class of all behaviour attached to a GameObject. Lifecycle callbacks run
// only while the object is active in the hierarchy (and the component enabled):
// Awake once on first activation, OnEnable/OnDisable on each change, Start once
// before the first Update, OnDestroy when destroyed after having woken.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Object.h"

namespace dw {

class Collider2D;
struct Collision2D;
class Engine;
class GameObject;
class Scene;
class Task;
class Transform;

/// Identifies a started coroutine for StopCoroutine; 0 means "not started".
using CoroutineId = unsigned long long;

/// Which per-frame callbacks a component type overrides (the scene visits only those).
enum FrameCallbacks : unsigned char {
    kCallsFixedUpdate = 1,
    kCallsUpdate = 2,
    kCallsLateUpdate = 4,
    kCallsAll = 7,
};

/// Which physics reports a component type overrides (the contact reports go only to those).
enum PhysicsCallbacks : unsigned char {
    kCallsTriggerEnter = 1,
    kCallsTriggerStay = 2,
    kCallsTriggerExit = 4,
    kCallsCollisionEnter = 8,
    kCallsCollisionStay = 16,
    kCallsCollisionExit = 32,
    kCallsAllPhysics = 63,
};

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// Destruction was requested for this component or its object: it gets no
    /// more callbacks, tasks or delayed calls and is freed at the end of the frame.
    bool IsBeingDestroyed() const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    // Physics reports (see engine/physics); the collider is the other party.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}

    /// Starts a coroutine owned by this component: it runs at once up to its first
    /// wait and is stopped when the component is destroyed or its object deactivated.
    /// On an inactive object (or one being destroyed) nothing starts; the refusal
    /// is logged and 0 returned.
    CoroutineId StartCoroutine(Task task);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    /// Makes a method callable by name through Invoke.
    void RegisterMethod(const std::string& name, std::function<void()> method);
    /// Calls the registered method `name` after `delay` scaled seconds (a negative
    /// delay is logged and treated as 0); an unknown name is logged when due.
    void Invoke(const std::string& name, float delay);
    /// As Invoke, then again every `repeatRate` seconds; a rate <= 0 is logged and refused.
    void InvokeRepeating(const std::string& name, float delay, float repeatRate);
    /// Cancels pending calls of `name`, or all of this component's when empty.
    void CancelInvoke(const std::string& name = {});
    bool IsInvoking(const std::string& name = {}) const;
    /// Runs a registered method now; false (and a log line) when unknown.
    bool CallMethod(const std::string& name);

    /// Type name used in logs and data prefabs.
    virtual const char* TypeName() const { return "Component"; }

    /// The physics reports this component's type overrides (PhysicsCallbacks bits).
    unsigned char physicsCallbacks() const { return physicsCallbacks_; }
    /// The marked interfaces this component's type implements (see ComponentKinds.h).
    ComponentKinds kinds() const { return kinds_; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    unsigned char frameCallbacks_ = kCallsAll;
    unsigned char physicsCallbacks_ = kCallsAllPhysics;
    ComponentKinds kinds_ = 0;
    // Where the scene lists it: all components, then the fixed, frame and late updaters (-1: not).
    int sceneSlots_[4] = {-1, -1, -1, -1};
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    std::map<std::string, std::function<void()>> methods_;
};

}  // namespace dw
