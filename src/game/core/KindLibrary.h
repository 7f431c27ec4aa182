#pragma once
// A prefab library for one family of kinds (zombies, vehicles): the game's
// layer names, a component registry that starts with the engine components,
// and the library reading a prefab folder through them.
#include <string_view>

#include "engine/content/ContentError.h"
#include "engine/physics/Layers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PrefabLibrary.h"

namespace dw {

class ContentSource;
class Engine;

struct KindLibrary {
    /// The engine components are registered at once; the family adds its own
    /// to `registry` before LoadFolder.
    explicit KindLibrary(Engine& engine);

    /// Reads every prefab of `folder`, appending what the library finds wrong to `errors`.
    void LoadFolder(const ContentSource& source, std::string_view folder, ContentErrors& errors);

    /// The game's layer names (every physics world starts with them).
    Layers layers;
    ComponentRegistry registry;
    PrefabLibrary library;
};

}  // namespace dw
