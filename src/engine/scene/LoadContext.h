#pragma once
// What a component loader is handed besides its fields: where the entry sits in the
// data (for error messages that read like a compiler's) and the look-ups that turn
// names in data into engine values.
#include <functional>
#include <optional>
#include <string>

#include <string_view>
#include <vector>
#include "engine/content/ContentKeyPath.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentKeyPath.h"

namespace dw {

/// Maps a layer name to its index 0..31; nullopt for a name it does not know.
using LayerLookup = std::function<std::optional<int>(std::string_view name)>;

struct LoadContext {
    /// The data file as shown in messages, e.g. "data/prefabs/house.json".
    std::string file;
    /// JSON pointer of the entry being read, e.g. "/children/3/components/0".
    std::string pointer;
    /// Component type being read (named at the end of its messages); empty for objects.
    std::string typeName;
    LayerLookup layers;
    /// Every error so far, located by file and JSON pointer.
    ContentErrors errors;

    bool ok() const { return errors.empty(); }
    /// " in <typeName>" for a component's messages, else empty.
    std::string Suffix() const;
    /// Records "<file>: <pointer>: <message>[ in <typeName>]" (as ContentError::ToString).
    void Error(std::string_view message);
    /// As Error, with the pointer extended by `key` (the field that is wrong).
    void ErrorAt(std::string_view key, std::string_view message);
};

}  // namespace dw
