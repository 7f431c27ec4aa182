/*
 * Links a component to its object, scene and engine, and forwards enabling, coroutines and delayed
 * calls to the scene and scheduler. Everything is reached through the owner pointer, which is
 * still null while a constructor runs, so these services cannot be used there. Delayed calls are
 * made by name, and CallMethod looks that name up in the component's own table.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace dw {

Transform& Component::transform() const {
    return owner_->transform;
}
Scene& Component::scene() const {
    return owner_->scene();
}
Engine& Component::engine() const {
    return owner_->scene().engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !IsBeingDestroyed();
}

// A request on the owning object counts too, even if this component was not itself marked.
bool Component::IsBeingDestroyed() const {
    return IsDestroyRequested() || (owner_ && owner_->IsDestroyRequested());
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // On an inactive object, or in a scene not yet activated, only the flag changes and the scene
    // is not told. The owner test comes first because scene() dereferences it.
    if (!owner_ || !owner_->activeInHierarchy() || !scene().isActivated() || IsBeingDestroyed())
        return;
    if (enabled)
        scene().EnableComponent(this);
    else
        scene().DisableComponent(this);
}

CoroutineId Component::StartCoroutine(Task task) {
    if (!owner_ || IsBeingDestroyed() || !owner_->activeInHierarchy()) {
        engine().log().Errorf(
            "Coroutine couldn't be started because the game object '{}' is inactive!",
            owner_ ? owner_->name : std::string("?"));
        return 0;
    }
    // The component is passed along as the coroutine's owner, which is what StopAllCoroutines
    // later stops by.
    return engine().scheduler().Start(std::move(task), this);
}

void Component::StopCoroutine(CoroutineId id) {
    if (owner_) engine().scheduler().Stop(id);
}

void Component::StopAllCoroutines() {
    if (owner_) engine().scheduler().StopAll(this);
}

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
    // Registering a name again replaces the earlier method.
    methods_[name] = std::move(method);
}

void Component::Invoke(const std::string& name, float delay) {
    engine().scheduler().Invoke(this, name, delay);
}

void Component::InvokeRepeating(const std::string& name, float delay, float repeatRate) {
    // A rate of exactly 0 is refused as well, and not even the first call is scheduled.
    if (repeatRate <= 0.0f) {
        engine().log().Errorf(
            "InvokeRepeating of '{}' refused: the repeat rate must be above 0 (got {})", name,
            repeatRate);
        return;
    }
    engine().scheduler().Invoke(this, name, delay, repeatRate);
}

void Component::CancelInvoke(const std::string& name) {
    engine().scheduler().CancelInvoke(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    return owner_ && engine().scheduler().IsInvoking(this, name);
}

bool Component::CallMethod(const std::string& name) {
    auto it = methods_.find(name);
    if (it == methods_.end()) {
        engine().log().Errorf("Trying to Invoke method: {}.{} couldn't be called.", TypeName(),
                              name);
        return false;
    }
    auto method = it->second;  // the call may re-register or destroy
    method();
    return true;
}

}  // namespace dw
