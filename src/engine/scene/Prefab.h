#pragma once
// A prefab is a recipe that builds an object tree. Instantiate creates the root
// under `parent` at a world position and lets the recipe fill it in; the
// lifecycle then runs as for any new object. Data prefabs come from PrefabLibrary.
#include <functional>
#include <string>

#include "engine/core/Vec2.h"

namespace dw {

class GameObject;
class Scene;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    /// `rootActive` false leaves the new root inactive (its tree built but not woken).
    Prefab(std::string name, Builder builder, bool rootActive = true)
        : name_(std::move(name)), builder_(std::move(builder)), rootActive_(rootActive) {}

    const std::string& name() const { return name_; }
    bool IsValid() const { return static_cast<bool>(builder_); }

    /// Runs the recipe on `root`, an object the caller made (as Instantiate does
    /// on the root it creates); nothing for an empty prefab.
    void Build(GameObject& root) const {
        if (builder_) builder_(root);
    }

    /// Returns the new root, or nullptr (logged) for an empty prefab.
    GameObject* Instantiate(Scene& scene, Vec2 position = {}, float rotation = 0.0f,
                            GameObject* parent = nullptr) const;

private:
    std::string name_;
    Builder builder_;
    bool rootActive_ = true;
};

}  // namespace dw
