#pragma once
// Prefabs described by data. Each JSON file holds one object tree, or an array of
// them, and a library loads them in phases: parse and check every file, resolve
// references to other prefabs by name, then report references never defined (and
// cycles). A prefab with any error is refused whole; every error is logged with
// its file and JSON key path.
//
// An object entry: {"name", "tag", "layer" (name or 0..31), "active", "position":
// [x, y], "rotation" (degrees), "scale": [x, y] (each 0.01..100 in size, negative
// mirrors), "components": [{"type": "Name", ...its fields}], "children":
// [entries], "prefab": "other prefab"}. With
// "prefab", the named prefab is built in place first; the entry's own keys then
// override it (name, position, ...) and add to it (components, children). Every
// entry that is not a reference needs a "name"; the root's name is the prefab's.
// Files are parsed strictly (duplicate keys, numbers beyond a double, nesting
// deeper than content::kMaxNesting refuse the file); "//" comments are allowed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentSource.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Prefab.h"

namespace dw {

class ComponentRegistry;
class Log;

class PrefabLibrary {
public:
    /// Both `registry` and `log` must outlive the library; `layers` resolves layer names.
    PrefabLibrary(const ComponentRegistry& registry, Log& log, LayerLookup layers = {});
    ~PrefabLibrary();
    PrefabLibrary(const PrefabLibrary&) = delete;
    PrefabLibrary& operator=(const PrefabLibrary&) = delete;

    /// Loads every "*.json" file of `folder` of `source` in name order; messages
    /// name the files as the source shows them. True when every prefab loaded.
    bool LoadFolder(const ContentSource& source, std::string_view folder);
    /// Loads texts already read. References may name prefabs loaded earlier.
    bool Load(const std::vector<ContentFile>& files);
    /// Every error of every load so far (each was logged too).
    const ContentErrors& errors() const;

    /// The prefab called `name`, or nullptr. Valid for the library's life, and so
    /// are the prefabs it instantiates from (their recipes live in the library).
    const Prefab* Find(std::string_view name) const;
    /// Names of every loaded prefab, sorted.
    std::vector<std::string> Names() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dw
