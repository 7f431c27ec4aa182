/*
 * Ties a layer table, a component registry and a prefab library together: layer names met by the
 * library resolve through this object's own table, and a name with a negative index becomes an
 * empty result.
 */
#include "game/core/KindLibrary.h"

#include <optional>

#include "engine/runtime/Engine.h"
#include "game/core/EngineComponentLoaders.h"

namespace dw {

KindLibrary::KindLibrary(Engine& engine)
    : layers(engine.log()), library(registry, engine.log(), [this](std::string_view name) {
          const int index = layers.NameToLayer(name);
          return index < 0 ? std::nullopt : std::optional<int>(index);
      }) {
    RegisterEngineComponentLoaders(registry, engine);
}

void KindLibrary::LoadFolder(const ContentSource& source, std::string_view folder,
                             ContentErrors& errors) {
    // The library's error list grows across calls, so only the tail is copied: with 3 errors
    // before and 5 after, the last 2.
    const std::size_t before = library.errors().size();
    library.LoadFolder(source, folder);
    const ContentErrors& found = library.errors();
    errors.insert(errors.end(), found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
}

}  // namespace dw
