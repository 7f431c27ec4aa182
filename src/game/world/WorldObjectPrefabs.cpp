/*
 * Registers a reader for each component type a world prefab may use, checks the prefab files
 * through the library, and answers questions about the prefabs by name. The same readers serve two
 * phases: during Load they look names up in the content, catalogue and loot pools and remember
 * what they find, and later builds work from those remembered results alone. RecordRoots keeps a
 * small index of root components, bases and item IDs beside the library, which HasComponent and
 * ItemIdOf walk from a prefab to its bases. KindPrefab adds a last step that links an object's
 * components to each other.
 */
#include "game/world/WorldObjectPrefabs.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabFields.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "game/items/ItemCatalogue.h"
#include "game/world/BirdFlock.h"
#include "game/world/Interaction.h"
#include "game/world/Looting.h"
#include "game/world/WorldBuilders.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldEnums.h"
#include "game/world/WorldObject.h"

namespace dw {

namespace {

// The ranges of data/prefabs/world/README.md.
constexpr int kMaxOrder = 100;
constexpr float kMaxLightRadius = 100.0f, kMaxLightIntensity = 10.0f;
// The touch limit bounds both the circle collider's radius and the Interaction range. The error
// text of that range spells out the 10, so the two must change together.
constexpr float kMaxDestroyAfter = 600.0f, kMaxTouchRadius = 10.0f;

/// Names of the data resolved while the prefabs are checked (the load phase may
/// add; afterwards only what was found then is handed out).
template <class T>
class Resolved {
public:
    /// The value of `name`: looked up through `find` while loading, else from what
    /// was found then. Null for a name that was never found.
    template <class Find>
    const T* Get(const std::string& name, bool loading, Find&& find) {
        // A name already found is answered without calling `find`, in either phase. A failed
        // lookup is not remembered, so during loading the same name is looked up again.
        if (auto it = found_.find(name); it != found_.end()) return it->second;
        if (!loading) return nullptr;
        const T* value = find(name);
        if (value) found_.emplace(name, value);
        return value;
    }

private:
    // Borrowed pointers: the content or catalogue they came from must outlive this table.
    std::map<std::string, const T*, std::less<>> found_;
};

}  // namespace

// The order of the members matters: layers, sorting and library are built from `quiet`, and
// library also from `registry`, so those must be declared first. The layer lookup captures `this`,
// so an Impl has to stay at one address, which the owner's unique_ptr ensures.
struct WorldObjectPrefabs::Impl {
    Impl()
        : layers(quiet), sorting(quiet), library(registry, quiet, [this](std::string_view name) {
              // A negative index means that the layer is unknown and becomes an empty optional, so
              // the library can tell it from layer 0.
              const int index = layers.NameToLayer(name);
              return index < 0 ? std::nullopt : std::optional<int>(index);
          }) {}

    /// Load-time messages are collected as content errors; nothing else is logged here.
    Log quiet;
    Layers layers;
    SortingLayers sorting;
    ComponentRegistry registry;
    PrefabLibrary library;

    // Valid during Load only.
    bool loading = false;
    // These three point at what the caller of Load passed in and are null outside it, so a reader
    // must test them before use.
    WorldContent* content = nullptr;
    const ItemCatalogue* catalogue = nullptr;
    const LootPools* loot = nullptr;

    Resolved<SpriteSet> sprites;
    Resolved<PlaceableItem> items;
    // Copies of the item lists, since the loot table itself is out of reach once Load has
    // returned.
    std::map<std::string, std::vector<const Item*>, std::less<>> pools;
    /// Animator controllers of data/animators by their name.
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> animators;
    /// Root component types and base prefab of every prefab, for HasComponent.
    std::map<std::string, std::pair<std::set<std::string>, std::string>, std::less<>> roots;
    /// The placeable item ID a prefab's own WorldObject names, for ItemIdOf.
    std::map<std::string, std::string, std::less<>> itemIds;

    // An absent or empty name gives null without an error; a name that cannot be resolved gives
    // null and an error. Callers therefore have to cope with null in both cases.
    const SpriteSet* Sprite(ContentReader& r, const char* key) {
        std::string name;
        if (!r.Read(key, name) || name.empty()) return nullptr;
        const SpriteSet* set = sprites.Get(name, loading, [this](const std::string& n) {
            return content ? content->Sprite(n) : nullptr;
        });
        if (!set) r.Fail(key, "no sprite \"" + name + "\" was named when the prefabs loaded");
        return set;
    }
    // Shared by WorldObject and SleepableObj. An absent or empty ID leaves the object as it was,
    // and an ID that was not found makes it stand for no item.
    void ReadItem(ContentReader& r, WorldObject& wo) {
        std::string id;
        if (!r.Read("item", id) || id.empty()) return;
        const PlaceableItem* item = items.Get(id, loading, [this](const std::string& n) {
            return catalogue ? catalogue->FindPlaceable(n) : nullptr;
        });
        // Without a catalogue (world generation alone) the objects stand for nothing.
        if (!item && loading && catalogue) r.Fail("item", "no placeable item \"" + id + "\"");
        // SetItem clones the template, so wear on a built object does not reach the catalogue's
        // item.
        wo.SetItem(item);
    }
    void Register();
    void RecordRoots(const ContentFile& file);
    /// Walks `name` and the prefabs it builds on, nearest first, until `visit`
    /// gives something truthy; that, or an empty value.
    template <class Visit>
    auto FirstInChain(std::string_view name, Visit&& visit) const -> decltype(visit(std::string()));
};

namespace {

/// A sorting layer by name; the default layers only (the game adds none).
bool ReadSortingLayer(ContentReader& r, const SortingLayers& sorting, int& out) {
    std::string name;
    if (!r.Read("sortingLayer", name) || !r.Has("sortingLayer")) return true;
    const int id = sorting.Id(name);
    // The ID is turned back into a name and compared, which catches a name for which Id answers
    // with another layer. `out` then keeps the caller's default, as it does when the key is
    // absent.
    if (sorting.Name(id) != name)
        return r.Fail("sortingLayer", "unknown sorting layer \"" + name + "\"");
    out = id;
    return true;
}

}  // namespace

// The defaults are set before the reads, so that a key in the data overrides them and an absent
// one leaves them. These readers also run after Load, so they must not count on the content,
// catalogue or loot pointers.
void WorldObjectPrefabs::Impl::Register() {
    registry.Register<SpriteRenderer>(
        "SpriteRenderer", [this](SpriteRenderer& s, ContentReader& r, LoadContext&) {
            int layer = sorting.Id("Objects");
            // Furniture draws at 5 of its layer unless the data says otherwise.
            s.sortingOrder = 5;
            bool isStatic = true;
            const SpriteSet* set = Sprite(r, "sprite");
            ReadSortingLayer(r, sorting, layer);
            r.Read("sortingOrder", s.sortingOrder, -kMaxOrder, kMaxOrder);
            r.Read("color", s.color);
            r.Read("static", isStatic);
            s.SetSortingLayerId(layer);
            s.SetStatic(isStatic);
            // The scenario's reskin straight away: the world is built for one scenario.
            s.sprite = set ? set->For(CurrentScenario()) : nullptr;
        });
    registry.Register<BoxCollider2D>(
        "BoxCollider2D", [this](BoxCollider2D& b, ContentReader& r, LoadContext&) {
            // The box has two forms: a plain size in units, 1 by 1 by default, or a share of a
            // sprite's size. The second needs a sprite and excludes "size".
            Vec2 size{1.0f, 1.0f}, share, offset;
            const bool bySprite = r.Has("spriteShare");
            r.Read("size", size);
            if (bySprite) {
                if (r.Has("size")) r.Fail("spriteShare", "give either size or spriteShare");
                r.Require("sprite");
            }
            const SpriteSet* set = Sprite(r, "sprite");
            if (r.Read("spriteShare", share) && bySprite &&
                !(share.x > 0 && share.x <= 1 && share.y > 0 && share.y <= 1))
                r.Fail("spriteShare", "shares of the sprite's size, above 0 and at most 1");
            r.Read("offset", offset);
            bool trigger = false;
            r.Read("isTrigger", trigger);
            b.SetTrigger(trigger);
            b.SetOffset(offset);
            if (!bySprite) {
                b.SetSize(size);
                return;
            }
            // The blocking box is a share of the art, so it follows the art's scale;
            // without art there is nothing to block with.
            const dw::Sprite* art = set ? set->base : nullptr;
            // A share of 0.5 by 0.25 on art of 2 by 4 units gives a box of 1 by 1. The base sprite
            // is measured and not the scenario's, so a reskin leaves the blocking area unchanged.
            if (art)
                b.SetSize({share.x * art->size.x, share.y * art->size.y});
            else
                b.SetEnabled(false);
        });
    registry.Register<CircleCollider2D>("CircleCollider2D",
                                        [](CircleCollider2D& c, ContentReader& r, LoadContext&) {
                                            float radius = c.radius();
                                            bool trigger = false;
                                            Vec2 offset;
                                            // Starts from the collider's own default radius; the
                                            // lower limit keeps the circle from shrinking to
                                            // nothing.
                                            r.Read("radius", radius, 0.001f, kMaxTouchRadius);
                                            r.Read("isTrigger", trigger);
                                            r.Read("offset", offset);
                                            c.SetRadius(radius);
                                            c.SetTrigger(trigger);
                                            c.SetOffset(offset);
                                        });
    registry.Register<WorldObject>("WorldObject", [this](WorldObject& wo, ContentReader& r,
                                                         LoadContext&) { ReadItem(r, wo); });
    registry.Register<SleepableObj>(
        "SleepableObj", [this](SleepableObj& bed, ContentReader& r, LoadContext&) {
            ReadItem(r, bed);
            r.ReadEnum("SleepingQuality", bed.SleepingQuality, ParseEnum<SleepingQuality>);
        });
    registry.Register<Looting>("Looting", [this](Looting& l, ContentReader& r, LoadContext&) {
        std::string pool;
        if (r.Require("loot") && r.Read("loot", pool)) {
            // While loading, the pool is copied into `pools`, and the lookup below serves both
            // phases from there. A pool that no prefab named during Load is therefore unknown to
            // later builds.
            if (loading && loot)
                if (auto it = loot->find(pool); it != loot->end()) pools[pool] = it->second;
            if (auto it = pools.find(pool); it != pools.end())
                l.ItemsToSpawn = it->second;
            else
                r.Fail("loot", "no loot pool \"" + pool + "\" in loot.json");
        }
        const SpriteSet* opened = Sprite(r, "OpenedSprite");
        l.OpenedSprite = opened ? opened->For(CurrentScenario()) : nullptr;
        r.Read("SpawnOnStart", l.SpawnOnStart);
    });
    registry.Register<Light2D>("Light2D", [](Light2D& light, ContentReader& r, LoadContext&) {
        light.type = LightType::Point;
        // The outer radius must be read before the inner default is derived from it: an outer
        // radius of 8 gives an inner one of 2.
        r.Read("outerRadius", light.outerRadius, 0.0f, kMaxLightRadius);
        // Full brightness over the inner quarter unless the data says otherwise.
        light.innerRadius = light.outerRadius * 0.25f;
        r.Read("innerRadius", light.innerRadius, 0.0f, kMaxLightRadius);
        r.Read("intensity", light.intensity, 0.0f, kMaxLightIntensity);
        r.Read("color", light.color);
    });
    registry.Register<AudioSource>("AudioSource",
                                   [](AudioSource& s, ContentReader& r, LoadContext&) {
                                       r.Read("outputGroup", s.outputGroup);
                                       r.Read("volume", s.volume, 0.0f, 1.0f);
                                   });
    registry.Register<Animator>("Animator", [this](Animator& a, ContentReader& r, LoadContext&) {
        std::string controller;
        if (r.Require("controller") && r.Read("controller", controller)) {
            std::shared_ptr<const AnimatorController> shared =
                SceneryAnimatorController(controller);
            // A scenery controller takes precedence, so an animator file that uses the same name
            // is not reached from here.
            if (auto it = animators.find(controller); !shared && it != animators.end())
                shared = it->second;
            if (shared)
                a.SetController(std::move(shared));
            else
                r.Fail("controller", "no animator is called \"" + controller + "\"");
        }
        std::string prefix;
        if (r.Read("spritePrefix", prefix)) a.SetSpritePrefix(prefix);
    });
    registry.Register<BirdFlock>("BirdFlock", [](BirdFlock& f, ContentReader& r, LoadContext&) {
        r.Read("StartleRadius", f.StartleRadius, 0.1f, 100.0f);
        r.Read("FlySpeed", f.FlySpeed, 0.1f, 100.0f);
        r.Read("FlyTime", f.FlyTime, 0.1f, 60.0f);
        r.Read("Sounds", f.Sounds);
    });
    registry.Register<Interaction>(
        "Interaction", [](Interaction& in, ContentReader& r, LoadContext&) {
            r.Read("DestroyTimeAfterInteraction", in.DestroyTimeAfterInteraction, -1.0f,
                   kMaxDestroyAfter);
            r.Read("Sounds", in.SoundNames);
            // The range has to be given, and equal ends are allowed: [0.5, 2] passes, while [2,
            // 0.5] fails because its maximum lies below its minimum.
            if (r.Require("RandomCollisionRange") &&
                r.Read("RandomCollisionRange", in.RandomCollisionRange)) {
                const Vec2 range = in.RandomCollisionRange;
                if (!(range.x > 0 && range.y >= range.x && range.y <= kMaxTouchRadius))
                    r.Fail("RandomCollisionRange", "[min, max] world units, 0 < min <= max <= 10");
            }
        });
}

// Parses the file a second time to index what HasComponent and ItemIdOf need. Entries without a
// string name are skipped, and just the components listed on the entry itself are recorded, not
// those of nested objects.
void WorldObjectPrefabs::Impl::RecordRoots(const ContentFile& file) {
    ContentErrors ignored;  // the library reports the file's faults
    std::optional<content::Json> doc = content::ParseWithComments(file.text, file.name, ignored);
    if (!doc) return;
    auto record = [this](const content::Json& entry) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) return;
        // Creates the record on first use. If a name occurs twice, the component types add up,
        // while a later base or item ID replaces the earlier one.
        auto& [types, base] = roots[entry["name"].get<std::string>()];
        if (entry.contains("prefab") && entry["prefab"].is_string())
            base = entry["prefab"].get<std::string>();
        if (entry.contains("components") && entry["components"].is_array())
            for (const content::Json& c : entry["components"])
                if (c.is_object() && c.contains("type") && c["type"].is_string()) {
                    types.insert(c["type"].get<std::string>());
                    if (c["type"] == "WorldObject" && c.contains("item") && c["item"].is_string())
                        itemIds[entry["name"].get<std::string>()] = c["item"].get<std::string>();
                }
    };
    if (doc->is_array())
        for (const content::Json& entry : *doc)
            record(entry);
    else
        record(*doc);
}

// The readers are in the registry from the start, because the library needs them as soon as Load
// checks a prefab.
WorldObjectPrefabs::WorldObjectPrefabs() : impl_(std::make_unique<Impl>()) {
    impl_->Register();
}

WorldObjectPrefabs::~WorldObjectPrefabs() = default;

void WorldObjectPrefabs::Load(const std::vector<ContentFile>& files,
                              const std::vector<ContentFile>& animatorFiles, WorldContent& content,
                              const ItemCatalogue* catalogue, const LootPools& loot,
                              ContentErrors& errors) {
    Impl& im = *impl_;
    // The animators come before the prefabs, whose Animator components look them up by name. When
    // two files share a name, the later one replaces the earlier.
    for (const ContentFile& file : animatorFiles)
        if (auto controller = ParseAnimatorController(file, errors))
            im.animators[controller->name] = std::move(controller);
    im.loading = true;
    im.content = &content;
    im.catalogue = catalogue;
    im.loot = &loot;
    // The library's error list is not cleared here, so just the part added by this call is passed
    // on: with 3 errors before and 5 after, the last 2 are copied.
    const std::size_t before = im.library.errors().size();
    im.library.Load(files);
    for (const ContentFile& file : files)
        im.RecordRoots(file);
    const ContentErrors& found = im.library.errors();
    errors.insert(errors.end(), found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
    // Ends the lookup phase. The names resolved so far stay usable, and the caller's objects are
    // no longer reached through these pointers.
    im.loading = false;
    im.content = nullptr;
    im.catalogue = nullptr;
    im.loot = nullptr;
}

const Prefab* WorldObjectPrefabs::Find(std::string_view name) const {
    return impl_->library.Find(name);
}

// The result type is that of `visit`, so the empty value at the end is false for HasComponent and
// an empty optional for ItemIdOf.
template <class Visit>
auto WorldObjectPrefabs::Impl::FirstInChain(std::string_view name, Visit&& visit) const
    -> decltype(visit(std::string())) {
    // A reference chain is short and acyclic (the library refuses cycles); the
    // bound only guards against a chain the library refused.
    std::string current(name);
    for (int depth = 0; depth < 32 && !current.empty(); ++depth) {
        if (auto found = visit(current)) return found;
        // A prefab without a record ends the walk, and so does an empty base name, which is what a
        // prefab that builds on nothing has.
        auto it = roots.find(current);
        if (it == roots.end()) break;
        current = it->second.second;
    }
    return {};
}

// Compares the type names as written in the data, so a prefab with a SleepableObj does not answer
// to "WorldObject", although the class derives from it.
bool WorldObjectPrefabs::HasComponent(std::string_view name, std::string_view type) const {
    return impl_->FirstInChain(name, [&](const std::string& prefab) {
        auto it = impl_->roots.find(prefab);
        return it != impl_->roots.end() && it->second.first.count(std::string(type)) > 0;
    });
}

std::string WorldObjectPrefabs::ItemIdOf(std::string_view name) const {
    std::optional<std::string> id =
        impl_->FirstInChain(name, [&](const std::string& prefab) -> std::optional<std::string> {
            // The nearest prefab with a recorded ID wins. An empty string counts as recorded, so a
            // prefab can use it to hide the item of its base.
            auto it = impl_->itemIds.find(prefab);
            if (it == impl_->itemIds.end()) return std::nullopt;
            return it->second;
        });
    return id.value_or(std::string());
}

Prefab WorldObjectPrefabs::KindPrefab(const Prefab& tree, const WorldObjectKind& kind) const {
    // The build function keeps pointers and not copies, so `tree` and `kind` must outlive the
    // returned prefab.
    const Prefab* built = &tree;
    const WorldObjectKind* of = &kind;
    return Prefab(tree.name(), [built, of](GameObject& root) {
        built->Build(root);
        // Linking has to follow the build, since it looks for components that exist only from then
        // on.
        LinkWorldObjectParts(root, of);
    });
}

// Fills just the links that are still empty, so a reference set earlier is kept. Each link is
// searched on the root alone and stays empty when the root lacks that component.
void LinkWorldObjectParts(GameObject& root, const WorldObjectKind* kind) {
    if (auto* wo = root.GetComponent<WorldObject>()) wo->kind = kind;
    if (auto* loot = root.GetComponent<Looting>(); loot && !loot->Renderer)
        loot->Renderer = root.GetComponent<SpriteRenderer>();
    if (auto* flock = root.GetComponent<BirdFlock>(); flock && !flock->audioSource)
        flock->audioSource = root.GetComponent<AudioSource>();
    auto* touch = root.GetComponent<Interaction>();
    if (!touch) return;
    if (!touch->coll) touch->coll = root.GetComponent<CircleCollider2D>();
    if (!touch->audioSource) touch->audioSource = root.GetComponent<AudioSource>();
    if (!touch->anim) touch->anim = root.GetComponent<Animator>();
    // The clips come from the engine behind the root's scene, so the root must already belong to
    // one.
    const AudioClipBank& bank = root.scene().engine().audio().clips();
    // Cleared first, so linking the same object twice does not double its sounds. A name the bank
    // does not know is left out without a message.
    touch->Sounds.clear();
    for (const std::string& name : touch->SoundNames)
        if (const AudioClip* clip = bank.TryFind(name)) touch->Sounds.push_back(clip);
}

}  // namespace dw
