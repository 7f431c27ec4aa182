#pragma once
// The world-object kinds as data: data/prefabs/world/*.json are object trees
// built through the prefab library from the components a world object is made
// of (sprite, blocking box, world-object part, container, light, touch area,
// sound, animator, Interaction). data/world/objects.json lists the kinds by name
// in their stable order; a kind's prefab is wrapped so that every place that
// builds one (placed furniture, spawner rolls, parked wrecks, the air-drop
// crate, the furniture mover) gets the same tree with its parts linked.
//
// Names in the data (sprites, items, loot pools, sorting layers) are resolved
// while the prefabs are checked; building a kind later looks up only what was
// resolved then, so the catalogue and the world loader may go away.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentSource.h"
#include "engine/scene/Prefab.h"

namespace dw {

class GameObject;
class Item;
class ItemCatalogue;
class WorldContent;
struct WorldObjectKind;

class WorldObjectPrefabs {
public:
    using LootPools = std::map<std::string, std::vector<const Item*>, std::less<>>;

    WorldObjectPrefabs();
    ~WorldObjectPrefabs();
    WorldObjectPrefabs(const WorldObjectPrefabs&) = delete;
    WorldObjectPrefabs& operator=(const WorldObjectPrefabs&) = delete;

    /// Checks and loads `files`; `animators` are the controllers an Animator may
    /// name, `content` gives sprite sets, `catalogue` (may be null) the placeable
    /// items, `loot` the pools of loot.json. These are read only during the call.
    /// Problems are appended to `errors`.
    void Load(const std::vector<ContentFile>& files, const std::vector<ContentFile>& animators,
              WorldContent& content, const ItemCatalogue* catalogue, const LootPools& loot,
              ContentErrors& errors);

    /// The library's prefab called `name`, or null.
    const Prefab* Find(std::string_view name) const;
    /// Whether the prefab `name` (or one it builds on) has a component of `type`.
    bool HasComponent(std::string_view name, std::string_view type) const;
    /// The placeable item ID the prefab's WorldObject (or its base's) names; "" for none.
    std::string ItemIdOf(std::string_view name) const;

    /// The prefab of `kind`: the library's tree, then its parts linked (the
    /// container's sprite, the touch area's collider, sound and animator).
    Prefab KindPrefab(const Prefab& tree, const WorldObjectKind& kind) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Links the parts of a freshly built world object: its kind, the container's
/// sprite and the touch area's collider, sound, animator and clips.
void LinkWorldObjectParts(GameObject& root, const WorldObjectKind* kind);

}  // namespace dw
