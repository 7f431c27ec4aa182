/*
 * Turns the parsed JSON sources of a world into one WorldContent, or into nothing but a list of
 * errors. A single-use Loader reads in dependency order: loot pools, object prefabs, objects,
 * roads, trees, legends, buildings, locations and last the manifest, which picks templates by name
 * into the draw arrays. Each reader adds to one shared error list and carries on, so one run can
 * report many problems. Buildings and turned locations go into the content, while locations as
 * authored stay inside the loader. Prefabs are attached after the last check, once no error has
 * been added.
 */
#include "game/world/WorldContentLoader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/content/ContentReader.h"
#include "game/world/BuildingPlan.h"
#include "game/world/LocationPlan.h"
#include "game/world/WorldBuilders.h"
#include "game/world/WorldEnums.h"
#include "game/world/WorldLegend.h"
#include "game/world/WorldObjectPrefabs.h"

namespace dw {

namespace {

using content::Json;

// The ranges of data/world/README.md.
constexpr float kMinScale = 0.01f, kMaxScale = 20.0f;
// Applies to x and y separately, in world units. The message in ReadTrees spells the number out,
// so the two must change together.
constexpr float kMaxTreeOffset = 4.0f;
constexpr std::size_t kMaxTreeParts = 16;
// One whole turn either way, so -360 and 360 are both accepted and both end up as 0 quarter turns.
constexpr int kMaxRotation = 360;

/// The "name" of an entry, for its messages ("" when it has none).
std::string NameOf(const Json& doc) {
    // The entry has not been validated at this point, so its shape is tested before the string is
    // taken; a name of another type counts as no name.
    if (doc.is_object() && doc.contains("name") && doc["name"].is_string())
        return doc["name"].get<std::string>();
    return "";
}

/// `kind "name"` when the entry has a name, else `kind #index`.
std::string EntryName(const char* kind, const Json& doc, std::size_t index) {
    // The index counts from zero: the third piece of a list, when it has no name, is reported as
    // "piece #2".
    const std::string name = NameOf(doc);
    return name.empty() ? std::string(kind) + " #" + std::to_string(index)
                        : std::string(kind) + " \"" + name + "\"";
}

// Binds ReadEnum to the ParseEnum of the target's own type, so callers pass just the key and the
// variable to fill.
template <class E>
bool ReadNamed(ContentReader& reader, std::string_view key, E& out) {
    return reader.ReadEnum(key, out, ParseEnum<E>);
}

/// Quarter turns of a rotation in degrees: a multiple of 90 within +-360.
void ReadRotation(ContentReader& reader, int& quarterTurns) {
    int degrees = 0;
    // When this returns false the caller's quarterTurns keeps the value it came with, which is 0
    // for a fresh RoadTemplate.
    if (!reader.ReadPresent("rotation", degrees, -kMaxRotation, kMaxRotation)) return;
    if (degrees % 90 != 0) {
        reader.Fail("rotation", "must be a multiple of 90 degrees");
        return;
    }
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // remainder. For -90: -90 / 90 = -1, -1 % 4 = -1, -1 + 4 = 3, giving 3 turns. For 360: 4 % 4 =
    // 0, giving none.
    quarterTurns = ((degrees / 90) % 4 + 4) % 4;
}

/// Reads the content in order; every reader appends to `errors`.
class Loader {
public:
    Loader(const WorldSources& sources, const ItemCatalogue* catalogue, ContentErrors& errors)
        : sources_(sources),
          catalogue_(catalogue),
          errors_(errors),
          out_(std::make_unique<WorldContent>()) {}

    // Call once per Loader, since the content is moved out at the end. The sources are parsed
    // first and then read in an order where each step finds what it refers to; a source that does
    // not parse is skipped and the rest is still read, so its problems show up in the same run.
    std::unique_ptr<WorldContent> Run() {
        // The caller's list may already hold errors, so success is judged by growth and not by the
        // list being empty.
        const std::size_t errorsBefore = errors_.size();
        auto manifest = Parse(sources_.manifest);
        auto legend = Parse(sources_.legend);
        auto objects = Parse(sources_.objects);
        auto roads = Parse(sources_.roads);
        auto trees = Parse(sources_.trees);
        if (sources_.loot) {
            // Loot comes before the prefabs because the filled pools are handed to their Load just
            // below.
            if (auto loot = Parse(*sources_.loot)) ReadLoot(*loot, sources_.loot->name);
        }
        // Must exist before ReadObjects, which looks up each listed name in this library.
        out_->objectPrefabs = std::make_unique<WorldObjectPrefabs>();
        out_->objectPrefabs->Load(sources_.prefabs, sources_.animators, *out_, catalogue_, loot_,
                                  errors_);
        if (objects) ReadObjects(*objects);
        // Roads have to be in before the locations: SetStubTags takes the tags of the location
        // stubs from them.
        if (roads) ReadRoads(*roads);
        if (trees) ReadTrees(*trees);
        // The shared legends must be complete before any building or location, because each of
        // those starts from its own copy.
        if (legend) ReadLegends(*legend);
        for (const ContentFile& f : sources_.buildings)
            if (auto j = Parse(f)) ReadBuilding(*j, f.name);
        for (const ContentFile& f : sources_.locations)
            if (auto j = Parse(f)) ReadLocation(*j, f.name);
        // Comes after all the templates, because the manifest names roads, trees, buildings,
        // locations and object kinds that must already be loaded to be found.
        if (manifest) ReadManifest(*manifest);
        CheckRules();
        // Content with errors is not handed out: generation never runs on it.
        if (errors_.size() > errorsBefore) return nullptr;
        // Runs after the manifest and the rules, when the set of templates is final.
        AttachPrefabs(*out_);
        // out_ is a member, so it needs an explicit move to be returned; the loader holds no
        // content afterwards.
        return std::move(out_);
    }

private:
    // Returns nothing for a file already reported as unreadable, so the same file does not get a
    // second error about its text. The match is on the file name and the exact message "cannot be
    // read", with empty entry and key path, so that wording has to stay the same as where the
    // error is raised.
    std::optional<Json> Parse(const ContentFile& f) {
        // A file that could not be read is already reported.
        for (const ContentError& e : errors_)
            if (e.file == f.name && e.entry.empty() && e.keyPath.empty() &&
                e.message == "cannot be read")
                return std::nullopt;
        return content::Parse(f, errors_);
    }
    // For problems that belong to no open ContentReader. It does not mark any reader as failed,
    // but the longer list still makes Run return null.
    void Error(const std::string& file, const std::string& entry, const std::string& path,
               const std::string& m) {
        errors_.push_back({file, entry, path, m});
    }
    /// The array under `key` of a top-level object, or nothing (reported).
    const Json* List(ContentReader& top, const char* key) {
        // Require comes first so that a missing key is reported; the caller just stops when it
        // gets null.
        if (!top.Require(key)) return nullptr;
        return top.Array(key);
    }

    // Fills loot_ with one list of items per named pool. Category names expand to all the items
    // the catalogue lists under them, then single items are appended by id.
    void ReadLoot(const Json& doc, const std::string& file) {
        ContentReader top(doc, errors_, file);
        if (!top.Require("pools")) return;
        const Json* pools = top.Take("pools");
        if (!pools->is_object()) {
            top.Fail("pools", "expected an object of pools");
            return;
        }
        for (const auto& [name, value] : pools->items()) {
            ContentReader r(value, errors_, file, "pool \"" + name + "\"");
            std::vector<std::string> categories, items;
            r.Read("categories", categories);
            r.Read("items", items);
            r.Finish();
            // Checked on the names as written, so it also holds when there is no catalogue to look
            // them up in.
            if (categories.empty() && items.empty()) {
                r.Fail("", "a pool needs categories or items");
                continue;
            }
            // Duplicates are kept: a category of three items plus one of those three listed again
            // by id makes a pool of four entries.
            std::vector<const Item*> pool;
            // Without a catalogue nothing can be resolved, so the names go unchecked and the pool
            // is stored empty under its name.
            if (catalogue_) {
                for (const std::string& c : categories) {
                    if (auto category = ParseEnum<ItemCategory>(c)) {
                        const auto& list = catalogue_->Category(*category);
                        pool.insert(pool.end(), list.begin(), list.end());
                    } else {
                        r.Fail("categories", "unknown item category \"" + c + "\"");
                    }
                }
                for (const std::string& id : items) {
                    if (const Item* item = catalogue_->FindItem(id))
                        pool.push_back(item);
                    else
                        r.Fail("items", "unknown item \"" + id + "\"");
                }
                // A container draws its loot from the pool.
                if (!r.failed() && pool.empty()) r.Fail("", "the pool holds no item");
            }
            // A pool with an error is left out of loot_, so prefabs are not given a half-filled
            // one.
            if (!r.failed()) loot_[name] = std::move(pool);
        }
    }

    void ReadObjects(const Json& doc) {
        const std::string& file = sources_.objects.name;
        ContentReader top(doc, errors_, file);
        const Json* list = List(top, "objects");
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            // An element that is not a string has no name to report, so the message uses its
            // position, as in "objects[2]" for the third. The other elements are still read.
            if (!(*list)[i].is_string()) {
                Error(file, "objects[" + std::to_string(i) + "]", "",
                      "expected the name of a world-object prefab");
                continue;
            }
            ReadPrefabKind((*list)[i].get<std::string>(), file);
        }
    }

    /// A kind built by its prefab of data/prefabs/world.
    void ReadPrefabKind(const std::string& name, const std::string& file) {
        const std::string entry = "object \"" + name + "\"";
        // The prefab library is the source of everything a kind holds; the objects list only
        // selects which prefabs become kinds and in what order.
        const Prefab* tree = out_->objectPrefabs->Find(name);
        if (!tree) {
            Error(file, entry, "", "no world-object prefab is called \"" + name + "\"");
            return;
        }
        if (out_->FindObjectKind(name)) {
            Error(file, entry, "", "listed twice");
            return;
        }
        auto kind = std::make_unique<WorldObjectKind>();
        kind->name = name;
        // ReadMapEventObjects relies on this flag to reject an air drop crate that holds no loot.
        kind->container = out_->objectPrefabs->HasComponent(name, "Looting");
        // The save names objects by their item: the kind must know which it stands for.
        kind->itemId = out_->objectPrefabs->ItemIdOf(name);
        // The item stays null when the prefab names none or when no catalogue was given.
        if (!kind->itemId.empty() && catalogue_)
            kind->item = catalogue_->FindPlaceable(kind->itemId);
        // The name, container flag and item are set before this call because KindPrefab receives
        // the kind itself. The kind lives on the heap, so its address stays the same when the
        // pointer moves into objectKinds.
        kind->prefab = out_->objectPrefabs->KindPrefab(*tree, *kind);
        out_->objectKinds.push_back(std::move(kind));
    }

    void ReadRoads(const Json& doc) {
        const std::string& file = sources_.roads.name;
        ContentReader top(doc, errors_, file);
        const Json* list = List(top, "pieces");
        if (!list) return;
        // Collects the name of each piece as it is read, even of one that is then rejected, so a
        // second use of that name is still reported.
        std::set<std::string> names;
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto road = std::make_unique<RoadTemplate>();
            ContentReader r((*list)[i], errors_, file, EntryName("piece", (*list)[i], i));
            if (!r.IsObject()) continue;
            std::string sprite;
            std::vector<std::string> spawners;
            r.Read("name", road->name);
            r.Read("tag", road->tag);
            r.Read("sprite", sprite);
            ReadRotation(r, road->quarterTurns);
            ReadNamed(r, "directionToSpawn", road->directionToSpawn);
            r.Read("spawners", spawners);
            r.Finish();
            if (road->name.empty() || road->tag.empty() || sprite.empty())
                r.Fail("", "a road piece needs a name, a tag and a sprite");
            if (!road->name.empty() && !names.insert(road->name).second)
                r.Fail("name", "defined twice");
            // The pointer can be taken before the atlas is bound, since Sprite creates the set on
            // first use and its address stays stable.
            road->sprite = out_->Sprite(sprite);
            for (std::size_t k = 0; k < spawners.size(); ++k) {
                auto d = ParseEnum<Direction>(spawners[k]);
                // The parse result is tested before it is dereferenced. Values that parse but are
                // not road directions, such as Finish, are refused here too, so spawners holds at
                // most one each of the four sides.
                if (!d || !IsRoadDirection(*d))
                    r.Fail("spawners", k,
                           "\"" + spawners[k] + "\" is not Top, Right, Bottom or Left");
                else if (std::count(road->spawners.begin(), road->spawners.end(), *d))
                    r.Fail("spawners", k, "\"" + spawners[k] + "\" is listed twice");
                else
                    road->spawners.push_back(*d);
            }
            if (!r.failed()) out_->roads.push_back(std::move(road));
        }
    }

    void ReadTrees(const Json& doc) {
        const std::string& file = sources_.trees.name;
        ContentReader top(doc, errors_, file);
        const Json* list = List(top, "trees");
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto tree = std::make_unique<TreeTemplate>();
            ContentReader r((*list)[i], errors_, file, EntryName("tree", (*list)[i], i));
            if (!r.IsObject()) continue;
            r.Read("name", tree->name);
            r.Read("trunk", tree->trunk, 0.0f, 0.5f);  // a share of the crown's width
            // Each part is checked through its own reader, and the part is appended even after an
            // error; the whole tree is dropped further down if its reader has failed.
            r.ForEach("parts", [&](ContentReader& pr, std::size_t) {
                TreePart part;
                std::string sprite;
                pr.Require("sprite");
                pr.Read("sprite", sprite);
                // The limit is a square and not a circle: an offset of (4, 4) passes although it
                // lies about 5.7 units from the centre, while (4.5, 0) fails.
                if (pr.ReadPresent("at", part.at) &&
                    (std::abs(part.at.x) > kMaxTreeOffset || std::abs(part.at.y) > kMaxTreeOffset))
                    pr.Fail("at", "an offset within 4 units of the cell's centre");
                pr.Read("scale", part.scale, kMinScale, kMaxScale);
                part.sprite = out_->Sprite(sprite);
                tree->parts.push_back(part);
            });
            r.Finish();
            if (tree->name.empty() || tree->parts.empty())
                r.Fail("", "a tree needs a name and at least one part");
            // Exactly 16 parts are still accepted; the seventeenth makes the tree fail.
            if (tree->parts.size() > kMaxTreeParts)
                r.Fail("parts", "at most " + std::to_string(kMaxTreeParts) + " parts");
            // Looks among the trees accepted so far, and this one is not yet in the list, so it
            // cannot match itself.
            if (!tree->name.empty() && FindTree(tree->name)) r.Fail("name", "defined twice");
            if (!r.failed()) out_->treeTemplates.push_back(std::move(tree));
        }
    }

    const TreeTemplate* FindTree(const std::string& name) const {
        for (const auto& t : out_->treeTemplates)
            if (t->name == name) return t.get();
        return nullptr;
    }
    const RoadTemplate* FindRoad(const std::string& name) const {
        for (const auto& road : out_->roads)
            if (road->name == name) return road.get();
        return nullptr;
    }

    void ReadLegends(const Json& doc) {
        const std::string& file = sources_.legend.name;
        ContentReader r(doc, errors_, file);
        LegendContext context{*out_, errors_, file, ""};
        // All three sections are required here, unlike in a building's or location's own legend,
        // where a section may be left out.
        for (auto [key, legend] :
             {std::pair{"ground", &groundLegend_}, std::pair{"layout", &layoutLegend_},
              std::pair{"building", &buildingLegend_}})
            if (!ReadLegend(r, key, context, *legend)) r.Fail(key, "missing legend section");
        r.Finish();
        // Only the layout legend is checked: the rule about capital letters concerns layout grids,
        // so ground and building legends may use them.
        CheckNoSlotLetters(layoutLegend_, file, "", "layout");
    }

    /// Capital letters of a layout grid are building slots: a legend must leave them free.
    void CheckNoSlotLetters(const Legend& legend, const std::string& file, const std::string& entry,
                            const std::string& path) {
        // The offending character is added to the path, so an "A" in the shared layout legend is
        // reported at "layout.A", and one in a location's own legend at "legend.layout.A".
        for (const auto& [ch, e] : legend)
            if (ch >= 'A' && ch <= 'Z')
                Error(file, entry, path + "." + std::string(1, ch),
                      "capital letters are building slots in a layout");
    }

    void ReadBuilding(const Json& doc, const std::string& file) {
        auto b = std::make_unique<BuildingTemplate>();
        LegendContext context{*out_, errors_, file, "building \"" + NameOf(doc) + "\""};
        ContentReader rr(doc, errors_, file, context.entry);
        if (!rr.IsObject()) return;
        rr.Read("name", b->name);
        rr.Read("kind", b->kind);
        // Read into an int and narrowed afterwards; the range 1 to 3 fits the int8 field of the
        // template.
        int tier = 1;
        rr.Read("BuildingTier", tier, 1, 3);
        b->BuildingTier = static_cast<std::int8_t>(tier);
        BuildingStyle style;
        // The floor used when the building names none.
        std::string floor = "wood_floor_0";
        rr.Read("walls", style.walls);
        rr.Read("floor", floor);
        rr.Read("roof", style.roof);
        style.floor = out_->Sprite(floor);
        std::vector<std::string> plan;
        rr.Read("plan", plan);
        // Works on a copy, so entries the building adds or replaces do not reach the buildings
        // read after it.
        Legend legend = buildingLegend_;
        // The result is ignored on purpose of the format: a building may do with the shared legend
        // alone.
        ReadLegend(rr, "legend", context, legend);
        rr.Finish();
        if (b->name.empty()) {
            rr.Fail("name", "missing");
            return;
        }
        if (out_->FindBuilding(b->name)) rr.Fail("name", "defined twice");
        // Compiled even when an earlier key has failed, so mistakes in the plan are reported in
        // the same run. Errors that the compiler adds through the context land in the same list
        // that Run counts.
        CompileBuildingPlan(plan, legend, style, context, *b);
        if (!rr.failed()) out_->buildings.push_back(std::move(b));
    }

    void ReadLocation(const Json& doc, const std::string& file) {
        auto loc = std::make_unique<LocationTemplate>();
        LegendContext context{*out_, errors_, file, "location \"" + NameOf(doc) + "\""};
        ContentReader rr(doc, errors_, file, context.entry);
        if (!rr.IsObject()) return;
        rr.Read("name", loc->name);
        // A location as authored is its own source, as the template's source field requires.
        loc->source = loc->name;
        rr.ReadEnum("citySize", loc->citySize, ParseCitySize);
        ReadNamed(rr, "faces", loc->faces);
        // Finish is a value of Direction but no side of a location. None is allowed and marks a
        // location that no road can lead to.
        if (loc->faces == Direction::Finish)
            rr.Fail("faces", "a location faces a road direction or None");
        LocationGrids grids;
        rr.Read("ground", grids.ground);
        rr.Read("layout", grids.layout);
        // Local copies, extended by the location's own legend. The grids keep pointers to them, so
        // both must outlive the call to CompileLocationPlan.
        Legend ground = groundLegend_, layout = layoutLegend_;
        if (const Json* own = rr.Take("legend")) {
            ContentReader lr(rr, "legend", *own);
            ReadLegend(lr, "ground", context, ground);
            // The check runs again on the merged legend, because the location may have added
            // capital letters that the shared one does not have.
            if (ReadLegend(lr, "layout", context, layout))
                CheckNoSlotLetters(layout, file, context.entry, "legend.layout");
        }
        rr.Finish();
        if (loc->name.empty()) {
            rr.Fail("name", "missing");
            return;
        }
        if (authored_.count(loc->name)) rr.Fail("name", "defined twice");
        grids.groundLegend = &ground;
        grids.layoutLegend = &layout;
        // Has to come before compiling, which makes the stubs that carry these tags.
        SetStubTags(grids);
        CompileLocationPlan(grids, context, *loc);
        // Goes into authored_ and not into the content: a location that the manifest does not list
        // is checked here but not handed out.
        if (!rr.failed()) authored_[loc->name] = std::move(loc);
    }
    // Finds the tags by looking at which sides each road piece opens to, not at its name. With
    // several straight pieces of one orientation, the last in load order sets the tag.
    void SetStubTags(LocationGrids& grids) const {
        // Stubs carry the tags of the road pieces that continue them, so a road
        // merges into its own stub and crosses another road's.
        for (const auto& road : out_->roads) {
            const bool h =
                std::count(road->spawners.begin(), road->spawners.end(), Direction::Left) &&
                std::count(road->spawners.begin(), road->spawners.end(), Direction::Right);
            const bool v =
                std::count(road->spawners.begin(), road->spawners.end(), Direction::Top) &&
                std::count(road->spawners.begin(), road->spawners.end(), Direction::Bottom);
            // A piece open to Left and Right alone sets the horizontal tag. A piece open to all
            // four sides has both h and v true and sets neither, so crossroads do not decide a
            // stub's tag.
            if (h && !v) grids.horizontalTag = road->tag;
            if (v && !h) grids.verticalTag = road->tag;
        }
    }

    /// The template of an authored location turned to face `direction` (None keeps it).
    const LocationTemplate* Turned(const std::string& name, Direction direction,
                                   const std::string& key) {
        // Looks in authored_, so any location file that was accepted can be named by the manifest,
        // whatever the order of the files.
        auto it = authored_.find(name);
        if (it == authored_.end()) {
            Error(sources_.manifest.name, "", key, "unknown location \"" + name + "\"");
            return nullptr;
        }
        const LocationTemplate& base = *it->second;
        int turns = 0;
        if (direction != Direction::None) {
            // Turning needs a side to start from, so a location whose faces is None can be used
            // just unturned, as a starting city.
            if (!IsRoadDirection(base.faces)) {
                Error(sources_.manifest.name, "", key,
                      "location \"" + name + "\" has no entry for a road (its faces is None)");
                return nullptr;
            }
            // The difference of the enum values, wrapped into 0 to 3. With faces at value 0 and
            // direction at 1: (0 - 1) % 4 = -1, then -1 + 4 = 3 turns. Equal values give 0.
            turns = ((static_cast<int>(base.faces) - static_cast<int>(direction)) % 4 + 4) % 4;
        }
        // One template per location and number of turns, under ids such as "Town#1". A starting
        // city and a location already facing the asked direction both get 0 turns and so share one
        // template.
        const std::string id = name + "#" + std::to_string(turns);
        if (auto t = turned_.find(id); t != turned_.end()) return t->second;
        // These grids carry nothing but the two tags, so the turned stubs can be given the tag
        // that fits their new orientation.
        LocationGrids tags;
        SetStubTags(tags);
        out_->locations.push_back(TurnLocation(base, turns, tags));
        // The pointer stays valid as more locations are added: when the vector grows it moves the
        // unique_ptrs, not the templates they own.
        return turned_[id] = out_->locations.back().get();
    }

    // Resolves a list of names into template pointers, keeping the order and any repeats, so a
    // name given twice takes two places in the array. Unknown names are reported and skipped.
    // Callers spell out T because it cannot be deduced from a lambda passed as std::function.
    template <class T>
    void Names(ContentReader& r, const char* key, std::vector<const T*>& out,
               const std::function<const T*(const std::string&)>& find) {
        std::vector<std::string> names;
        r.Read(key, names);
        for (const std::string& n : names)
            if (const T* t = find(n))
                out.push_back(t);
            else
                r.Fail(key, "unknown \"" + n + "\"");
    }

    void ReadManifest(const Json& doc) {
        const std::string& file = sources_.manifest.name;
        ContentReader r(doc, errors_, file);
        if (!r.IsObject()) return;
        if (const Json* grounds = r.Take("grounds")) {
            ContentReader g(r, "grounds", *grounds);
            for (auto [key, ground] : {std::pair{"GrassDefault", &out_->GrassDefault},
                                       std::pair{"SandGrass", &out_->SandGrass},
                                       std::pair{"SnowGrass", &out_->SnowGrass}}) {
                std::string tile;
                // The empty check applies only if the key is there and was read, so a missing tile
                // gets a single error.
                if (g.Require(key) && g.Read(key, tile) && tile.empty())
                    g.Fail(key, "must not be empty");
                ground->name = key;
                ground->tile = out_->Sprite(tile);
            }
            g.Finish();
        } else {
            r.Fail("grounds", "missing");
        }
        // The array decides the direction: its locations are turned to face that side, and the
        // starting ones keep the way they were drawn. A null from Turned has already been reported
        // and is left out.
        for (auto [key, direction, array] :
             {std::tuple{"StartedLocations", Direction::None, &out_->StartedLocations},
              std::tuple{"TopLocations", Direction::Top, &out_->TopLocations},
              std::tuple{"RightLocations", Direction::Right, &out_->RightLocations},
              std::tuple{"BottomLocations", Direction::Bottom, &out_->BottomLocations},
              std::tuple{"LeftLocations", Direction::Left, &out_->LeftLocations}}) {
            std::vector<std::string> names;
            r.Read(key, names);
            for (const std::string& n : names)
                if (const LocationTemplate* t = Turned(n, direction, key)) array->push_back(t);
        }
        std::vector<std::string> buildings;
        r.Read("buildings", buildings);
        for (const std::string& n : buildings) {
            const BuildingTemplate* b = out_->FindBuilding(n);
            if (!b) {
                r.Fail("buildings", "unknown building \"" + n + "\"");
                continue;
            }
            // Appended in manifest order: a saved building's index keeps its meaning.
            out_->BuildingSlots[b->width - 1][b->height - 1].push_back(b);
        }
        auto findRoad = [this](const std::string& n) { return FindRoad(n); };
        for (auto [key, set] : {std::pair{"horizontalRoads", &out_->horizontalRoads},
                                std::pair{"verticalRoads", &out_->verticalRoads},
                                std::pair{"crossroads", &out_->crossroads},
                                std::pair{"topRoadsFin", &out_->topRoadsFin},
                                std::pair{"rightRoadsFin", &out_->rightRoadsFin},
                                std::pair{"bottomRoadsFin", &out_->bottomRoadsFin},
                                std::pair{"leftRoadsFin", &out_->leftRoadsFin}})
            Names<RoadTemplate>(r, key, *set, findRoad);
        Names<TreeTemplate>(r, "trees", out_->trees,
                            [this](const std::string& n) { return FindTree(n); });
        ReadMapEventObjects(r);
        r.Finish();
    }

    void ReadMapEventObjects(ContentReader& r) {
        auto findKind = [this](const std::string& n) { return out_->FindObjectKind(n); };
        Names<WorldObjectKind>(r, "lightVehicles", out_->lightVehicles, findKind);
        Names<WorldObjectKind>(r, "heavyVehicles", out_->heavyVehicles, findKind);
        std::string crate;
        // The crate is optional; without the key airDropCrate stays null and nothing is reported.
        if (!r.ReadPresent("airDropCrate", crate)) return;
        out_->airDropCrate = out_->FindObjectKind(crate);
        if (!out_->airDropCrate)
            r.Fail("airDropCrate", "unknown world object \"" + crate + "\"");
        else if (!out_->airDropCrate->container)
            r.Fail("airDropCrate", "\"" + crate + "\" is not a container");
    }

    // Checks what spans several files, once all arrays are filled. It runs even if the manifest
    // could not be parsed, in which case the arrays are empty and are reported as such.
    void CheckRules() {
        const std::string& file = sources_.manifest.name;
        // Every array a random draw runs over must hold something.
        for (auto [key, size] : {std::pair{"StartedLocations", out_->StartedLocations.size()},
                                 std::pair{"TopLocations", out_->TopLocations.size()},
                                 std::pair{"RightLocations", out_->RightLocations.size()},
                                 std::pair{"BottomLocations", out_->BottomLocations.size()},
                                 std::pair{"LeftLocations", out_->LeftLocations.size()},
                                 std::pair{"horizontalRoads", out_->horizontalRoads.size()},
                                 std::pair{"verticalRoads", out_->verticalRoads.size()},
                                 std::pair{"crossroads", out_->crossroads.size()},
                                 std::pair{"topRoadsFin", out_->topRoadsFin.size()},
                                 std::pair{"rightRoadsFin", out_->rightRoadsFin.size()},
                                 std::pair{"bottomRoadsFin", out_->bottomRoadsFin.size()},
                                 std::pair{"leftRoadsFin", out_->leftRoadsFin.size()},
                                 std::pair{"trees", out_->trees.size()}}) {
            if (size == 0) Error(file, "", key, "must not be empty: a random draw runs over it");
            // Exactly 256 entries are allowed, since their indices 0 to 255 fill one byte; the
            // 257th would not fit.
            if (size > 256)
                Error(file, "", key, "holds more than 256 entries (a saved index is a byte)");
        }
        // Looks through BuildingSlots and not through all loaded buildings, so a spawn point
        // counts only in a building that the manifest lists.
        bool spawnPoint = false;
        for (const auto& column : out_->BuildingSlots)
            for (const auto& list : column) {
                if (list.size() > 256)
                    Error(file, "", "buildings", "a footprint has more than 256 buildings");
                for (const BuildingTemplate* b : list)
                    spawnPoint = spawnPoint || !b->spawnPoints.empty();
            }
        if (!spawnPoint)
            Error(file, "", "buildings",
                  "no building has a spawn point (P): the player cannot start");
        // Covers the turned templates that the manifest asked for, so the footprints are those of
        // the slots as they will be placed.
        for (const auto& loc : out_->locations)
            for (const LocationSlot& slot : loc->slots) {
                // The clamp keeps the index inside the 5 x 5 table: a slot of 7 x 2 is checked as
                // 5 x 2 and needs at least one building of that footprint.
                const int w = std::clamp(slot.width, 1, 5), h = std::clamp(slot.height, 1, 5);
                if (out_->BuildingSlots[w - 1][h - 1].empty())
                    Error(file, "location \"" + loc->name + "\"", "slots",
                          "no building of footprint " + std::to_string(w) + "x" +
                              std::to_string(h) + " for the slot at (" +
                              std::to_string(static_cast<int>(slot.position.x)) + ", " +
                              std::to_string(static_cast<int>(slot.position.y)) + ")");
            }
        // Concerns just the pieces the manifest lists as crossroads, matched by address. A piece
        // there must have either spawners or a directionToSpawn other than Finish.
        for (const auto& road : out_->roads)
            if (road->directionToSpawn == Direction::Finish && road->spawners.empty() &&
                std::find(out_->crossroads.begin(), out_->crossroads.end(), road.get()) !=
                    out_->crossroads.end())
                Error(sources_.roads.name, "piece \"" + road->name + "\"", "spawners",
                      "a crossroads needs spawners to close its sides");
    }

    // Held by reference, like errors_, so the caller's sources and error list must outlive the
    // loader.
    const WorldSources& sources_;
    // May be null: item names in the loot then go unchecked and the object kinds have no item.
    const ItemCatalogue* catalogue_;
    ContentErrors& errors_;
    std::unique_ptr<WorldContent> out_;
    WorldObjectPrefabs::LootPools loot_;
    Legend groundLegend_, layoutLegend_, buildingLegend_;
    // Locations as written in their files, by name. Turned makes the templates of the content from
    // them.
    std::map<std::string, std::unique_ptr<LocationTemplate>> authored_;
    // Templates already made, by "name#turns"; the content owns them.
    std::map<std::string, const LocationTemplate*> turned_;
};

}  // namespace

// Gathers the file texts without parsing them. The five main files are required, while the loot
// file and the prefab and animator folders may be absent.
WorldSources WorldSources::Read(const ContentSource& source, std::string_view folder,
                                ContentErrors& errors) {
    WorldSources s;
    // A file that could not be read still gets its shown name, so that Parse can match it to the
    // error already reported and later messages can name it.
    auto read = [&](std::string_view name, ContentFile& out) {
        const std::string path = JoinContentPath(folder, name);
        if (auto file = source.ReadFile(path, errors))
            out = std::move(*file);
        else
            out.name = source.Shown(path);
    };
    read("world.json", s.manifest);
    read("legend.json", s.legend);
    read("objects.json", s.objects);
    read("roads.json", s.roads);
    read("trees.json", s.trees);
    // The world objects' prefabs sit with the other prefabs, in a folder of the world's name.
    const std::string prefabs = JoinContentPath("prefabs", folder);
    // The folder is listed first, so a world without prefabs leaves the list empty instead of
    // calling ReadFolder on a folder that is not there. The animators are handled the same way.
    if (source.List(prefabs, ".json")) s.prefabs = source.ReadFolder(prefabs, errors);
    if (source.List("animators", ".json")) s.animators = source.ReadFolder("animators", errors);
    s.loot = source.ReadIfPresent(JoinContentPath(folder, "loot.json"));
    s.buildings = source.ReadFolder(JoinContentPath(folder, "buildings"), errors);
    s.locations = source.ReadFolder(JoinContentPath(folder, "locations"), errors);
    return s;
}

// For sources already in memory. Errors the list held before the call do not count against the
// result.
std::unique_ptr<WorldContent> LoadWorldContent(const WorldSources& sources,
                                               const ItemCatalogue* catalogue,
                                               ContentErrors& errors) {
    return Loader(sources, catalogue, errors).Run();
}

std::unique_ptr<WorldContent> LoadWorldContent(const ContentSource& source, std::string_view folder,
                                               const ItemCatalogue* catalogue,
                                               ContentErrors& errors) {
    // Counted before the files are read, because Run starts its own count after that. If one file
    // cannot be read the list goes from 0 to 1; Run may add nothing and return content, and the
    // comparison below still turns that into null.
    const std::size_t before = errors.size();
    WorldSources sources = WorldSources::Read(source, folder, errors);
    auto content = LoadWorldContent(sources, catalogue, errors);
    if (errors.size() > before) return nullptr;
    return content;
}

}  // namespace dw
