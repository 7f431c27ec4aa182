#pragma once
// The zombie kinds as data: data/prefabs/zombies/*.json are object trees built
// through the prefab library, with the engine components a zombie is made of
// (body, colliders, sprite, animator, sound) and the ZombieAI's settings, and
// data/zombies.json lists the kinds in their saved order. Later templates
// (vehicles, world objects) join the same registry.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentSource.h"
#include "engine/core/Vec2.h"

namespace dw {

class AnimatorController;
class ComponentRegistry;
class Engine;
class GameObject;
class ItemCatalogue;
class Prefab;
class PrefabLibrary;
class Scene;
class ZombieAI;
struct ZombieWorld;

class ZombieKinds {
public:
    ZombieKinds();
    ~ZombieKinds();
    ZombieKinds(ZombieKinds&&) noexcept;
    ZombieKinds& operator=(ZombieKinds&&) noexcept;

    /// Reads data/zombies.json, the animators it names and the prefabs of
    /// data/prefabs/zombies; sprites, sounds and sorting layers come from
    /// `engine`, death drops from `catalogue`. Problems go to `errors`.
    static ZombieKinds Load(const ContentSource& source, Engine& engine,
                            const ItemCatalogue* catalogue, ContentErrors& errors);

    /// The kinds' names in their saved order (AllAITypes).
    const std::vector<std::string>& names() const;
    /// The index of the kind called `name`, or -1.
    int IndexOf(std::string_view name) const;
    const Prefab* Kind(int index) const;
    /// Blood left by zombies run over.
    std::vector<const Prefab*> BloodTraces() const;
    /// A prefab of the library by name (bodies, traces), or null.
    const Prefab* Find(std::string_view name) const;

    /// A zombie of kind `index` at `position` under `parent`, sharing `world`;
    /// null for a kind that does not exist.
    ZombieAI* Spawn(Scene& scene, int index, Vec2 position, GameObject* parent,
                    ZombieWorld* world) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dw
