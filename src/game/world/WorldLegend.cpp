#include "game/world/WorldLegend.h"

#include "game/items/JsonReader.h"
#include "game/world/WorldEnums.h"

namespace dw {

namespace {

using content::Json;
using content::ObjectReader;

bool ReadQuarterTurns(ObjectReader& reader, int& quarterTurns) {
    int degrees = 0;
    if (!reader.Read("rotation", degrees)) return true;
    if (degrees % 90 != 0) {
        reader.Error("rotation", "must be a multiple of 90 degrees");
        return false;
    }
    quarterTurns = ((degrees / 90) % 4 + 4) % 4;
    return true;
}

void ReadSpawner(ObjectReader& reader, const std::string& kind, LegendContext& context,
                 SpawnerPlacement& spawner) {
    if (kind == "zombie") {
        spawner.kind = MarkerKind::Zombie;
        reader.Read("zombies", spawner.zombies);
        if (spawner.zombies.empty())
            reader.Error("zombies", "a zombie spawner needs at least one zombie kind");
    } else if (kind == "vehicle") {
        spawner.kind = MarkerKind::Vehicle;
        spawner.chance = 600;
        reader.ReadEnum("facing", spawner.facing);
        if (!IsRoadDirection(spawner.facing))
            reader.Error("facing", "must be Top, Right, Bottom or Left");
        reader.Read("heavy", spawner.heavy);
    } else if (kind == "loot") {
        spawner.kind = MarkerKind::Loot;
        std::vector<std::string> names;
        reader.Read("objects", names);
        for (const std::string& name : names) {
            if (const WorldObjectKind* object = context.content.FindObjectKind(name))
                spawner.objects.push_back(object);
            else
                reader.Error("objects", "unknown world object \"" + name + "\"");
        }
        if (spawner.objects.empty())
            reader.Error("objects", "a loot spawner needs at least one object");
        reader.Read("save", spawner.useSaveSystem);
    } else {
        reader.Error("spawner", "unknown spawner \"" + kind + "\" (zombie, vehicle or loot)");
        return;
    }
    reader.Read("chance", spawner.chance);
    reader.ReadEnum("parent", spawner.type);
}

void ReadEntry(const Json& value, const std::string& path, LegendContext& context,
               LegendEntry& entry) {
    ObjectReader reader(value, context.errors, context.file, context.entry, path);
    if (!reader.IsObject()) return;
    using Kind = LegendEntry::Kind;
    std::string text;
    bool flag = false;
    if (reader.Read("nothing", flag)) {
        entry.kind = Kind::Nothing;
    } else if (reader.Has("tiles")) {
        entry.kind = Kind::Ground;
        std::vector<std::string> names;
        reader.Read("tiles", names);
        for (const std::string& name : names)
            entry.tiles.push_back(context.content.Sprite(name));
        if (entry.tiles.empty()) reader.Error("tiles", "needs at least one sprite");
    } else if (reader.Read("road", flag)) {
        entry.kind = Kind::Road;
    } else if (reader.Read("entry", flag)) {
        entry.kind = Kind::Entry;
    } else if (reader.ReadEnum("exit", entry.direction)) {
        entry.kind = Kind::Exit;
        if (!IsRoadDirection(entry.direction))
            reader.Error("exit", "must be Top, Right, Bottom or Left");
    } else if (reader.Read("fence", entry.material)) {
        entry.kind = Kind::Fence;
    } else if (reader.Read("object", text)) {
        entry.kind = Kind::Object;
        entry.object = context.content.FindObjectKind(text);
        if (!entry.object) reader.Error("object", "unknown world object \"" + text + "\"");
        ReadQuarterTurns(reader, entry.quarterTurns);
        std::vector<float> offset;
        if (reader.Has("offset")) {
            if (const Json* o = reader.Child("offset");
                o->is_array() && o->size() == 2 && (*o)[0].is_number() && (*o)[1].is_number())
                entry.offset = {(*o)[0].get<float>(), (*o)[1].get<float>()};
            else
                reader.Error("offset", "expected [x, y]");
        }
    } else if (reader.Read("spawner", text)) {
        entry.kind = Kind::Spawner;
        ReadSpawner(reader, text, context, entry.spawner);
    } else if (reader.Read("decal", flag)) {
        entry.kind = Kind::Decal;
    } else if (reader.Read("wall", flag)) {
        entry.kind = Kind::Wall;
    } else if (reader.Read("door", text)) {
        entry.kind = Kind::Door;
        entry.sprite = context.content.Sprite("door_" + text + "_closed");
        entry.openSprite = context.content.Sprite("door_" + text + "_open");
        reader.Read("lockable", entry.lockable);
    } else if (reader.Read("window", text)) {
        entry.kind = Kind::Window;
        entry.sprite = context.content.Sprite(text);
    } else if (reader.Read("floor", text)) {
        entry.kind = Kind::Floor;
        entry.sprite = text == "default" ? nullptr : context.content.Sprite(text);
    } else if (reader.Read("spawnPoint", flag)) {
        entry.kind = Kind::SpawnPoint;
    } else if (reader.Read("light", flag)) {
        entry.kind = Kind::Light;
    } else {
        reader.Error("",
                     "says nothing a legend entry can be (tiles, road, exit, fence, object, ...)");
    }
    reader.Finish();
}

}  // namespace

void ReadLegend(const Json& object, const std::string& path, LegendContext& context,
                Legend& legend) {
    if (!object.is_object()) {
        context.errors.push_back({context.file, context.entry, path, "a legend must be an object"});
        return;
    }
    for (const auto& [key, value] : object.items()) {
        const std::string at = path + "." + key;
        if (key.size() != 1) {
            context.errors.push_back(
                {context.file, context.entry, at, "legend keys are single characters"});
            continue;
        }
        LegendEntry entry;
        ReadEntry(value, at, context, entry);
        legend[key[0]] = std::move(entry);
    }
}

}  // namespace dw
