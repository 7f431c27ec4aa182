#pragma once
// A scene owns its game objects and drives their lifecycle callbacks. Objects
// created while the scene is being built wake when the scene is activated.
// Destruction is deferred to the end of the frame (optionally after a delay).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PoseChanges.h"

namespace dw {

class Engine;
class PhysicsWorld;

class Scene {
public:
    Scene(Engine& engine, int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    PhysicsWorld& physics() const { return *physics_; }
    /// The watched objects moved since the physics world last looked.
    PoseChanges& poseChanges() { return poseChanges_; }
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    /// Creates an active object (as a root when `parent` is null).
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);

    /// Requests destruction at the end of the frame, or once `delay` scaled
    /// seconds have passed. Children go with their parent; from the request on
    /// (once due) they get no more callbacks and are not found. Null is ignored; a
    /// negative delay or a target of another scene is logged.
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component, float delay = 0.0f);

    /// First active object with this name / tag, or nullptr.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <typename T>
    T* FindObjectOfType() const {
        for (auto& go : objects_)
            if (go && !go->IsDestroyRequested() && go->activeInHierarchy())
                if (T* t = go->template GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (auto& go : objects_)
            if (go && !go->IsDestroyRequested() && go->activeInHierarchy())
                for (T* t : go->template GetComponents<T>())
                    out.push_back(t);
        return out;
    }

    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size() - objectHoles_; }
    /// Every live component in creation order.
    const std::vector<Component*>& AllComponents() const;

    bool isActivated() const { return activated_; }

    // Called by the engine loop.
    void Activate();
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    /// Destroys what was requested and is due; `now` is the scaled game time.
    void ProcessDestroyQueue(float now);
    /// Destroys every object at once (scene unload): OnDisable, then OnDestroy.
    void DestroyAll();

    // Used by GameObject and Component.
    void OnComponentAdded(Component* component);
    void WakeComponent(Component* component);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);

private:
    struct PendingDestroy {
        Object* target;  // a GameObject or a Component of this scene
        bool isObject;
        float dueTime;
        std::shared_ptr<LifeToken> life;
    };

    /// Flags an object and its descendants as going at the end of the frame.
    void MarkSubtree(GameObject* object);
    /// Dooms the subtree (each object once, by its `doomed_` flag) for this round.
    static void CollectSubtree(GameObject* object, std::vector<GameObject*>& objects,
                               std::vector<Component*>& components);
    template <typename Fn>
    void ForEachRunnable(const std::vector<Component*>& list, Fn&& fn);
    /// Takes the component out of the scene's lists, leaving holes.
    void Unlist(Component* c);
    /// Closes the holes of a list once they are half of it (so each removal
    /// costs a constant share of one pass), or always when `always`.
    template <typename T, typename SlotOf>
    static void Compact(std::vector<T>& list, std::size_t& holes, SlotOf&& slotOf, bool always);

    Engine& engine_;
    int buildIndex_;
    std::string name_;
    PoseChanges poseChanges_;  // before the world and the objects: both use it to the end
    std::unique_ptr<PhysicsWorld> physics_;
    bool activated_ = false;
    // In creation order. Destroyed entries leave a null hole until the list is
    // compacted (see Compact): passes skip them.
    std::vector<std::unique_ptr<GameObject>> objects_;
    mutable std::vector<Component*> components_;
    // The components whose type overrides FixedUpdate, Update or LateUpdate, in creation order.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::size_t objectHoles_ = 0;
    mutable std::size_t componentHoles_ = 0;
    std::size_t updaterHoles_[3] = {0, 0, 0};
    std::vector<Component*> pendingStart_;
    std::vector<PendingDestroy> destroyQueue_;
    // Objects flagged by MarkSubtree since the last round, in marking order.
    std::vector<GameObject*> marked_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace dw
