/*
 * Runs the component lifecycle of one scene and owns its objects. Activate, or OnComponentAdded
 * once the scene is active, leads a component through Awake and OnEnable; RunPendingStarts calls
 * Start, and until then the update passes skip it. Destroy just marks and queues;
 * ProcessDestroyQueue later runs the callbacks, unlinks and frees. Objects and components remember
 * their slots in the scene's lists. Destruction leaves null holes there until Compact closes them,
 * so code that walks a list must expect nulls.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Scheduler.h"

namespace dw {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(engine),
      buildIndex_(buildIndex),
      name_(std::move(name)),
      physics_(std::make_unique<PhysicsWorld>(engine.log(), poseChanges_)) {}

Scene::~Scene() {
    DestroyAll();
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    // serial_ keeps the creation order for good, while objectSlot_ is the current index in
    // objects_ and changes when Compact moves entries.
    raw->serial_ = nextSerial_++;
    raw->objectSlot_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(go));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

void Scene::OnComponentAdded(Component* component) {
    // Notes the index at which the component lands, so that Unlist can clear it without a search.
    // Slot numbers 0 to 3 must match the order of the lists in Unlist.
    auto list = [component](std::vector<Component*>& into, int which) {
        component->sceneSlots_[which] = static_cast<int>(into.size());
        into.push_back(component);
    };
    list(components_, 0);
    // Most components (renderers, colliders, markers) have no per-frame work:
    // each pass walks only the components that do.
    if (component->frameCallbacks_ & kCallsFixedUpdate) list(fixedUpdaters_, 1);
    if (component->frameCallbacks_ & kCallsUpdate) list(updaters_, 2);
    if (component->frameCallbacks_ & kCallsLateUpdate) list(lateUpdaters_, 3);
    if (!activated_) return;
    GameObject& go = component->gameObject();
    if (!go.activeInHierarchy() || go.IsDestroyRequested()) return;
    WakeComponent(component);
    // Awake runs for disabled components too. enabled_ is read afterwards, so a component that
    // turns itself off in Awake gets no OnEnable here.
    if (component->enabled_) EnableComponent(component);
}

void Scene::WakeComponent(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    c->Awake();
}

void Scene::EnableComponent(Component* c) {
    if (c->enableCalled_ || !c->awoken_ || c->IsBeingDestroyed()) return;
    c->enableCalled_ = true;
    c->OnEnable();
    // A component switched off and on again before its Start is queued twice; RunPendingStarts
    // skips the second entry by started_.
    if (!c->started_) pendingStart_.push_back(c);
}

void Scene::DisableComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->OnDisable();
}

void Scene::Activate() {
    if (activated_) return;
    activated_ = true;
    // Awake for everything first, then OnEnable, as a freshly loaded scene does.
    std::vector<Component*> snapshot = components_;
    // The walk uses a copy because Awake may add components and so grow components_. Those are
    // woken by OnComponentAdded itself, as activated_ is already true.
    for (Component* c : snapshot)
        if (c && !c->IsBeingDestroyed() && c->gameObject().activeInHierarchy()) WakeComponent(c);
    for (Component* c : snapshot)
        if (c && !c->IsBeingDestroyed() && c->enabled_ && c->gameObject().activeInHierarchy())
            EnableComponent(c);
}

void Scene::RunPendingStarts() {
    // Start may add components that need Start too: loop until none are left.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // A component that is off now is dropped from the batch but not lost: started_ is
            // still false, so its next OnEnable queues it again.
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

template <typename Fn>
void Scene::ForEachRunnable(const std::vector<Component*>& list, Fn&& fn) {
    // Index loop: components added during the pass wait for the next frame, and
    // destroyed ones stay allocated until the end of the frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enableCalled_ && !c->IsBeingDestroyed()) fn(c);
    }
}

void Scene::FixedUpdate() {
    ForEachRunnable(fixedUpdaters_, [](Component* c) { c->FixedUpdate(); });
}
void Scene::Update() {
    ForEachRunnable(updaters_, [](Component* c) { c->Update(); });
}
void Scene::LateUpdate() {
    ForEachRunnable(lateUpdaters_, [](Component* c) { c->LateUpdate(); });
}

void Scene::Destroy(GameObject* object, float delay) {
    // A delayed destroy sets no mark, so an immediate one can still overtake it; the late entry is
    // then dropped by its dead life token.
    if (!object || object->IsDestroyRequested()) return;
    if (&object->scene() != this) {
        engine_.log().Errorf("Destroy refused: '{}' belongs to another scene", object->name);
        return;
    }
    if (delay < 0.0f) {
        engine_.log().Warningf(
            "Destroy of '{}' with a negative delay ({}); destroying at the end of the frame",
            object->name, delay);
        delay = 0.0f;
    }
    // An immediate destroy marks the whole subtree now, so Find and the tag searches pass over it
    // for the rest of the frame.
    if (delay == 0.0f) MarkSubtree(object);
    destroyQueue_.push_back({object, true, engine_.time().time + delay, object->Life()});
}

void Scene::Destroy(Component* component, float delay) {
    if (!component || component->IsDestroyRequested()) return;
    if (&component->scene() != this) {
        engine_.log().Errorf("Destroy refused: a {} of '{}' belongs to another scene",
                             component->TypeName(), component->gameObject().name);
        return;
    }
    if (delay < 0.0f) {
        engine_.log().Warningf(
            "Destroy of a {} with a negative delay ({}); destroying at the end of the frame",
            component->TypeName(), delay);
        delay = 0.0f;
    }
    if (delay == 0.0f) component->destroyRequested_ = true;
    destroyQueue_.push_back({component, false, engine_.time().time + delay, component->Life()});
}

void Scene::ProcessDestroyQueue(float now) {
    // Due entries are copied out before callbacks run, since a callback may call Destroy and grow
    // destroyQueue_.
    std::vector<PendingDestroy> due;
    std::erase_if(destroyQueue_, [&](const PendingDestroy& p) {
        // Checked before the target is touched: the object may have been freed with its parent or
        // by another entry.
        if (!p.life->alive) return true;
        if (p.dueTime > now) return false;
        due.push_back(p);
        return true;
    });
    if (due.empty()) return;

    // Phase 1: callbacks, while every pointer is still valid. Each object and
    // component is doomed once, by its flag (the lists below are the round's).
    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    for (const PendingDestroy& p : due) {
        if (p.isObject) {
            CollectSubtree(static_cast<GameObject*>(p.target), doomedObjects, doomedComponents);
        } else if (!p.target->doomed_) {
            p.target->doomed_ = true;
            doomedComponents.push_back(static_cast<Component*>(p.target));
        }
    }
    // A marked object that was moved out of its dying parent since still goes,
    // in creation order as the objects list has them.
    std::vector<GameObject*> strays;
    for (GameObject* go : marked_)
        if (!go->doomed_ && go->destroyRequested_) strays.push_back(go);
    marked_.clear();
    std::sort(strays.begin(), strays.end(),
              [](const GameObject* a, const GameObject* b) { return a->serial_ < b->serial_; });
    for (GameObject* go : strays)
        CollectSubtree(go, doomedObjects, doomedComponents);
    // The OnDisable calls come before the first OnDestroy, so OnDestroy finds the other doomed
    // components already disabled.
    for (Component* c : doomedComponents) {
        c->destroyRequested_ = true;
        DisableComponent(c);
    }
    for (Component* c : doomedComponents) {
        if (c->awoken_) c->OnDestroy();
        engine_.scheduler().StopAll(c);
        engine_.scheduler().CancelInvoke(c, {});
    }

    // Phase 2: unlink, then free everything at once.
    std::vector<std::unique_ptr<Object>> graveyard;
    auto isDoomed = [](const Object* o) { return o->doomed_; };
    for (Component* c : doomedComponents) {
        auto& owned = c->owner_->components_;
        for (auto& ptr : owned)
            if (ptr.get() == c) graveyard.push_back(std::move(ptr));
        std::erase_if(owned, [](const std::unique_ptr<Component>& ptr) { return !ptr; });
        c->owner_->RecountKinds();
    }
    // Children that OnDestroy put under a dying object outlive it as roots until
    // their own destruction, one frame later. Their watches leave the chain
    // above with the dying object's count, and their placement changed.
    std::vector<GameObject*> orphans;
    for (GameObject* go : doomedObjects) {
        // Objects deeper in a dying subtree skip this, as their parent dies with them; just the
        // top one must leave its living parent's child list and watch count.
        if (go->parent_ && !isDoomed(go->parent_)) {
            Transform::CountWatches(&go->parent_->transform,
                                    -std::int64_t{go->transform.watchedBelow_});
            std::erase(go->parent_->children_, go);
        }
        for (GameObject* child : go->children_)
            if (!isDoomed(child)) {
                // Cut loose now, since the parent is about to be freed and parent_ would dangle.
                child->parent_ = nullptr;
                child->transform.NoteChanged();
                orphans.push_back(child);
            }
    }
    // Components that OnDestroy added to a dying object go with it, unwoken.
    for (GameObject* go : doomedObjects)
        for (auto& c : go->components_)
            if (!c->doomed_) {
                c->doomed_ = true;
                doomedComponents.push_back(c.get());
            }
    auto isGone = [](const Component* c) { return c->doomed_ || c->owner_->doomed_; };
    // Each list loses its doomed entries by their slots, not by a pass over it.
    for (Component* c : doomedComponents)
        Unlist(c);
    // isGone reads doomed_ through the component and its owner, so this has to run before the
    // graveyard is emptied.
    std::erase_if(pendingStart_, isGone);
    for (GameObject* go : doomedObjects) {
        graveyard.push_back(std::move(objects_[static_cast<std::size_t>(go->objectSlot_)]));
        ++objectHoles_;
    }
    auto objectSlot = [](std::unique_ptr<GameObject>& go) -> int& { return go->objectSlot_; };
    Compact(objects_, objectHoles_, objectSlot, false);
    Compact(
        components_, componentHoles_, [](Component* c) -> int& { return c->sceneSlots_[0]; },
        false);
    Compact(
        fixedUpdaters_, updaterHoles_[0], [](Component* c) -> int& { return c->sceneSlots_[1]; },
        false);
    Compact(
        updaters_, updaterHoles_[1], [](Component* c) -> int& { return c->sceneSlots_[2]; }, false);
    Compact(
        lateUpdaters_, updaterHoles_[2], [](Component* c) -> int& { return c->sceneSlots_[3]; },
        false);
    // Marked again by a callback while already going: gone with this round.
    std::erase_if(marked_, isDoomed);
    graveyard.clear();
    for (GameObject* orphan : orphans)
        Destroy(orphan);
}

void Scene::Unlist(Component* c) {
    std::vector<Component*>* lists[] = {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_};
    std::size_t* holes[] = {&componentHoles_, &updaterHoles_[0], &updaterHoles_[1],
                            &updaterHoles_[2]};
    // A negative slot means the component is not in that list, as with one that has no Update.
    for (int i = 0; i < 4; ++i) {
        int& slot = c->sceneSlots_[i];
        if (slot < 0) continue;
        (*lists[i])[static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
        ++*holes[i];
    }
}

template <typename T, typename SlotOf>
void Scene::Compact(std::vector<T>& list, std::size_t& holes, SlotOf&& slotOf, bool always) {
    // Unless always is set, compaction waits until more than half of the list is holes, which
    // spreads the cost of the pass: of 10 entries, 5 holes stay and 6 are closed.
    if (holes == 0 || (!always && holes * 2 <= list.size())) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Survivors slide down in their old order, so updates and searches keep following the
        // order of addition. Their slots are rewritten, or Unlist would clear the wrong entry.
        if (!list[i]) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        slotOf(list[kept]) = static_cast<int>(kept);
        ++kept;
    }
    list.resize(kept);
    holes = 0;
}

const std::vector<Component*>& Scene::AllComponents() const {
    // Closes holes even when they are few, so the caller meets no nulls. Adding a component may
    // reallocate the vector, so iterators into it do not survive that.
    Compact(
        components_, componentHoles_, [](Component* c) -> int& { return c->sceneSlots_[0]; }, true);
    return components_;
}

void Scene::MarkSubtree(GameObject* object) {
    // Recursion goes on below an object that is already marked, because children may have joined
    // it since; the test just keeps marked_ free of repeats.
    if (!object->destroyRequested_) marked_.push_back(object);
    object->destroyRequested_ = true;
    for (GameObject* child : object->children_)
        MarkSubtree(child);
}

void Scene::CollectSubtree(GameObject* object, std::vector<GameObject*>& objects,
                           std::vector<Component*>& components) {
    // Doomed already means its subtree was collected in this round, so a parent and child that are
    // both due are handled once.
    if (object->doomed_) return;
    object->doomed_ = true;
    object->destroyRequested_ = true;
    objects.push_back(object);
    for (auto& c : object->components_)
        if (!c->doomed_) {
            c->doomed_ = true;
            components.push_back(c.get());
        }
    for (GameObject* child : object->children_)
        CollectSubtree(child, objects, components);
}

void Scene::DestroyAll() {
    activated_ = false;  // what OnDestroy creates now is torn down unwoken
    // Works on copies because callbacks may add components, and in separate passes so that these
    // OnDisable calls come before the first OnDestroy.
    for (Component* c : std::vector<Component*>(components_))
        if (c) DisableComponent(c);
    for (Component* c : std::vector<Component*>(components_))
        if (c && c->awoken_ && !c->IsDestroyRequested()) {
            c->destroyRequested_ = true;
            c->OnDestroy();
        }
    // Walks the list itself, so components added by OnDestroy have their scheduled work stopped
    // too.
    for (Component* c : components_)
        if (c) {
            engine_.scheduler().StopAll(c);
            engine_.scheduler().CancelInvoke(c, {});
        }
    // These lists hold plain pointers and are emptied before objects_.clear() frees what they
    // point to.
    pendingStart_.clear();
    destroyQueue_.clear();
    marked_.clear();
    components_.clear();
    fixedUpdaters_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    componentHoles_ = objectHoles_ = 0;
    updaterHoles_[0] = updaterHoles_[1] = updaterHoles_[2] = 0;
    // Children before parents is not needed: objects hold no owning pointers to each other.
    objects_.clear();
}

GameObject* Scene::Find(const std::string& name) const {
    // The first match in creation order wins; inactive and dying objects are passed over.
    for (auto& go : objects_)
        if (go && go->name == name && !go->IsDestroyRequested() && go->activeInHierarchy())
            return go.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (auto& go : objects_)
        if (go && go->tag == tag && !go->IsDestroyRequested() && go->activeInHierarchy())
            return go.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& go : objects_)
        if (go && go->tag == tag && !go->IsDestroyRequested() && go->activeInHierarchy())
            out.push_back(go.get());
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    // Unlike the searches above, this keeps inactive objects.
    for (auto& go : objects_)
        if (go && !go->parent() && !go->IsDestroyRequested()) out.push_back(go.get());
    return out;
}

}  // namespace dw
