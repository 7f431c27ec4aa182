#pragma once
// A named node of the scene tree: tag, layer, active flag, parent and children,
// a Transform, and the components that give it behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace dw {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    Transform transform;
    /// Physics and rendering layer index, 0..31.
    PoseValue<int> layer{transform, 0};

    Scene& scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const;
    /// Runs OnEnable/OnDisable (and Awake on first activation) over the subtree
    /// whose effective activity changes.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Re-parents (nullptr makes it a root). Keeps the world position when
    /// `keepWorldPosition`. Refuses cycles and parents from another scene (logged).
    void SetParent(GameObject* newParent, bool keepWorldPosition = true);
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    bool IsChildOf(const GameObject* ancestor) const;
    /// First direct or indirect child with this name, or nullptr.
    GameObject* FindChild(const std::string& childName) const;

    bool CompareTag(const std::string& t) const { return tag == t; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component), FrameCallbacksOf<T>(), PhysicsCallbacksOf<T>(),
                        KindsOf<T>());
        return raw;
    }

    /// The union of its components' kind bits (those being destroyed included
    /// until they are freed): a bit missing here is on none of them.
    ComponentKinds componentKinds() const { return componentKinds_; }

    /// First component of type T on this object (a destroyed one is skipped).
    template <typename T>
    T* GetComponent() const {
        constexpr ComponentKinds need = KindsOf<T>();
        if (!MayBe(componentKinds_, need)) return nullptr;
        for (auto& c : components_)
            if (MayBe(c->kinds(), need))
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        constexpr ComponentKinds need = KindsOf<T>();
        std::vector<T*> out;
        if (!MayBe(componentKinds_, need)) return out;
        for (auto& c : components_)
            if (MayBe(c->kinds(), need))
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested())
                    out.push_back(t);
        return out;
    }
    /// Searches this object, then its descendants depth-first. Inactive
    /// descendants are searched only when `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// Searches this object, then its ancestors. Objects inactive in the hierarchy
    /// are skipped unless `includeInactive`.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->parent_)
            if (includeInactive || go->activeInHierarchy())
                if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (GameObject* child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }

    /// The per-frame callbacks T overrides: a member that no class between
    /// Component and T declares is still Component's own.
    template <typename T>
    static constexpr unsigned char FrameCallbacksOf() {
        using Plain = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Plain> ? 0 : kCallsFixedUpdate) |
               (std::is_same_v<decltype(&T::Update), Plain> ? 0 : kCallsUpdate) |
               (std::is_same_v<decltype(&T::LateUpdate), Plain> ? 0 : kCallsLateUpdate);
    }
    /// Likewise for the physics reports, so a contact skips components that ignore it.
    template <typename T>
    static constexpr unsigned char PhysicsCallbacksOf() {
        using Trigger = void (Component::*)(Collider2D&);
        using Collision = void (Component::*)(const Collision2D&);
        return (std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger> ? 0 : kCallsTriggerEnter) |
               (std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger> ? 0 : kCallsTriggerStay) |
               (std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger> ? 0 : kCallsTriggerExit) |
               (std::is_same_v<decltype(&T::OnCollisionEnter2D), Collision>
                    ? 0
                    : kCallsCollisionEnter) |
               (std::is_same_v<decltype(&T::OnCollisionStay2D), Collision> ? 0
                                                                           : kCallsCollisionStay) |
               (std::is_same_v<decltype(&T::OnCollisionExit2D), Collision> ? 0
                                                                           : kCallsCollisionExit);
    }
    void AttachComponent(std::unique_ptr<Component> component, unsigned char frameCallbacks,
                         unsigned char physicsCallbacks, ComponentKinds kinds);
    /// Recomputes componentKinds_ after components were freed.
    void RecountKinds();
    /// Applies a change of effective activity to this subtree.
    void PropagateActivity(bool nowActive);

    Scene& scene_;
    std::uint64_t serial_ = 0;  // creation order in the scene
    int objectSlot_ = -1;       // in the scene's object list
    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    ComponentKinds componentKinds_ = 0;
};

}  // namespace dw
