#pragma once
// Loads the world's content from data/world in phases: parse every file, read
// the world objects, road pieces, trees and legends, compile the buildings and
// locations, then resolve the arrays of world.json by name and check the rules
// a random draw relies on (no empty array, a spawn point somewhere, a building
// for every footprint a location's slot asks for). Every problem is reported
// with its file, entry and key path; a bad entry is left out, and content with
// any error is not handed out at all: no world is ever grown from it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentSource.h"
#include "game/items/ItemCatalogue.h"
#include "game/world/WorldContent.h"

namespace dw {

struct WorldSources {
    ContentFile manifest;                // world.json
    ContentFile legend;                  // legend.json
    ContentFile objects;                 // objects.json
    ContentFile roads;                   // roads.json
    ContentFile trees;                   // trees.json
    std::optional<ContentFile> loot;     // loot.json
    std::vector<ContentFile> buildings;  // buildings/*.json
    std::vector<ContentFile> locations;  // locations/*.json
    std::vector<ContentFile> prefabs;    // prefabs/<folder>/*.json: world-object kinds
    std::vector<ContentFile> animators;  // animators/*.json the kinds' animators may name

    /// Reads the files of `folder` ("world") of `source` (folders in name order).
    static WorldSources Read(const ContentSource& source, std::string_view folder,
                             ContentErrors& errors);
};

/// Compiles the content; `catalogue` (may be null) resolves item IDs and loot
/// pools. Null when anything was wrong (every problem is in `errors`).
std::unique_ptr<WorldContent> LoadWorldContent(const WorldSources& sources,
                                               const ItemCatalogue* catalogue,
                                               ContentErrors& errors);

/// Reads and compiles `folder` of `source`; null on any error.
std::unique_ptr<WorldContent> LoadWorldContent(const ContentSource& source, std::string_view folder,
                                               const ItemCatalogue* catalogue,
                                               ContentErrors& errors);

}  // namespace dw
