/*
 * Loads the vehicle kinds and spawns vehicles from them. Load reads the list of kinds, registers
 * how a VehicleController is read from content, loads the prefab folder and then matches each kind
 * to its prefab, collecting problems in `errors` instead of stopping at the first. The lookups and
 * Spawn work on the resulting lists, where one index stands for the same kind in both the ids and
 * the prefabs.
 */
#include "game/vehicles/VehicleKinds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLibrary.h"
#include "game/core/KindLibrary.h"
#include "game/items/ItemCatalogue.h"
#include "game/vehicles/VehicleController.h"

namespace dw {

namespace {

constexpr const char* kKindsFile = "vehicles.json";
constexpr const char* kPrefabFolder = "prefabs/vehicles";

// A row of the list as read, kept until the prefabs are loaded and its name can be looked up.
struct KindEntry {
    std::string id;
    std::string prefab;
    bool light = false;
};

}  // namespace

// `ids` and `all` grow together, so an index fits both. `light` is a shorter list with positions
// of its own, which must not be used as kind indices. The prefab pointers come from the library in
// `prefabs`, which is kept beside them.
struct VehicleKinds::Impl {
    explicit Impl(Engine& engine) : prefabs(engine) {}

    KindLibrary prefabs;
    std::vector<std::string> ids;
    std::vector<const Prefab*> all, light;
    const Prefab* gasolineTrace = nullptr;
};

namespace {

/// A part of the catalogue of the given type, or an error at `key`.
const VehiclePartItem* ReadPart(ContentReader& r, std::string_view key,
                                const ItemCatalogue& catalogue, VehiclePartType type) {
    std::string id;
    if (!r.Require(key) || !r.Read(key, id)) return nullptr;
    const auto* part = As<VehiclePartItem>(catalogue.FindItem(id));
    // An item that exists but is not a vehicle part is reported in the same way as an unknown id.
    if (!part) {
        r.Fail(key, "no vehicle part is called \"" + id + "\"");
        return nullptr;
    }
    if (part->PartType != type) {
        r.Fail(key, "the part \"" + id + "\" is of the wrong type");
        return nullptr;
    }
    return part;
}

// The reader keeps references to the audio system and the catalogue, so both must live as long as
// the registry can still read vehicles.
void RegisterVehicle(ComponentRegistry& registry, Engine& engine, const ItemCatalogue& catalogue) {
    AudioSystem& audio = engine.audio();
    registry.Register<VehicleController>(
        "VehicleController",
        [&audio, &catalogue](VehicleController& v, ContentReader& r, LoadContext&) {
            r.Read("MaxSpeed", v.MaxSpeed, 0.0f, 1000.0f);
            r.Read("CarAccelerationSpeed", v.CarAccelerationSpeed, 0.0f, 1.0f);
            r.Read("PivotSpawnDisp", v.PivotSpawnDisp, -100.0f, 100.0f);
            r.Read("SpawnAsBroken", v.SpawnAsBroken);
            // The templates are pointers to catalogue items, or null after an error, which has
            // then already been reported.
            v.EngineTemplate = ReadPart(r, "Engine", catalogue, VehiclePartType::Engine);
            v.BatteryTemplate = ReadPart(r, "Battery", catalogue, VehiclePartType::CarBattery);
            v.FuelTankTemplate = ReadPart(r, "FuelTank", catalogue, VehiclePartType::FuelTank);
            const VehiclePartItem* wheel = ReadPart(r, "Wheel", catalogue, VehiclePartType::Wheel);
            // One "Wheel" key serves all four places, and reading it once reports a mistake once.
            v.WheelTemplates = {wheel, wheel, wheel, wheel};
            // Sounds are optional: a missing or empty name leaves the field as it was. An unknown
            // name is an error only if some clips are loaded, so content can still be read without
            // sounds.
            auto clip = [&](const char* key, const AudioClip*& out) {
                std::string name;
                if (!r.Read(key, name) || name.empty()) return;
                out = audio.clips().TryFind(name);
                if (!out && audio.clips().Count() > 0)
                    r.Fail(key, "no sound is called \"" + name + "\"");
            };
            clip("CarWork", v.CarWork);
            clip("EngineStart", v.EngineStart);
            clip("DoorInner", v.DoorInner);
            clip("DoorOuter", v.DoorOuter);
            clip("Horn", v.Horn);
        });
}

}  // namespace

// These are defined here because Impl is complete only in this file, and destroying or replacing
// impl_ needs the complete type. A default-constructed object has no Impl, which the accessors
// allow for.
VehicleKinds::VehicleKinds() = default;
VehicleKinds::~VehicleKinds() = default;
VehicleKinds::VehicleKinds(VehicleKinds&&) noexcept = default;
VehicleKinds& VehicleKinds::operator=(VehicleKinds&&) noexcept = default;

// Returns an object in every case. If the list cannot be read or parsed, its kinds are empty and
// the reason is left to `errors`.
VehicleKinds VehicleKinds::Load(const ContentSource& source, Engine& engine,
                                const ItemCatalogue& catalogue, ContentErrors& errors) {
    VehicleKinds kinds;
    kinds.impl_ = std::make_unique<Impl>(engine);
    Impl& impl = *kinds.impl_;
    std::optional<ContentFile> file = source.ReadFile(kKindsFile, errors);
    if (!file) return kinds;
    std::optional<nlohmann::json> doc = content::Parse(*file, errors);
    if (!doc) return kinds;
    ContentReader top(*doc, errors, file->name);
    std::vector<KindEntry> entries;
    std::string trace;
    if (top.Require("kinds")) {
        top.ForEach("kinds", [&](ContentReader& r, std::size_t) {
            KindEntry e;
            if (r.Require("id")) r.Read("id", e.id);
            if (r.Require("prefab")) r.Read("prefab", e.prefab);
            r.Read("light", e.light);
            r.Finish();
            const bool repeated = std::any_of(entries.begin(), entries.end(),
                                              [&](const KindEntry& k) { return k.id == e.id; });
            if (repeated) r.Fail("id", "the id \"" + e.id + "\" is used twice");
            // A repeated id is reported but its entry is kept, so later problems with it still
            // show up. IndexOf would find the first of the two.
            entries.push_back(std::move(e));
        });
    }
    top.Read("gasolineTrace", trace);
    top.Finish();
    // Has to come before LoadFolder, since the prefabs' VehicleController parts are read through
    // this registration.
    RegisterVehicle(impl.prefabs.registry, engine, catalogue);
    impl.prefabs.LoadFolder(source, kPrefabFolder, errors);
    for (const KindEntry& e : entries) {
        const Prefab* prefab = impl.prefabs.library.Find(e.prefab);
        if (!prefab) {
            top.Fail("kinds", "no vehicle prefab is called \"" + e.prefab + "\"");
            // A kind without a prefab enters neither list, which keeps them aligned: if the second
            // of three kinds fails, the third gets index 1.
            continue;
        }
        impl.ids.push_back(e.id);
        impl.all.push_back(prefab);
        if (e.light) impl.light.push_back(prefab);
    }
    // An empty list of kinds is not reported here. Light kinds without a prefab do not count, as
    // they never reached `light`.
    if (!entries.empty() && impl.light.empty())
        top.Fail("kinds", "at least one kind must be light: the road spawners draw from them");
    if (!trace.empty()) {
        impl.gasolineTrace = impl.prefabs.library.Find(trace);
        if (!impl.gasolineTrace) top.Fail("gasolineTrace", "no prefab is called \"" + trace + "\"");
    }
    return kinds;
}

const std::vector<const Prefab*>& VehicleKinds::AllVehicleTypesPrefabs() const {
    // The result is a reference, so an object without Impl needs an empty list that outlives the
    // call.
    static const std::vector<const Prefab*> none;
    return impl_ ? impl_->all : none;
}

const std::vector<const Prefab*>& VehicleKinds::AllLightVehiclesPrefabs() const {
    static const std::vector<const Prefab*> none;
    return impl_ ? impl_->light : none;
}

const std::vector<std::string>& VehicleKinds::ids() const {
    static const std::vector<std::string> none;
    return impl_ ? impl_->ids : none;
}

// Gives -1 for a prefab that is not a kind. If two kinds share a prefab, the first one's index is
// returned.
int VehicleKinds::IndexOf(const Prefab* prefab) const {
    const auto& list = AllVehicleTypesPrefabs();
    auto it = std::find(list.begin(), list.end(), prefab);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int VehicleKinds::IndexOf(std::string_view id) const {
    const auto& list = ids();
    auto it = std::find(list.begin(), list.end(), id);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

const Prefab* VehicleKinds::GetVehicleById(std::string_view id, Log& log) const {
    const int index = IndexOf(id);
    if (index < 0) {
        log.Error("Vehicle with this ID not found");
        return nullptr;
    }
    // The index was found in `ids` and is valid here because both lists have the same length and
    // order.
    return AllVehicleTypesPrefabs()[static_cast<std::size_t>(index)];
}

const Prefab* VehicleKinds::GasolineVehicleTrace() const {
    return impl_ ? impl_->gasolineTrace : nullptr;
}

// Returns null for an index out of range, a failed Instantiate or a root without a
// VehicleController, so callers must test the result.
VehicleController* VehicleKinds::Spawn(Scene& scene, int index, Vec2 position, GameObject* parent,
                                       VehicleWorld* world) const {
    const auto& all = AllVehicleTypesPrefabs();
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    GameObject* root =
        all[static_cast<std::size_t>(index)]->Instantiate(scene, position, 0.0f, parent);
    VehicleController* vehicle = root ? root->GetComponent<VehicleController>() : nullptr;
    if (!vehicle) return nullptr;
    // ID and world are set after Instantiate has returned, so code that runs during it cannot rely
    // on them yet.
    vehicle->ID = ids()[static_cast<std::size_t>(index)];
    vehicle->world = world;
    return vehicle;
}

}  // namespace dw
