/*
 * Turns JSON object trees into prefab recipes. Load takes a batch through fixed steps: ParseFile
 * reads entries into NodeDef trees, Load registers the names, Resolve points references at their
 * PrefabDef, and CheckReferences spreads refusals and finds cycles. Errors gather in the PrefabDef
 * until the end, when a definition without errors moves into defs, together with a Prefab whose
 * recipe calls Build on it. Those definitions stay for the library's life, since recipes and
 * references hold raw pointers to them.
 */
#include "engine/scene/PrefabLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/content/ContentJson.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabFields.h"
#include "engine/scene/Scene.h"

namespace dw {

namespace {

struct PrefabDef;

// One component to add. It holds a checked copy of the JSON, so the parsed document can be freed
// after loading; pointer is kept so that errors at build time can still name the entry.
struct ComponentDef {
    const ComponentType* type = nullptr;
    nlohmann::json fields;  // the entry without its "type"
    std::string pointer;
};

/// One object entry as read; unset fields leave the object (or the referenced prefab) as it is.
struct NodeDef {
    std::string pointer;
    std::optional<std::string> name, tag, reference;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vec2> position, scale;
    std::optional<float> rotation;
    std::vector<ComponentDef> components;
    std::vector<NodeDef> children;
    // Not owning. It stays valid when the unique_ptr holding the PrefabDef moves from the batch
    // into defs, because the object itself stays where it is.
    PrefabDef* target = nullptr;  // the resolved reference
};

struct PrefabDef {
    std::string name;
    std::string file;
    NodeDef root;
    ContentErrors errors;  // while loading; any means refused
};

/// Where a prefab stands in the reference check.
enum class Mark { kUnseen, kVisiting, kGood, kBad };

/// Records an error of `def` at `node`, formatted as every load error is.
void AddError(PrefabDef& def, const NodeDef& node, std::string_view message) {
    LoadContext context{def.file, node.pointer, {}, {}, {}};
    context.Error(message);
    def.errors.push_back(std::move(context.errors.front()));
}

/// Reads `key` into `out` when present.
template <typename T>
void ReadOptional(ContentReader& reader, std::string_view key, std::optional<T>& out) {
    if (!reader.Has(key)) return;
    T value{};
    if (reader.Read(key, value)) out = value;
}

/// Calls `fn` on every node of the tree that refers to another prefab.
template <typename Fn>
void ForEachReference(NodeDef& node, Fn&& fn) {
    if (node.reference) fn(node);
    for (NodeDef& child : node.children)
        ForEachReference(child, fn);
}

}  // namespace

struct PrefabLibrary::Impl {
    const ComponentRegistry& registry;
    Log& log;
    LayerLookup layers;
    // Nothing is erased from these maps, so pointers to their elements stay valid as later loads
    // add more.
    std::map<std::string, std::unique_ptr<PrefabDef>, std::less<>> defs;  // accepted ones
    std::map<std::string, Prefab, std::less<>> prefabs;
    // Holds refused names as well, which lets Resolve tell a refused prefab from one that was
    // never defined, and keeps a refused name from being defined again.
    std::map<std::string, std::string, std::less<>> definedIn;  // every name seen -> its file
    ContentErrors errors;                                       // every load's, as logged

    void Report(const ContentErrors& found) {
        for (const ContentError& error : found)
            log.Error(error.ToString());
        errors.insert(errors.end(), found.begin(), found.end());
    }

    /// Adds the file's prefabs to `out`; false (logged) when the file itself is unusable.
    bool ParseFile(const ContentFile& source, std::vector<std::unique_ptr<PrefabDef>>& out);
    void ParseNode(const nlohmann::json& entry, NodeDef& node, LoadContext& context,
                   bool isRoot) const;
    void ParseComponents(const nlohmann::json& list, NodeDef& node, LoadContext& context) const;
    void Resolve(PrefabDef& def, const std::map<std::string_view, PrefabDef*>& batch) const;
    // Depth-first walk over the references. marks remembers verdicts, so a prefab used by many is
    // judged once, and path is the chain of prefabs being visited, from which a cycle message is
    // spelled out.
    bool CheckReferences(PrefabDef& def, std::map<const PrefabDef*, Mark>& marks,
                         std::vector<const PrefabDef*>& path) const;
    // Writes node onto object, which the caller has made. isRoot stays true down a chain of
    // references at the root, so that no root activity is applied on the way.
    void Build(GameObject& object, const NodeDef& node, const std::string& file, bool isRoot) const;
    static bool RootActive(const NodeDef& node);
};

PrefabLibrary::PrefabLibrary(const ComponentRegistry& registry, Log& log, LayerLookup layers)
    : impl_(std::make_unique<Impl>(Impl{registry, log, std::move(layers), {}, {}, {}, {}})) {}

PrefabLibrary::~PrefabLibrary() = default;

// Phase 1: reading.

bool PrefabLibrary::Impl::ParseFile(const ContentFile& source,
                                    std::vector<std::unique_ptr<PrefabDef>>& out) {
    ContentErrors parseErrors;
    std::optional<content::Json> parsed =
        content::ParseWithComments(source.text, source.name, parseErrors);
    // A duplicate key leaves a document, but one that is not what was written.
    if (!parsed || !parseErrors.empty()) {
        Report(parseErrors);
        return false;
    }
    const content::Json& document = *parsed;
    if (!document.is_array() && !document.is_object()) {
        Report({{source.name, "", "/", "expected a prefab object or an array of them"}});
        return false;
    }
    // Errors inside an entry stay with its PrefabDef and don't stop the other entries; ParseFile
    // still returns true, and Load refuses that prefab later.
    auto parseOne = [&](const nlohmann::json& entry, std::string pointer) {
        auto def = std::make_unique<PrefabDef>();
        def->file = source.name;
        LoadContext context{source.name, std::move(pointer), {}, layers, {}};
        ParseNode(entry, def->root, context, true);
        // A missing name becomes empty, by which Load knows to keep the entry out of the name
        // tables.
        def->name = def->root.name.value_or("");
        def->errors = std::move(context.errors);
        out.push_back(std::move(def));
    };
    if (document.is_object()) {
        parseOne(document, "");
    } else {
        for (std::size_t i = 0; i < document.size(); ++i)
            parseOne(document[i], fmt::format("/{}", i));
    }
    return true;
}

void PrefabLibrary::Impl::ParseNode(const nlohmann::json& entry, NodeDef& node,
                                    LoadContext& context, bool isRoot) const {
    // Saved because context.pointer moves on to components and children, while later errors and
    // the build still need this place.
    node.pointer = context.pointer;
    if (!entry.is_object()) {
        context.Error("expected an object");
        return;
    }
    ContentReader reader(entry, context.errors, FieldPlace(context));
    ReadOptional(reader, "name", node.name);
    ReadOptional(reader, "tag", node.tag);
    ReadOptional(reader, "prefab", node.reference);
    ReadOptional(reader, "active", node.active);
    ReadOptional(reader, "position", node.position);
    ReadOptional(reader, "rotation", node.rotation);
    ReadOptional(reader, "scale", node.scale);
    // A factor of zero collapses the object (and its colliders) to nothing; a
    // negative one mirrors it.
    auto usableFactor = [](float f) { return std::abs(f) >= 0.01f && std::abs(f) <= 100.0f; };
    // The sign doesn't matter to the check: -2 is accepted as a mirrored double size, while 0.005
    // and 150 are refused.
    if (node.scale && !(usableFactor(node.scale->x) && usableFactor(node.scale->y)))
        context.ErrorAt("scale", "each factor 0.01 to 100 in size");
    // Has keeps an absent layer unset; ReadLayer alone returns true for a missing key, which would
    // set layer 0.
    if (reader.Has("layer")) {
        int layer = 0;
        if (ReadLayer(reader, "layer", layer, layers)) node.layer = layer;
    }
    // A reference brings its own name, except at a root: the root names the prefab.
    if (!node.name && (isRoot || !node.reference)) context.Error("missing key 'name'");
    if (node.name && node.name->empty()) context.ErrorAt("name", "a name must not be empty");
    if (node.reference && node.reference->empty())
        context.ErrorAt("prefab", "a prefab name must not be empty");

    if (const nlohmann::json* list = reader.Take("components"))
        ParseComponents(*list, node, context);
    if (const nlohmann::json* list = reader.Take("children")) {
        if (!list->is_array()) {
            context.ErrorAt("children", "expected a list of objects");
            return;
        }
        // Sized once before the recursion, so the reference to children[i] stays valid while that
        // child is filled.
        node.children.resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            context.pointer = fmt::format("{}/children/{}", node.pointer, i);
            ParseNode((*list)[i], node.children[i], context, false);
        }
        context.pointer = node.pointer;
    }
}

void PrefabLibrary::Impl::ParseComponents(const nlohmann::json& list, NodeDef& node,
                                          LoadContext& context) const {
    if (!list.is_array()) {
        context.ErrorAt("components", "expected a list of objects");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        context.pointer = fmt::format("{}/components/{}", node.pointer, i);
        auto typeIt = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object()) {
            context.Error("expected an object");
        } else if (typeIt == entry.end() || !typeIt->is_string()) {
            context.Error("missing key 'type' (a component type name)");
        } else if (const ComponentType* type =
                       registry.Find(typeIt->get_ref<const std::string&>())) {
            // The entry is copied, so removing "type" leaves the document as it was. Validate then
            // sees just the component's own fields.
            ComponentDef def{type, entry, context.pointer};
            def.fields.erase("type");
            context.typeName = type->name();
            if (type->Validate(def.fields, context)) node.components.push_back(std::move(def));
            context.typeName.clear();
        } else {
            context.Error(fmt::format("unknown component type '{}'", typeIt->get<std::string>()));
        }
    }
    context.pointer = node.pointer;
}

// Phase 2: references by name, to this batch or to what was loaded before.

void PrefabLibrary::Impl::Resolve(PrefabDef& def,
                                  const std::map<std::string_view, PrefabDef*>& batch) const {
    // The order of the lookups matters: definedIn also holds the names of this batch and of the
    // loaded prefabs, so asking it first would report good references as refused. A reference left
    // without a target has added an error, which gets the prefab refused later.
    ForEachReference(def.root, [&](NodeDef& node) {
        const std::string& name = *node.reference;
        if (auto it = batch.find(name); it != batch.end())
            node.target = it->second;
        else if (auto old = defs.find(name); old != defs.end())
            node.target = old->second.get();
        else if (definedIn.count(name))
            AddError(def, node, fmt::format("refers to prefab '{}', which was refused", name));
        else
            AddError(def, node, fmt::format("prefab '{}' is never defined", name));
    });
}

// Phase 3: a prefab is refused when it refers to a refused prefab, or back to itself.

bool PrefabLibrary::Impl::CheckReferences(PrefabDef& def, std::map<const PrefabDef*, Mark>& marks,
                                          std::vector<const PrefabDef*>& path) const {
    enum { kUnseen, kVisiting, kGood, kBad };
    if (Mark mark = marks[&def]; mark == Mark::kGood || mark == Mark::kBad)
        return mark == Mark::kGood;
    marks[&def] = Mark::kVisiting;
    path.push_back(&def);
    // Parse, duplicate and resolve errors already count here, which is why those steps must come
    // before this one.
    bool ok = def.errors.empty();
    ForEachReference(def.root, [&](NodeDef& node) {
        if (!node.target) return;  // unresolved: reported already
        // A target still being visited is on path, so this reference closes a loop. With A using B
        // and B using A, the walk from A reaches B with the path A, B and reports "A -> B -> A" on
        // B; A is then refused for using a refused prefab.
        if (marks[node.target] == Mark::kVisiting) {
            std::string cycle;
            for (auto it = std::find(path.begin(), path.end(), node.target); it != path.end(); ++it)
                cycle += (*it)->name + " -> ";
            AddError(def, node, "prefab reference cycle: " + cycle + node.target->name);
            ok = false;
        } else if (!CheckReferences(*node.target, marks, path)) {
            AddError(def, node,
                     fmt::format("refers to prefab '{}', which was refused", node.target->name));
            ok = false;
        }
    });
    path.pop_back();
    // Settled after the whole tree is walked, so a prefab with several bad references reports each
    // of them.
    marks[&def] = ok ? Mark::kGood : Mark::kBad;
    return ok;
}

bool PrefabLibrary::Load(const std::vector<ContentFile>& files) {
    Impl& im = *impl_;
    bool allGood = true;
    std::vector<std::unique_ptr<PrefabDef>> batch;
    // &= has no short circuit: a bad file does not keep the later ones from being read.
    for (const ContentFile& file : files)
        allGood &= im.ParseFile(file, batch);

    std::map<std::string_view, PrefabDef*> byName;
    for (auto& def : batch) {
        if (def->name.empty()) continue;  // refused already: it has no name
        // Catches a repeat within this batch as well as across loads. The first definition keeps
        // the name, and references go to it.
        if (auto it = im.definedIn.find(def->name); it != im.definedIn.end()) {
            AddError(*def, def->root,
                     fmt::format("prefab '{}' is already defined in {}", def->name, it->second));
            continue;
        }
        im.definedIn.emplace(def->name, def->file);
        byName.emplace(def->name, def.get());
    }
    for (auto& def : batch)
        im.Resolve(*def, byName);

    std::map<const PrefabDef*, Mark> marks;
    for (auto& [name, def] : im.defs)
        marks[def.get()] = Mark::kGood;  // loaded before
    std::vector<const PrefabDef*> path;
    for (auto& def : batch)
        im.CheckReferences(*def, marks, path);

    for (auto& def : batch) {
        // A prefab that gets past this test refers to accepted prefabs alone, so none of its
        // target pointers leads to a definition that is freed with the batch.
        if (!def->errors.empty()) {
            im.Report(def->errors);
            im.log.Errorf("Prefab '{}' from {} refused", def->name, def->file);
            allGood = false;
            continue;
        }
        // Taken before def is moved into defs; the PrefabDef keeps its address, so the recipe's
        // pointer remains right.
        const PrefabDef* raw = def.get();
        const Impl* self = &im;
        auto build = [self, raw](GameObject& root) {
            self->Build(root, raw->root, raw->file, true);
        };
        im.prefabs.emplace(raw->name, Prefab(raw->name, build, Impl::RootActive(raw->root)));
        im.defs.emplace(raw->name, std::move(def));
    }
    return allGood;
}

// Instantiation.

bool PrefabLibrary::Impl::RootActive(const NodeDef& node) {
    // The entry's own setting wins, then that of the prefab it refers to, and so on; with none
    // set, the root is active. The recursion ends because cycles were refused.
    if (node.active) return *node.active;
    return node.target ? RootActive(node.target->root) : true;
}

void PrefabLibrary::Impl::Build(GameObject& object, const NodeDef& node, const std::string& file,
                                bool isRoot) const {
    // The referenced prefab goes first so that the fields below override it: if it sets scale 2, 2
    // and this entry sets just a position, the scale stays 2, 2. Its own file goes along so that
    // its component errors name the right file.
    if (node.target) Build(object, node.target->root, node.target->file, isRoot);
    if (node.name) object.name = *node.name;
    if (node.tag) object.tag = *node.tag;
    if (node.layer) object.layer = *node.layer;
    if (node.position) object.transform.localPosition = *node.position;
    if (node.rotation) object.transform.localRotation = *node.rotation;
    if (node.scale) object.transform.localScale = *node.scale;
    // The root's activity is applied by Prefab::Instantiate once the tree is complete.
    if (node.active && !isRoot) object.SetActive(*node.active);
    for (const ComponentDef& c : node.components) {
        // Add gets the place noted at load time. Its errors go to the log and not into the errors
        // member, which holds loading errors.
        LoadContext context{file, c.pointer, c.type->name(), layers, {}};
        c.type->Add(object, c.fields, context);
        for (const ContentError& error : context.errors)
            log.Error(error.ToString());
    }
    for (const NodeDef& child : node.children) {
        // A reference may lack a name; the object then starts out nameless, and Build gives it the
        // referenced prefab's name.
        GameObject* made = object.scene().CreateGameObject(child.name.value_or(""), &object);
        Build(*made, child, file, false);
    }
}

bool PrefabLibrary::LoadFolder(const ContentSource& source, std::string_view folder) {
    std::optional<std::vector<std::string>> names = source.List(folder, ".json");
    if (!names) {
        impl_->Report(
            {{source.Shown(folder), "", "", "prefab folder couldn't be read: it is not a folder"}});
        return false;
    }
    std::vector<ContentFile> files;
    bool readAll = true;
    for (const std::string& name : *names) {
        const std::string path = JoinContentPath(folder, name);
        if (std::optional<std::string> text = source.Read(path)) {
            files.push_back({source.Shown(path), std::move(*text)});
        } else {
            impl_->Report({{source.Shown(path), "", "", "couldn't be read"}});
            readAll = false;
        }
    }
    // Load stands on the left so that it runs even when a file could not be read.
    return Load(files) && readAll;
}

const ContentErrors& PrefabLibrary::errors() const {
    return impl_->errors;
}

const Prefab* PrefabLibrary::Find(std::string_view name) const {
    auto it = impl_->prefabs.find(name);
    return it == impl_->prefabs.end() ? nullptr : &it->second;
}

std::vector<std::string> PrefabLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, prefab] : impl_->prefabs)
        names.push_back(name);
    return names;
}

}  // namespace dw
