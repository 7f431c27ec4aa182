/*
 * Loads the zombie kinds and creates zombies from them. Load reads the kinds file, then the
 * animator controllers, then registers the component readers, and only then loads the prefabs,
 * since those readers look the controllers up by name. A kind's index is its place in both the
 * name list and the prefab list, and Spawn stores it in the zombie. Problems are collected in the
 * error list and loading goes on with what is left, so the lookups answer with null or -1 for
 * whatever could not be found.
 */
#include "game/player/ZombieKinds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabFields.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Scene.h"
#include "game/core/KindLibrary.h"
#include "game/items/ItemCatalogue.h"
#include "game/player/ZombieAI.h"

namespace dw {

namespace {

constexpr const char* kKindsFile = "zombies.json";
constexpr const char* kPrefabFolder = "prefabs/zombies";

/// A [min, max] pair of whole numbers.
void ReadRange(ContentReader& r, const char* key, Vec2i& out) {
    // Read as floats first so that fractions can be noticed. [30, 60] is taken; [30.5, 60] and
    // [60, 30] are reported, and `out` then keeps its default.
    Vec2 pair{static_cast<float>(out.x), static_cast<float>(out.y)};
    if (!r.Read(key, pair)) return;
    if (pair.x != std::floor(pair.x) || pair.y != std::floor(pair.y) || pair.y < pair.x) {
        r.Fail(key, "expected whole numbers [min, max] with min <= max");
        return;
    }
    out = {static_cast<int>(pair.x), static_cast<int>(pair.y)};
}

}  // namespace

// Lives on the heap behind impl_, so its address survives a move of ZombieKinds. The Animator
// reader depends on that, as it holds a reference to `animators`.
struct ZombieKinds::Impl {
    explicit Impl(Engine& engine) : prefabs(engine) {}

    KindLibrary prefabs;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> animators;
    std::vector<std::string> names;
    // Runs parallel to the prefab list in the file and holds null where a prefab was not found.
    std::vector<const Prefab*> kinds;
    std::vector<std::string> bloodTraces;
};

namespace {

void RegisterComponents(ComponentRegistry& registry, Engine& engine, const ItemCatalogue* catalogue,
                        const std::map<std::string, std::shared_ptr<const AnimatorController>,
                                       std::less<>>& animators) {
    AudioSystem& audio = engine.audio();
    // The map is captured by reference, so it must outlive the registry and be filled before a
    // prefab is read.
    registry.Register<Animator>(
        "Animator", [&animators](Animator& a, ContentReader& r, LoadContext&) {
            std::string controller, prefix;
            if (r.Require("controller") && r.Read("controller", controller)) {
                auto it = animators.find(controller);
                if (it == animators.end())
                    r.Fail("controller", "no animator is called \"" + controller + "\"");
                else
                    a.SetController(it->second);
            }
            if (r.Read("spritePrefix", prefix)) a.SetSpritePrefix(prefix);
        });
    registry.Register<AudioSource>("AudioSource",
                                   [](AudioSource& s, ContentReader& r, LoadContext&) {
                                       r.Read("outputGroup", s.outputGroup);
                                       r.Read("volume", s.volume, 0.0f, 1.0f);
                                   });
    registry.Register<ZombieAI>(
        "ZombieAI", [&audio, catalogue](ZombieAI& z, ContentReader& r, LoadContext&) {
            ReadRange(r, "HpRange", z.HpRange);
            ReadRange(r, "AttackStrengthRange", z.AttackStrengthRange);
            r.Read("SpeedRange", z.SpeedRange);
            // Fractions are allowed here, unlike in the two ranges above; only the order is
            // checked.
            if (z.SpeedRange.y < z.SpeedRange.x) r.Fail("SpeedRange", "expected [min, max]");
            r.Read("AttackSpeed", z.AttackSpeed, 0.01f, 1000.0f);
            r.Read("DestroyDelay", z.DestroyDelay, 0.0f, 1000.0f);
            r.Read("HasDeathAnim", z.HasDeathAnim);
            r.Read("DeadBodyPrefab", z.DeadBodyPrefabName);
            std::string clip;
            if (r.Read("DeathSound", clip) && !clip.empty()) {
                z.DeathSound = audio.clips().TryFind(clip);
                // With no clips loaded at all a name cannot be checked, so it is reported only
                // when there are some.
                if (!z.DeathSound && audio.clips().Count() > 0)
                    r.Fail("DeathSound", "no sound is called \"" + clip + "\"");
            }
            std::vector<std::string> categories, items;
            r.Read("DeathDropCategories", categories);
            r.Read("DeathDropItems", items);
            // Without a catalogue the names cannot be resolved, and the drop list stays as it was.
            if (!catalogue) return;
            z.ZombieDeathDrop.clear();
            for (const std::string& c : categories) {
                if (auto category = ParseEnum<ItemCategory>(c)) {
                    const auto& list = catalogue->Category(*category);
                    // Every item of the category goes in. Nothing removes duplicates, so an item
                    // named both by its category and by its ID is listed twice.
                    z.ZombieDeathDrop.insert(z.ZombieDeathDrop.end(), list.begin(), list.end());
                } else {
                    r.Fail("DeathDropCategories", "unknown item category \"" + c + "\"");
                }
            }
            for (const std::string& id : items) {
                if (const Item* item = catalogue->FindItem(id))
                    z.ZombieDeathDrop.push_back(item);
                else
                    r.Fail("DeathDropItems", "unknown item \"" + id + "\"");
            }
        });
}

}  // namespace

// Defaulted here because Impl is complete only at this point, and the owning pointer needs the
// whole type to destroy it.
ZombieKinds::ZombieKinds() = default;
ZombieKinds::~ZombieKinds() = default;
ZombieKinds::ZombieKinds(ZombieKinds&&) noexcept = default;
ZombieKinds& ZombieKinds::operator=(ZombieKinds&&) noexcept = default;

ZombieKinds ZombieKinds::Load(const ContentSource& source, Engine& engine,
                              const ItemCatalogue* catalogue, ContentErrors& errors) {
    ZombieKinds kinds;
    kinds.impl_ = std::make_unique<Impl>(engine);
    Impl& impl = *kinds.impl_;
    // If the file is missing or does not parse, the result has an empty Impl: no names, and null
    // for every kind.
    std::optional<ContentFile> file = source.ReadFile(kKindsFile, errors);
    if (!file) return kinds;
    std::optional<nlohmann::json> doc = content::Parse(*file, errors);
    if (!doc) return kinds;
    ContentReader top(*doc, errors, file->name);
    std::vector<std::string> animatorFiles;
    std::vector<std::string> prefabNames;
    if (top.Require("animators")) top.Read("animators", animatorFiles);
    if (top.Require("kinds")) top.Read("kinds", impl.names);
    top.Read("prefabs", prefabNames);
    top.Read("bloodTraces", impl.bloodTraces);
    top.Finish();
    // Reported but not fatal. Kind checks its index against the prefabs, so a name without a
    // prefab gives null.
    if (prefabNames.size() != impl.names.size())
        top.Fail("prefabs", "expected one prefab for each kind");
    for (const std::string& path : animatorFiles) {
        auto controller = LoadAnimatorController(source, path, errors);
        if (!controller) continue;
        // "animators/walker.json" becomes "walker". Without a slash, find_last_of gives npos,
        // which wraps to 0 when 1 is added, so the whole path is used. Of two files with the same
        // name the later one replaces the earlier.
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
        impl.animators[name] = std::move(controller);
    }
    // Has to stand between the animators and the folder: the readers search the filled map while
    // the prefabs load.
    RegisterComponents(impl.prefabs.registry, engine, catalogue, impl.animators);
    impl.prefabs.LoadFolder(source, kPrefabFolder, errors);
    for (std::size_t i = 0; i < prefabNames.size(); ++i) {
        const Prefab* prefab = impl.prefabs.library.Find(prefabNames[i]);
        if (!prefab) top.Fail("prefabs", "no zombie prefab is called \"" + prefabNames[i] + "\"");
        // A null is pushed as well; leaving it out would shift the index of every kind after it.
        impl.kinds.push_back(prefab);
    }
    // Only reported here; the name stays in the list, and BloodTraces skips it when it finds no
    // prefab.
    for (const std::string& trace : impl.bloodTraces)
        if (!impl.prefabs.library.Find(trace))
            top.Fail("bloodTraces", "no prefab is called \"" + trace + "\"");
    return kinds;
}

const std::vector<std::string>& ZombieKinds::names() const {
    // Gives the reference something lasting to point to when there is no Impl, as in a
    // default-built or moved-from object.
    static const std::vector<std::string> none;
    return impl_ ? impl_->names : none;
}

int ZombieKinds::IndexOf(std::string_view name) const {
    const std::vector<std::string>& list = names();
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

const Prefab* ZombieKinds::Kind(int index) const {
    // Also catches the -1 that IndexOf gives for an unknown name, so the two can be chained
    // without a check between them.
    if (!impl_ || index < 0 || index >= static_cast<int>(impl_->kinds.size())) return nullptr;
    return impl_->kinds[static_cast<std::size_t>(index)];
}

std::vector<const Prefab*> ZombieKinds::BloodTraces() const {
    std::vector<const Prefab*> out;
    if (!impl_) return out;
    for (const std::string& name : impl_->bloodTraces)
        if (const Prefab* p = impl_->prefabs.library.Find(name)) out.push_back(p);
    return out;
}

const Prefab* ZombieKinds::Find(std::string_view name) const {
    // An empty name means none, which is how a kind without a body prefab ends up with a null
    // DeadBodyPrefab.
    return impl_ && !name.empty() ? impl_->prefabs.library.Find(name) : nullptr;
}

// Gives null when the index has no prefab or the prefab's root has no ZombieAI. Hit points are not
// set here: the zombie stands idle until Init is called or its own Start draws them.
ZombieAI* ZombieKinds::Spawn(Scene& scene, int index, Vec2 position, GameObject* parent,
                             ZombieWorld* world) const {
    const Prefab* prefab = Kind(index);
    if (!prefab) return nullptr;
    GameObject* root = prefab->Instantiate(scene, position, 0.0f, parent);
    ZombieAI* zombie = root ? root->GetComponent<ZombieAI>() : nullptr;
    if (!zombie) return nullptr;
    // Init takes the player and the list of live zombies from the world, so it must be set before
    // a caller initialises the zombie.
    zombie->world = world;
    // Stored in eight bits, so indices up to 255 keep their value.
    zombie->AIIndexType = static_cast<std::uint8_t>(index);
    zombie->DeadBodyPrefab = Find(zombie->DeadBodyPrefabName);
    return zombie;
}

}  // namespace dw
