#pragma once
// The legends of the world's ASCII grids: what each character of a location's
// ground and layout grids and of a building's floor plan stands for. A shared
// legend (data/world/legend.json) is extended or overridden per file.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "game/world/MapTypes.h"
#include "game/world/WorldContent.h"

namespace dw {

struct LegendEntry {
    enum class Kind {
        Nothing,     // empty ground, no wall, outside a building
        Ground,      // location ground tiles
        Road,        // a street cell (auto-joined with its neighbours)
        Entry,       // a street cell where the road that leads here arrives
        Exit,        // a road stub whose road grows out in `direction`
        Fence,       // a fence cell (auto-joined), of `material`
        Object,      // a world object
        Spawner,     // a spawner marker
        Decal,       // a sand or snow drift
        Wall,        // a plain wall segment
        Door,        // a door in a wall
        Window,      // a window in a wall
        Floor,       // a floor cell (`sprite`, or the building's own floor when null)
        SpawnPoint,  // where a new game may place the player
        Light,       // a ceiling light
    };
    Kind kind = Kind::Nothing;
    std::vector<const SpriteSet*> tiles;
    Direction direction = Direction::Top;
    std::string material;
    const WorldObjectKind* object = nullptr;
    int quarterTurns = 0;
    Vec2 offset;
    SpawnerPlacement spawner;
    const SpriteSet* sprite = nullptr;
    const SpriteSet* openSprite = nullptr;
    bool lockable = true;
};

using Legend = std::map<char, LegendEntry>;

/// Where legend errors are reported.
struct LegendContext {
    WorldContent& content;
    ContentErrors& errors;
    std::string file;
    std::string entry;
};

class ContentReader;

/// Reads the legend object {"c": {...}, ...} at `key` of `parent` into
/// `legend`, over what it holds. An entry with an error is left out (a broken
/// character never reaches a grid); false when `key` is absent.
bool ReadLegend(ContentReader& parent, std::string_view key, LegendContext& context,
                Legend& legend);

}  // namespace dw
