#pragma once
// Reading prefab fields with the content module's reader: where an entry's
// fields sit (JSON pointer style, messages ending " in <Type>" for a
// component), and layers, which need the game's name table.
// Include only from .cpp files: it brings in nlohmann/json.hpp.
#include <string_view>

#include "engine/content/ContentReader.h"
#include "engine/scene/LoadContext.h"

namespace dw {

/// The place of the entry `context` points at now; a reader made with it keeps
/// reporting there when the context moves on to a nested entry.
ContentPlace FieldPlace(const LoadContext& context);

/// A layer by name (through `layers`) or by index 0..31.
bool ReadLayer(ContentReader& reader, std::string_view key, int& out, const LayerLookup& layers);

}  // namespace dw
