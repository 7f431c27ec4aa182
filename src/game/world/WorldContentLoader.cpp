#include "game/world/WorldContentLoader.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "game/items/JsonReader.h"
#include "game/world/BuildingPlan.h"
#include "game/world/LocationPlan.h"
#include "game/world/WorldBuilders.h"
#include "game/world/WorldEnums.h"
#include "game/world/WorldLegend.h"

namespace dw {

namespace {

using content::Json;
using content::ObjectReader;

bool ReadFile(const std::filesystem::path& path, const std::string& name, ContentFile& out,
              ContentErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({name, "", "", "cannot be read"});
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = {name, text.str()};
    return true;
}

std::vector<ContentFile> ReadFolder(const std::filesystem::path& folder, const std::string& shownAs,
                                    ContentErrors& errors) {
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".json") paths.push_back(e.path());
    if (ec) errors.push_back({shownAs, "", "", "cannot be listed"});
    std::sort(paths.begin(), paths.end());
    std::vector<ContentFile> files;
    for (const auto& p : paths) {
        ContentFile f;
        if (ReadFile(p, shownAs + "/" + p.filename().string(), f, errors))
            files.push_back(std::move(f));
    }
    return files;
}

/// The "name" of an entry, for its messages ("" when it has none).
std::string NameOf(const Json& doc) {
    if (doc.is_object() && doc.contains("name") && doc["name"].is_string())
        return doc["name"].get<std::string>();
    return "";
}

bool ReadVec2(ObjectReader& reader, const char* key, Vec2& out) {
    const Json* v = reader.Child(key);
    if (!v) return false;
    if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
        out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        return true;
    }
    reader.Error(key, "expected [x, y]");
    return false;
}

/// Reads the content in order; every reader appends to `errors`.
class Loader {
public:
    Loader(const WorldSources& sources, const ItemCatalogue* catalogue, ContentErrors& errors)
        : sources_(sources),
          catalogue_(catalogue),
          errors_(errors),
          out_(std::make_unique<WorldContent>()) {}

    std::unique_ptr<WorldContent> Run() {
        auto manifest = Parse(sources_.manifest);
        auto legend = Parse(sources_.legend);
        auto objects = Parse(sources_.objects);
        auto roads = Parse(sources_.roads);
        auto trees = Parse(sources_.trees);
        if (sources_.loot) {
            if (auto loot = Parse(*sources_.loot)) ReadLoot(*loot, sources_.loot->name);
        }
        if (objects) ReadObjects(*objects);
        if (roads) ReadRoads(*roads);
        if (trees) ReadTrees(*trees);
        if (legend) ReadLegends(*legend);
        for (const ContentFile& f : sources_.buildings)
            if (auto j = Parse(f)) ReadBuilding(*j, f.name);
        for (const ContentFile& f : sources_.locations)
            if (auto j = Parse(f)) ReadLocation(*j, f.name);
        if (manifest) ReadManifest(*manifest);
        CheckRules();
        AttachPrefabs(*out_);
        return std::move(out_);
    }

private:
    std::optional<Json> Parse(const ContentFile& f) {
        return content::ParseJson(f.text, f.name, errors_);
    }
    void Error(const std::string& file, const std::string& entry, const std::string& path,
               const std::string& m) {
        errors_.push_back({file, entry, path, m});
    }
    /// The elements of an array under `key` of a top-level object, or nothing.
    const Json* List(const Json& doc, const char* key, const std::string& file) {
        if (!doc.is_object() || !doc.contains(key) || !doc[key].is_array()) {
            Error(file, "", key, "expected an array");
            return nullptr;
        }
        return &doc[key];
    }

    void ReadLoot(const Json& doc, const std::string& file) {
        ObjectReader top(doc, errors_, file, "");
        const Json* pools = top.Child("pools");
        top.Finish();
        if (!pools || !pools->is_object()) {
            Error(file, "", "pools", "expected an object of pools");
            return;
        }
        for (const auto& [name, value] : pools->items()) {
            ObjectReader r(value, errors_, file, "pool \"" + name + "\"");
            std::vector<std::string> categories, items;
            r.Read("categories", categories);
            r.Read("items", items);
            r.Finish();
            std::vector<const Item*>& pool = loot_[name];
            if (!catalogue_) continue;
            for (const std::string& c : categories) {
                if (auto category = ParseEnum<ItemCategory>(c)) {
                    const auto& list = catalogue_->Category(*category);
                    pool.insert(pool.end(), list.begin(), list.end());
                } else {
                    r.Error("categories", "unknown item category \"" + c + "\"");
                }
            }
            for (const std::string& id : items) {
                if (const Item* item = catalogue_->FindItem(id))
                    pool.push_back(item);
                else
                    r.Error("items", "unknown item \"" + id + "\"");
            }
        }
    }

    void ReadObjects(const Json& doc) {
        const std::string& file = sources_.objects.name;
        const Json* list = List(doc, "objects", file);
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto kind = std::make_unique<WorldObjectKind>();
            ObjectReader r((*list)[i], errors_, file, "object #" + std::to_string(i));
            if (!r.IsObject()) continue;
            std::string sprite, opened;
            r.Read("name", kind->name);
            r.Read("sprite", sprite);
            r.Read("openedSprite", opened);
            r.Read("layer", kind->layer);
            r.Read("order", kind->order);
            r.Read("scale", kind->scale);
            r.Read("tag", kind->tag);
            r.Read("item", kind->itemId);
            r.Read("container", kind->container);
            r.Read("loot", kind->lootPool);
            r.Read("bed", kind->bed);
            r.ReadEnum("sleepingQuality", kind->sleepingQuality);
            if (ReadVec2(r, "collider", kind->collider) &&
                !(kind->collider.x >= 0 && kind->collider.x <= 1 && kind->collider.y >= 0 &&
                  kind->collider.y <= 1))
                r.Error("collider", "shares of the sprite's size, 0 to 1");
            if (const Json* light = r.Child("light")) {
                ObjectReader lr(*light, errors_, file, "object \"" + kind->name + "\"", "light");
                kind->light.on = true;
                lr.Read("radius", kind->light.radius);
                lr.Read("intensity", kind->light.intensity);
                std::string colour;
                if (lr.Read("color", colour)) {
                    if (auto c = Color::ParseHex(colour))
                        kind->light.color = *c;
                    else
                        lr.Error("color", "expected #rrggbb");
                }
                lr.Finish();
            }
            r.Finish();
            if (kind->name.empty()) r.Error("name", "missing");
            if (sprite.empty()) r.Error("sprite", "missing");
            kind->sprite = out_->Sprite(sprite);
            kind->openedSprite = out_->Sprite(opened);
            if (!kind->itemId.empty() && catalogue_) {
                kind->item = catalogue_->FindPlaceable(kind->itemId);
                if (!kind->item) r.Error("item", "no placeable item \"" + kind->itemId + "\"");
            }
            if (kind->container) {
                auto it = loot_.find(kind->lootPool);
                if (it == loot_.end())
                    r.Error("loot", "a container needs a loot pool of loot.json");
                else
                    kind->loot = it->second;
            }
            if (out_->FindObjectKind(kind->name)) r.Error("name", "defined twice");
            out_->objectKinds.push_back(std::move(kind));
        }
    }

    void ReadRoads(const Json& doc) {
        const std::string& file = sources_.roads.name;
        const Json* list = List(doc, "pieces", file);
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto road = std::make_unique<RoadTemplate>();
            ObjectReader r((*list)[i], errors_, file, "piece #" + std::to_string(i));
            if (!r.IsObject()) continue;
            std::string sprite;
            int rotation = 0;
            std::vector<std::string> spawners;
            r.Read("name", road->name);
            r.Read("tag", road->tag);
            r.Read("sprite", sprite);
            r.Read("rotation", rotation);
            r.ReadEnum("directionToSpawn", road->directionToSpawn);
            r.Read("spawners", spawners);
            r.Finish();
            if (road->name.empty() || road->tag.empty() || sprite.empty())
                r.Error("", "a road piece needs a name, a tag and a sprite");
            if (rotation % 90 != 0) r.Error("rotation", "must be a multiple of 90 degrees");
            road->quarterTurns = ((rotation / 90) % 4 + 4) % 4;
            road->sprite = out_->Sprite(sprite);
            for (const std::string& s : spawners) {
                auto d = ParseEnum<Direction>(s);
                if (d && IsRoadDirection(*d))
                    road->spawners.push_back(*d);
                else
                    r.Error("spawners", "\"" + s + "\" is not Top, Right, Bottom or Left");
            }
            out_->roads.push_back(std::move(road));
        }
    }

    void ReadTrees(const Json& doc) {
        const std::string& file = sources_.trees.name;
        const Json* list = List(doc, "trees", file);
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto tree = std::make_unique<TreeTemplate>();
            ObjectReader r((*list)[i], errors_, file, "tree #" + std::to_string(i));
            if (!r.IsObject()) continue;
            r.Read("name", tree->name);
            r.Read("trunk", tree->trunk);
            if (!(tree->trunk >= 0.0f && tree->trunk <= 0.5f))
                r.Error("trunk", "a share of the crown's width, 0 to 0.5");
            const Json* parts = r.Child("parts");
            if (parts && parts->is_array()) {
                for (std::size_t k = 0; k < parts->size(); ++k) {
                    ObjectReader pr((*parts)[k], errors_, file, "tree \"" + tree->name + "\"",
                                    "parts[" + std::to_string(k) + "]");
                    TreePart part;
                    std::string sprite;
                    if (!pr.Read("sprite", sprite)) pr.Error("sprite", "missing");
                    ReadVec2(pr, "at", part.at);
                    pr.Read("scale", part.scale);
                    if (!(part.scale > 0.0f)) pr.Error("scale", "must be above 0");
                    pr.Finish();
                    part.sprite = out_->Sprite(sprite);
                    tree->parts.push_back(part);
                }
            }
            r.Finish();
            if (tree->name.empty() || tree->parts.empty())
                r.Error("", "a tree needs a name and at least one part");
            out_->treeTemplates.push_back(std::move(tree));
        }
    }

    void ReadLegends(const Json& doc) {
        const std::string& file = sources_.legend.name;
        ObjectReader r(doc, errors_, file, "");
        LegendContext context{*out_, errors_, file, ""};
        for (auto [key, legend] :
             {std::pair{"ground", &groundLegend_}, std::pair{"layout", &layoutLegend_},
              std::pair{"building", &buildingLegend_}})
            if (const Json* section = r.Child(key))
                ReadLegend(*section, key, context, *legend);
            else
                r.Error(key, "missing legend section");
        r.Finish();
        CheckNoSlotLetters(layoutLegend_, file, "", "layout");
    }

    /// Capital letters of a layout grid are building slots: a legend must leave them free.
    void CheckNoSlotLetters(const Legend& legend, const std::string& file, const std::string& entry,
                            const std::string& path) {
        for (const auto& [ch, e] : legend)
            if (ch >= 'A' && ch <= 'Z')
                Error(file, entry, path + "." + std::string(1, ch),
                      "capital letters are building slots in a layout");
    }

    void ReadBuilding(const Json& doc, const std::string& file) {
        auto b = std::make_unique<BuildingTemplate>();
        LegendContext context{*out_, errors_, file, "building \"" + NameOf(doc) + "\""};
        ObjectReader rr(doc, errors_, file, context.entry);
        if (!rr.IsObject()) return;
        rr.Read("name", b->name);
        rr.Read("kind", b->kind);
        int tier = 1;
        rr.Read("BuildingTier", tier);
        if (tier < 1 || tier > 3) rr.Error("BuildingTier", "must be 1, 2 or 3");
        b->BuildingTier = static_cast<std::int8_t>(tier);
        BuildingStyle style;
        std::string floor = "wood_floor_0";
        rr.Read("walls", style.walls);
        rr.Read("floor", floor);
        rr.Read("roof", style.roof);
        style.floor = out_->Sprite(floor);
        std::vector<std::string> plan;
        rr.Read("plan", plan);
        Legend legend = buildingLegend_;
        if (const Json* own = rr.Child("legend")) ReadLegend(*own, "legend", context, legend);
        rr.Finish();
        if (b->name.empty()) {
            rr.Error("name", "missing");
            return;
        }
        if (out_->FindBuilding(b->name)) rr.Error("name", "defined twice");
        CompileBuildingPlan(plan, legend, style, context, *b);
        out_->buildings.push_back(std::move(b));
    }

    void ReadLocation(const Json& doc, const std::string& file) {
        auto loc = std::make_unique<LocationTemplate>();
        LegendContext context{*out_, errors_, file, "location \"" + NameOf(doc) + "\""};
        ObjectReader rr(doc, errors_, file, context.entry);
        if (!rr.IsObject()) return;
        rr.Read("name", loc->name);
        loc->source = loc->name;
        std::string size = "Large";
        rr.Read("citySize", size);
        if (auto s = ParseCitySize(size))
            loc->citySize = *s;
        else
            rr.Error("citySize", "unknown city size \"" + size + "\"");
        rr.ReadEnum("faces", loc->faces);
        if (loc->faces == Direction::Finish)
            rr.Error("faces", "a location faces a road direction or None");
        LocationGrids grids;
        rr.Read("ground", grids.ground);
        rr.Read("layout", grids.layout);
        Legend ground = groundLegend_, layout = layoutLegend_;
        if (const Json* own = rr.Child("legend")) {
            ObjectReader lr(*own, errors_, file, context.entry, "legend");
            if (const Json* g = lr.Child("ground"))
                ReadLegend(*g, "legend.ground", context, ground);
            if (const Json* l = lr.Child("layout")) {
                ReadLegend(*l, "legend.layout", context, layout);
                CheckNoSlotLetters(layout, file, context.entry, "legend.layout");
            }
            lr.Finish();
        }
        rr.Finish();
        if (loc->name.empty()) {
            rr.Error("name", "missing");
            return;
        }
        if (authored_.count(loc->name)) rr.Error("name", "defined twice");
        grids.groundLegend = &ground;
        grids.layoutLegend = &layout;
        SetStubTags(grids);
        CompileLocationPlan(grids, context, *loc);
        authored_[loc->name] = std::move(loc);
    }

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
            if (h && !v) grids.horizontalTag = road->tag;
            if (v && !h) grids.verticalTag = road->tag;
        }
    }

    /// The template of an authored location turned to face `direction` (None keeps it).
    const LocationTemplate* Turned(const std::string& name, Direction direction,
                                   const std::string& key) {
        auto it = authored_.find(name);
        if (it == authored_.end()) {
            Error(sources_.manifest.name, "", key, "unknown location \"" + name + "\"");
            return nullptr;
        }
        const LocationTemplate& base = *it->second;
        int turns = 0;
        if (direction != Direction::None) {
            if (!IsRoadDirection(base.faces)) {
                Error(sources_.manifest.name, "", key,
                      "location \"" + name + "\" has no entry for a road (its faces is None)");
                return nullptr;
            }
            turns = ((static_cast<int>(base.faces) - static_cast<int>(direction)) % 4 + 4) % 4;
        }
        const std::string id = name + "#" + std::to_string(turns);
        if (auto t = turned_.find(id); t != turned_.end()) return t->second;
        LocationGrids tags;
        SetStubTags(tags);
        out_->locations.push_back(TurnLocation(base, turns, tags));
        return turned_[id] = out_->locations.back().get();
    }

    template <class T>
    void Names(ObjectReader& r, const char* key, std::vector<const T*>& out,
               const std::function<const T*(const std::string&)>& find) {
        std::vector<std::string> names;
        r.Read(key, names);
        for (const std::string& n : names)
            if (const T* t = find(n))
                out.push_back(t);
            else
                r.Error(key, "unknown \"" + n + "\"");
    }

    void ReadManifest(const Json& doc) {
        const std::string& file = sources_.manifest.name;
        ObjectReader r(doc, errors_, file, "");
        if (!r.IsObject()) return;
        if (const Json* grounds = r.Child("grounds")) {
            ObjectReader g(*grounds, errors_, file, "", "grounds");
            for (auto [key, ground] : {std::pair{"GrassDefault", &out_->GrassDefault},
                                       std::pair{"SandGrass", &out_->SandGrass},
                                       std::pair{"SnowGrass", &out_->SnowGrass}}) {
                std::string tile;
                if (!g.Read(key, tile)) g.Error(key, "missing");
                ground->name = key;
                ground->tile = out_->Sprite(tile);
            }
            g.Finish();
        } else {
            r.Error("grounds", "missing");
        }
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
                r.Error("buildings", "unknown building \"" + n + "\"");
                continue;
            }
            // Appended in manifest order: a saved building's index keeps its meaning.
            out_->BuildingSlots[b->width - 1][b->height - 1].push_back(b);
        }
        auto findRoad = [this](const std::string& n) -> const RoadTemplate* {
            for (const auto& road : out_->roads)
                if (road->name == n) return road.get();
            return nullptr;
        };
        for (auto [key, set] : {std::pair{"horizontalRoads", &out_->horizontalRoads},
                                std::pair{"verticalRoads", &out_->verticalRoads},
                                std::pair{"crossroads", &out_->crossroads},
                                std::pair{"topRoadsFin", &out_->topRoadsFin},
                                std::pair{"rightRoadsFin", &out_->rightRoadsFin},
                                std::pair{"bottomRoadsFin", &out_->bottomRoadsFin},
                                std::pair{"leftRoadsFin", &out_->leftRoadsFin}})
            Names<RoadTemplate>(r, key, *set, findRoad);
        Names<TreeTemplate>(r, "trees", out_->trees,
                            [this](const std::string& n) -> const TreeTemplate* {
                                for (const auto& t : out_->treeTemplates)
                                    if (t->name == n) return t.get();
                                return nullptr;
                            });
        r.Finish();
    }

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
            if (size > 256)
                Error(file, "", key, "holds more than 256 entries (a saved index is a byte)");
        }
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
        for (const auto& loc : out_->locations)
            for (const LocationSlot& slot : loc->slots) {
                const int w = std::clamp(slot.width, 1, 5), h = std::clamp(slot.height, 1, 5);
                if (out_->BuildingSlots[w - 1][h - 1].empty())
                    Error(file, "location \"" + loc->name + "\"", "slots",
                          "no building of footprint " + std::to_string(w) + "x" +
                              std::to_string(h) + " for the slot at (" +
                              std::to_string(static_cast<int>(slot.position.x)) + ", " +
                              std::to_string(static_cast<int>(slot.position.y)) + ")");
            }
        for (const auto& road : out_->roads)
            if (road->directionToSpawn == Direction::Finish && road->spawners.empty() &&
                std::find(out_->crossroads.begin(), out_->crossroads.end(), road.get()) !=
                    out_->crossroads.end())
                Error(sources_.roads.name, "piece \"" + road->name + "\"", "spawners",
                      "a crossroads needs spawners to close its sides");
    }

    const WorldSources& sources_;
    const ItemCatalogue* catalogue_;
    ContentErrors& errors_;
    std::unique_ptr<WorldContent> out_;
    std::map<std::string, std::vector<const Item*>> loot_;
    Legend groundLegend_, layoutLegend_, buildingLegend_;
    std::map<std::string, std::unique_ptr<LocationTemplate>> authored_;
    std::map<std::string, const LocationTemplate*> turned_;
};

}  // namespace

WorldSources WorldSources::FromDirectory(const std::filesystem::path& worldDir,
                                         ContentErrors& errors) {
    WorldSources s;
    const std::string shown = "data/world";
    ReadFile(worldDir / "world.json", shown + "/world.json", s.manifest, errors);
    ReadFile(worldDir / "legend.json", shown + "/legend.json", s.legend, errors);
    ReadFile(worldDir / "objects.json", shown + "/objects.json", s.objects, errors);
    ReadFile(worldDir / "roads.json", shown + "/roads.json", s.roads, errors);
    ReadFile(worldDir / "trees.json", shown + "/trees.json", s.trees, errors);
    ContentFile loot;
    if (std::filesystem::exists(worldDir / "loot.json") &&
        ReadFile(worldDir / "loot.json", shown + "/loot.json", loot, errors))
        s.loot = std::move(loot);
    s.buildings = ReadFolder(worldDir / "buildings", shown + "/buildings", errors);
    s.locations = ReadFolder(worldDir / "locations", shown + "/locations", errors);
    return s;
}

std::unique_ptr<WorldContent> LoadWorldContent(const WorldSources& sources,
                                               const ItemCatalogue* catalogue,
                                               ContentErrors& errors) {
    return Loader(sources, catalogue, errors).Run();
}

std::unique_ptr<WorldContent> LoadWorldContentFromDirectory(const std::filesystem::path& worldDir,
                                                            const ItemCatalogue* catalogue,
                                                            Log& log, ContentErrors* errorsOut) {
    ContentErrors errors;
    WorldSources sources = WorldSources::FromDirectory(worldDir, errors);
    auto content = LoadWorldContent(sources, catalogue, errors);
    for (const ContentError& e : errors)
        log.Error(e.ToString());
    if (errorsOut) *errorsOut = std::move(errors);
    return content;
}

}  // namespace dw
