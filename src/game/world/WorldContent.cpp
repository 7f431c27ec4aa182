/*
 * Holds the world's templates and the sprite sets they name. Sprite gives out one shared, still
 * unbound set per name, and BindSprites later fills them all in place, so pointers taken earlier
 * see the art. A name first asked for after binding stays without sprites until BindSprites runs
 * again.
 */
#include "game/world/WorldContent.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "game/world/WorldObjectPrefabs.h"

namespace dw {

WorldContent::WorldContent() = default;
WorldContent::~WorldContent() = default;
WorldContent::WorldContent(WorldContent&&) noexcept = default;
WorldContent& WorldContent::operator=(WorldContent&&) noexcept = default;

// The same name always yields the same set. Sets live on the heap, so their addresses survive
// growth of the map.
const SpriteSet* WorldContent::Sprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        auto set = std::make_unique<SpriteSet>();
        set->name = name;
        it = sprites_.emplace(name, std::move(set)).first;
    }
    return it->second.get();
}

void WorldContent::BindSprites(const SpriteAtlas& atlas, Log& log) {
    // The count restarts and all three pointers are overwritten, so binding again leaves nothing
    // from the previous atlas.
    missingSprites_ = 0;
    std::string firstMissing;
    for (auto& [name, set] : sprites_) {
        set->base = atlas.TryFind(name);
        set->sand = atlas.TryFind(name + "_sand");
        set->snow = atlas.TryFind(name + "_snow");
        if (!set->base) {
            if (firstMissing.empty()) firstMissing = name;
            ++missingSprites_;
        }
    }
    // Without any art (tests, headless runs) nothing is drawn anyway.
    if (missingSprites_ > 0 && atlas.Count() > 0)
        log.Warningf(
            "World content names {} sprites the atlas lacks (first: '{}'); they are not drawn",
            missingSprites_, firstMissing);
}

namespace {
template <class T>
const T* FindByName(const std::vector<std::unique_ptr<T>>& list, std::string_view name) {
    // Searches in list order, so the first of two equal names wins.
    for (const auto& item : list)
        if (item->name == name) return item.get();
    return nullptr;
}
}  // namespace

const WorldObjectKind* WorldContent::FindObjectKind(std::string_view name) const {
    return FindByName(objectKinds, name);
}
const BuildingTemplate* WorldContent::FindBuilding(std::string_view name) const {
    return FindByName(buildings, name);
}
const LocationTemplate* WorldContent::FindLocation(std::string_view name) const {
    return FindByName(locations, name);
}

}  // namespace dw
