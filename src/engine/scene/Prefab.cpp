#include "engine/scene/Prefab.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace dw {

GameObject* Prefab::Instantiate(Scene& scene, Vec2 position, float rotation,
                                GameObject* parent) const {
    if (!builder_) {
        scene.engine().log().Errorf("The prefab '{}' you want to instantiate is null.", name_);
        return nullptr;
    }
    GameObject* root = scene.CreateGameObject(name_, parent);
    // The recipe runs with the root inactive so that Awake sees a complete tree.
    root->SetActive(false);
    builder_(*root);
    root->transform.SetPosition(position);
    root->transform.SetRotation(rotation);
    root->SetActive(rootActive_);
    return root;
}

}  // namespace dw
