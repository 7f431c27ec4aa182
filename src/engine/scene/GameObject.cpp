/*
 * Keeps the object tree and the components on it consistent as objects are switched on and off,
 * moved and extended. Effective activity is not stored but worked out by walking up the parents,
 * so SetActive and SetParent compare it around their change and call PropagateActivity only when
 * it differs. That walks the subtree and has the scene wake, enable or disable each component.
 * Callbacks may change the tree meanwhile, so activity is asked again at each step.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace dw {

GameObject::GameObject(Scene& scene, std::string name_)
    : name(std::move(name_)), transform(*this), scene_(scene) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (!go->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Under an inactive parent the flag changes but the effective activity does not, so there is
    // nothing to propagate.
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    if (parentActive && !IsDestroyRequested()) PropagateActivity(active);
}

void GameObject::PropagateActivity(bool nowActive) {
    if (!scene_.isActivated()) return;  // the scene wakes everything when it activates
    // Index loops: a callback may add components or children. One may also flip this
    // object's activity back; that nested change has done the rest, so stop here.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy() != nowActive) return;
        Component* c = components_[i].get();
        if (c->IsDestroyRequested()) continue;
        if (nowActive) {
            scene_.WakeComponent(c);
            // Asked again because waking may run code that disables the component or switches the
            // object off.
            if (c->enabled_ && activeInHierarchy()) scene_.EnableComponent(c);
        } else {
            scene_.DisableComponent(c);
            c->StopAllCoroutines();
        }
    }
    // Walks a copy, since callbacks may add, remove or reorder children. The parent check below
    // then skips a child that has been moved elsewhere in the meantime.
    for (GameObject* child : std::vector<GameObject*>(children_)) {
        if (activeInHierarchy() != nowActive) return;
        if (child->activeSelf_ && child->parent_ == this) child->PropagateActivity(nowActive);
    }
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* go = parent_; go; go = go->parent_)
        if (go == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    if (newParent && &newParent->scene_ != &scene_) {
        scene_.engine().log().Errorf(
            "SetParent refused: '{}' cannot become a child of '{}', which belongs to another scene",
            name, newParent->name);
        return;
    }
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        scene_.engine().log().Errorf(
            "SetParent refused: '{}' cannot become a child of its own descendant", name);
        return;
    }
    // Activity and world pose must be read while the old parent is still linked, to be compared
    // and restored after the move.
    bool wasActive = activeInHierarchy();
    Vec2 worldPos = transform.position();
    float worldRot = transform.rotation();
    // The watches below this object now hang under the new parent's chain.
    const std::int64_t watched = transform.watchedBelow_;
    if (parent_) {
        // The count leaves the old chain before the new one receives it: with 3 watches below, the
        // old parent is passed -3 and the new one 3.
        Transform::CountWatches(&parent_->transform, -watched);
        std::erase(parent_->children_, this);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        Transform::CountWatches(&parent_->transform, watched);
    }
    transform.NoteChanged();
    if (keepWorldPosition) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
    }
    bool isActive = activeInHierarchy();
    if (wasActive != isActive && !IsDestroyRequested()) PropagateActivity(isActive);
}

int GameObject::GetSiblingIndex() const {
    // A root gives 0, the same as a first child.
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void GameObject::SetAsLastSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (GameObject* child : children_) {
        // An object being destroyed is not returned itself, but its descendants are still
        // searched. The search is depth-first, so a grandchild under the first child comes before
        // the second child.
        if (child->name == childName && !child->IsDestroyRequested()) return child;
        if (GameObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, unsigned char frameCallbacks,
                                 unsigned char physicsCallbacks, ComponentKinds kinds) {
    Component* raw = component.get();
    raw->owner_ = this;
    raw->frameCallbacks_ = frameCallbacks;
    raw->physicsCallbacks_ = physicsCallbacks;
    raw->kinds_ = kinds;
    componentKinds_ |= kinds;
    components_.push_back(std::move(component));
    // Comes last, so the scene sees a component that already has its owner, callback masks and
    // kinds and is in the list.
    scene_.OnComponentAdded(raw);
}

void GameObject::RecountKinds() {
    // Rebuilt from zero because a freed component's bit may also belong to one that remains: with
    // kinds 01 and 11, losing the second must leave 01.
    componentKinds_ = 0;
    for (const auto& c : components_)
        componentKinds_ |= c->kinds_;
}

}  // namespace dw
