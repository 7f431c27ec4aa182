/*
 * Turns a JSON object of single-character keys into LegendEntry values, with sprite and object
 * names already resolved to pointers into the world content. ReadLegend walks the characters,
 * ReadEntry picks the kind from the key it finds, and the spawner and rotation helpers read the
 * parts that need more checks. Problems are noted on the entry's own reader, and this alone
 * decides whether the entry is stored. World objects are looked up by name here, so their kinds
 * must be in the content before a legend is read.
 */
#include "game/world/WorldLegend.h"

#include "engine/content/ContentReader.h"
#include "game/world/WorldEnums.h"

namespace dw {

namespace {

using content::Json;

/// A spawner's chance is out of 10000 rolls.
constexpr std::int16_t kMaxChance = 10000;
/// More tiles than this for one character is a mistake, not variety.
constexpr std::size_t kMaxGroundTiles = 64;

template <class E>
bool ReadNamed(ContentReader& reader, std::string_view key, E& out) {
    return reader.ReadEnum(key, out, ParseEnum<E>);
}

void ReadQuarterTurns(ContentReader& reader, int& quarterTurns) {
    int degrees = 0;
    if (!reader.ReadPresent("rotation", degrees, -360, 360)) return;
    if (degrees % 90 != 0) {
        reader.Fail("rotation", "must be a multiple of 90 degrees");
        return;
    }
    // The remainder keeps the sign of a negative angle, so 4 is added before the second remainder
    // to land in 0 to 3: -90 gives -1 and then 3, 270 gives 3, and 360 gives 0.
    quarterTurns = ((degrees / 90) % 4 + 4) % 4;
}

void ReadSpawner(ContentReader& reader, const std::string& kind, LegendContext& context,
                 SpawnerPlacement& spawner) {
    if (kind == "zombie") {
        spawner.kind = MarkerKind::Zombie;
        reader.Read("zombies", spawner.zombies);
        if (spawner.zombies.empty())
            reader.Fail("zombies", "a zombie spawner needs at least one zombie kind");
    } else if (kind == "vehicle") {
        spawner.kind = MarkerKind::Vehicle;
        // A vehicle's own default, 600 out of 10000 or 6 percent. It has to stand before the
        // shared read of "chance" below, which would otherwise be overwritten.
        spawner.chance = 600;
        // Finish and None are also spellings of Direction, so a name can parse and still be no
        // side a vehicle can face; the second check refuses those.
        ReadNamed(reader, "facing", spawner.facing);
        if (!IsRoadDirection(spawner.facing))
            reader.Fail("facing", "must be Top, Right, Bottom or Left");
        reader.Read("heavy", spawner.heavy);
    } else if (kind == "loot") {
        spawner.kind = MarkerKind::Loot;
        std::vector<std::string> names;
        reader.Read("objects", names);
        // Each unknown name gets its own error. If none of the names is known, the empty list is
        // reported as well.
        for (const std::string& name : names) {
            if (const WorldObjectKind* object = context.content.FindObjectKind(name))
                spawner.objects.push_back(object);
            else
                reader.Fail("objects", "unknown world object \"" + name + "\"");
        }
        if (spawner.objects.empty())
            reader.Fail("objects", "a loot spawner needs at least one object");
        reader.Read("save", spawner.useSaveSystem);
    } else {
        reader.Fail("spawner", "unknown spawner \"" + kind + "\" (zombie, vehicle or loot)");
        return;
    }
    reader.Read("chance", spawner.chance, 0, kMaxChance);
    ReadNamed(reader, "parent", spawner.type);
}

void ReadEntry(ContentReader& reader, LegendContext& context, LegendEntry& entry) {
    using Kind = LegendEntry::Kind;
    std::string text;
    bool flag = false;
    // The first key present says what the entry is; any other kind key left
    // over is reported as unknown when the reader finishes.
    if (reader.Has("nothing")) {
        // The presence of the key makes the entry, not the value of the flag; the same goes for
        // the other kinds read into `flag`.
        reader.Read("nothing", flag);
        entry.kind = Kind::Nothing;
    } else if (reader.Has("tiles")) {
        entry.kind = Kind::Ground;
        std::vector<std::string> names;
        // Stops here when the list cannot be read, so that the count check does not add a second
        // error for the same key.
        if (!reader.Read("tiles", names)) return;
        if (names.empty() || names.size() > kMaxGroundTiles) {
            reader.Fail("tiles", "needs 1 to " + std::to_string(kMaxGroundTiles) + " sprites");
            return;
        }
        for (const std::string& name : names)
            entry.tiles.push_back(context.content.Sprite(name));
    } else if (reader.Has("road")) {
        reader.Read("road", flag);
        entry.kind = Kind::Road;
    } else if (reader.Has("entry")) {
        reader.Read("entry", flag);
        entry.kind = Kind::Entry;
    } else if (reader.Has("exit")) {
        entry.kind = Kind::Exit;
        // The direction is checked only after a successful read, so a misspelt name is reported
        // once.
        if (ReadNamed(reader, "exit", entry.direction) && !IsRoadDirection(entry.direction))
            reader.Fail("exit", "must be Top, Right, Bottom or Left");
    } else if (reader.Has("fence")) {
        reader.Read("fence", entry.material);
        entry.kind = Kind::Fence;
    } else if (reader.Has("object")) {
        entry.kind = Kind::Object;
        if (!reader.Read("object", text)) return;
        entry.object = context.content.FindObjectKind(text);
        if (!entry.object) reader.Fail("object", "unknown world object \"" + text + "\"");
        ReadQuarterTurns(reader, entry.quarterTurns);
        reader.Read("offset", entry.offset);
    } else if (reader.Has("spawner")) {
        entry.kind = Kind::Spawner;
        if (reader.Read("spawner", text)) ReadSpawner(reader, text, context, entry.spawner);
    } else if (reader.Has("decal")) {
        reader.Read("decal", flag);
        entry.kind = Kind::Decal;
    } else if (reader.Has("wall")) {
        reader.Read("wall", flag);
        entry.kind = Kind::Wall;
    } else if (reader.Has("door")) {
        entry.kind = Kind::Door;
        if (!reader.Read("door", text)) return;
        // The file gives just the middle of the sprite names: "wood" stands for door_wood_closed
        // and door_wood_open, and both are looked up.
        entry.sprite = context.content.Sprite("door_" + text + "_closed");
        entry.openSprite = context.content.Sprite("door_" + text + "_open");
        reader.Read("lockable", entry.lockable);
    } else if (reader.Has("window")) {
        entry.kind = Kind::Window;
        if (reader.Read("window", text)) entry.sprite = context.content.Sprite(text);
    } else if (reader.Has("floor")) {
        entry.kind = Kind::Floor;
        if (reader.Read("floor", text))
            entry.sprite = text == "default" ? nullptr : context.content.Sprite(text);
    } else if (reader.Has("spawnPoint")) {
        reader.Read("spawnPoint", flag);
        entry.kind = Kind::SpawnPoint;
    } else if (reader.Has("light")) {
        reader.Read("light", flag);
        entry.kind = Kind::Light;
    } else {
        // The empty key puts the error on the entry as a whole, since no single key is at fault.
        reader.Fail("",
                    "says nothing a legend entry can be (tiles, road, exit, fence, object, ...)");
    }
}

}  // namespace

// The result tells whether the key was there, not whether it was good: a value that is no object,
// or one with failed entries, still gives true.
bool ReadLegend(ContentReader& parent, std::string_view key, LegendContext& context,
                Legend& legend) {
    const Json* object = parent.Take(key);
    if (!object) return false;
    ContentReader section(parent, key, *object);
    if (!section.IsObject()) return true;
    for (const auto& [name, value] : object->items()) {
        section.Take(name);
        // The size counts bytes, so an accented letter, which takes two bytes in UTF-8, is refused
        // like a longer name.
        if (name.size() != 1) {
            section.Fail(name, "legend keys are single characters");
            continue;
        }
        LegendEntry entry;
        ContentReader reader(section, name, value);
        if (!reader.IsObject()) continue;
        ReadEntry(reader, context, entry);
        // Must come before the test of failed(), because leftover keys are reported here and have
        // to keep the entry out too. A character whose new entry fails keeps the meaning it
        // already had in `legend`.
        reader.Finish();
        // Left out on any error, so no grid compiles against a half-read entry.
        if (!reader.failed()) legend[name[0]] = std::move(entry);
    }
    return true;
}

}  // namespace dw
