/*
 * Flattens a save record into lines of text and folds that text into one 64-bit number, so that
 * two games can be compared by a short string. A CanonicalWriter lives for a single call: the
 * record's values go into its text in a fixed order, while a stack of prefixes names the list
 * element being written. The hash then runs over the finished text byte by byte, so a change of
 * key, order or number format changes the result as surely as a change in the game. The live
 * variant builds a fresh record from the running game and sends it down the same path.
 */
#include "game/persistence/WorldHash.h"

#include <fmt/format.h>

#include "game/core/GameController.h"
#include "game/persistence/GameSave.h"
#include "game/persistence/SaveRecords.h"
#include "game/world/MapController.h"

namespace dw {

namespace {

// Appends "key=value\n" lines; `%.9g` keeps every float bit that matters.
class CanonicalWriter {
public:
    void Field(std::string_view key, const std::string& value) {
        Line(key, fmt::format("\"{}\"", value));
    }
    // Nine significant digits are enough to tell any two floats apart: 0.1f comes out as
    // 0.100000001, and its neighbouring floats print differently.
    void Field(std::string_view key, float value) { Line(key, fmt::format("{:.9g}", value)); }
    void Field(std::string_view key, long long value) { Line(key, std::to_string(value)); }
    // Vectors are places and directions: to a thousandth of a unit, so the
    // physics' settling of a restored body (a few millionths) is not a change.
    void Field(std::string_view key, Vec2 value) {
        // Adding 0.0f turns a negative zero into a plain one, so the two print alike. With three
        // decimals, 12.000003 and 12.0 both give 12.000.
        Line(key, fmt::format("({:.3f},{:.3f})", value.x + 0.0f, value.y + 0.0f));
    }
    void Field(std::string_view key, Vec2i value) {
        Line(key, fmt::format("({},{})", value.x, value.y));
    }
    // Writes the element count first, so an empty list still leaves a line ("Ammo=[0]"), then
    // calls `each` per element with "key[i]." on the prefix stack. `each` is expected to write
    // through this same writer, which is how its lines get the prefix. Elements go out in stored
    // order, so the same elements in another order give another text.
    template <class Elements, class Each>
    void List(std::string_view key, const Elements& list, Each&& each) {
        Line(key, fmt::format("[{}]", list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            prefix_.push_back(fmt::format("{}[{}].", key, i));
            each(list[i]);
            prefix_.pop_back();
        }
    }
    std::string& text() { return text_; }

private:
    // Nested lists join their prefixes from the outside in, as in
    // "AllBodyPartsDataToSave[2].AllWounds[0].InjuryID=...". An element that is a bare value
    // passes an empty key and ends in the dot: "ActiveSkills[0].=1".
    void Line(std::string_view key, const std::string& value) {
        for (const std::string& p : prefix_)
            text_ += p;
        text_ += key;
        text_ += '=';
        text_ += value;
        text_ += '\n';
    }
    // One entry per list currently open, outermost first; List pushes and pops in pairs, so it is
    // empty again between top-level fields.
    std::vector<std::string> prefix_;
    std::string text_;
};

// Shared by carried, equipped and ground items, so a field added here changes the text of all
// three lists.
void WriteItem(CanonicalWriter& w, const SaveItem& item) {
    w.Field("ID", item.ID);
    w.Field("Amount", static_cast<long long>(item.Amount));
    w.Field("Durability", item.Durability);
    w.Field("Wetness", item.Wetness);
    w.Field("Dirtyness", item.Dirtyness);
    w.List("Ammo", item.Ammo, [&](const std::string& id) { w.Field("", id); });
    w.Field("LiquidID", item.LiquidID);
    w.Field("LiquidAmount", item.LiquidAmount);
}

void WriteGenerated(CanonicalWriter& w, const GeneratedObjectToSave& object) {
    w.Field("ID", object.ID);
    w.Field("Pos", object.Pos);
    w.Field("objCode", static_cast<long long>(object.objCode));
}

}  // namespace

// The calls below are the format itself: moving, renaming or adding one changes the hash of
// existing records. A record field without a line here can differ between two games and leave
// their hashes equal.
std::string CanonicalSaveText(const SaveGameData& r) {
    CanonicalWriter w;
    // Enums, flags and integers are widened to long long because a plain int would fit the float
    // and long long overloads of Field equally well and would not compile.
    auto n = [](auto v) { return static_cast<long long>(v); };
    w.Field("PlayerPosition", r.PlayerPosition);
    w.Field("Name", r.Name);
    w.Field("PlayerProffesion", n(r.PlayerProffesion));
    w.Field("Age", n(r.Age));
    w.Field("Weight", r.Weight);
    w.Field("Hunger", r.Hunger);
    w.Field("Thirst", r.Thirst);
    w.Field("XpSkillPointLeft", n(r.XpSkillPointLeft));
    w.Field("Xp", r.Xp);
    w.Field("Days", n(r.Days));
    w.Field("ZombiesKilled", n(r.ZombiesKilled));
    w.Field("ContainersSearched", n(r.ContainersSearched));
    w.Field("ItemsFound", n(r.ItemsFound));
    w.Field("Hours", n(r.Hours));
    w.Field("Minutes", n(r.Minutes));
    w.Field("Weather", n(r.Weather));
    w.Field("WeatherTime", n(r.WeatherTime));
    w.Field("SunBrightness", r.SunBrightness);
    w.Field("RainToReachLimit", r.RainToReachLimit);
    w.Field("StartedLocationsCount", n(r.StartedLocationsCount));
    w.Field("ProceduralLocationsCount", n(r.ProceduralLocationsCount));
    w.Field("Difficulty", n(r.Difficulty));
    w.Field("Scenario", n(r.Scenario));
    w.Field("IsInVehicle", n(r.IsInVehicle));
    // vector<bool> hands out proxies; copy them to plain values first.
    const std::vector<long long> active(r.ActiveSkills.begin(), r.ActiveSkills.end());
    w.List("ActiveSkills", active, [&](long long v) { w.Field("", v); });
    w.List("PassiveSkills", r.PassiveSkills, [&](Vec2 v) { w.Field("", v); });
    w.Field("MapSize", n(r.MapSize));
    w.List("RecipeBooks", r.RecipeBooks, [&](const std::string& id) { w.Field("", id); });
    w.List("ItemsToSave", r.ItemsToSave, [&](const SaveItem& i) { WriteItem(w, i); });
    w.List("EquippableItemsToSave", r.EquippableItemsToSave,
           [&](const SaveItem& i) { WriteItem(w, i); });
    w.List("AllBodyPartsDataToSave", r.AllBodyPartsDataToSave, [&](const BodyPartData& part) {
        w.Field("BodyPartHP", part.BodyPartHP);
        w.List("AllWounds", part.AllWounds, [&](const WoundData& wound) {
            w.Field("InjuryID", wound.InjuryID);
            w.Field("WoundTypeIndex", n(wound.WoundTypeIndex));
            w.Field("WoundArrayIndex", n(wound.WoundArrayIndex));
        });
    });
    // The item's fields are written straight under the ground entry, without a level of their own:
    // "GroundItemsToSave[0].ID", then "GroundItemsToSave[0].Pos".
    w.List("GroundItemsToSave", r.GroundItemsToSave, [&](const SaveGroundItem& g) {
        WriteItem(w, g.GroundItem);
        w.Field("Pos", g.Pos);
    });
    w.List("AIToSave", r.AIToSave, [&](const SaveAI& ai) {
        w.Field("AI_Index", n(ai.AI_Index));
        w.Field("HP", ai.HP);
        w.Field("Speed", ai.Speed);
        w.Field("Pos", ai.Pos);
    });
    w.List("VehicleToSave", r.VehicleToSave, [&](const SaveVehicle& v) {
        w.Field("Vehicle_ID", v.Vehicle_ID);
        w.Field("Pos", v.Pos);
        w.Field("Direction", v.Direction);
        // The first pair is spelled out to fix the element type; the others can then be bare
        // braces. The lines follow the order of this list.
        for (auto [key, value] : {std::pair{"Fuel", v.Fuel},
                                  {"BatteryCharge", v.BatteryCharge},
                                  {"EngineDurability", v.EngineDurability},
                                  {"BatteryDurability", v.BatteryDurability},
                                  {"FuelTankDurability", v.FuelTankDurability},
                                  {"LeftTopWheelDurability", v.LeftTopWheelDurability},
                                  {"RightTopWheelDurability", v.RightTopWheelDurability},
                                  {"LeftBottomWheelDurability", v.LeftBottomWheelDurability},
                                  {"RightBottomWheelDurability", v.RightBottomWheelDurability}})
            w.Field(key, value);
    });
    w.List("SpawnedSitiesToSave", r.SpawnedSitiesToSave, [&](const CityData& city) {
        w.Field("position", city.position);
        w.Field("index", n(city.index));
        w.Field("citySizeToSave", n(city.citySizeToSave));
        w.List("SpawnersSaveList", city.SpawnersSaveList,
               [&](std::uint8_t v) { w.Field("", n(v)); });
    });
    w.List("BuildingsToSave", r.BuildingsToSave, [&](const SaveBuilding& b) {
        w.Field("Width", n(b.Width));
        w.Field("Height", n(b.Height));
        w.Field("Type", n(b.Type));
        w.Field("Pos", b.Pos);
        w.Field("Slots", n(b.Slots));
    });
    w.List("WorldObjectToSaves", r.WorldObjectToSaves, [&](ObjCode c) { w.Field("", n(c)); });
    w.List("ExternalLocationObjects", r.ExternalLocationObjects,
           [&](ObjCode c) { w.Field("", n(c)); });
    w.List("SpawnedWorldObjectToSaves", r.SpawnedWorldObjectToSaves,
           [&](const GeneratedObjectToSave& o) { WriteGenerated(w, o); });
    w.List("MovedWorldObjectToSaves", r.MovedWorldObjectToSaves,
           [&](const GeneratedObjectToSave& o) { WriteGenerated(w, o); });
    w.List("TreesPositionToSave", r.TreesPositionToSave, [&](Vec2i cell) { w.Field("", cell); });
    w.Field("PlayerLevel", n(r.PlayerLevel));
    w.Field("Tiredness", r.Tiredness);
    // text() returns a reference to a member, so without the move the whole string would be
    // copied; the writer is finished with at this point.
    return std::move(w.text());
}

// Starts from the FNV offset basis and multiplies by the FNV prime for each byte; the unsigned
// product wraps modulo 2^64, which the algorithm relies on.
std::uint64_t WorldHash(const SaveGameData& record) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Read as unsigned char because a signed char above 127, as in a UTF-8 name, would sign-extend
    // and flip the upper bits of the hash too.
    for (const unsigned char c : CanonicalSaveText(record)) {
        // The exclusive-or has to come before the multiplication; the other way round is FNV-1,
        // which gives different values.
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string WorldHashText(std::uint64_t hash) {
    // Padded with zeros to a fixed width: 255 becomes 00000000000000ff.
    return fmt::format("{:016x}", hash);
}

std::string LiveWorldHashText() {
    const GameController* game = GameController::instance;
    const MapController* map = MapController::instance;
    // The empty string marks "no world yet" and cannot be confused with a hash, which has sixteen
    // digits.
    if (!game || !map || !map->AlreadyInit) return {};
    return WorldHashText(WorldHash(BuildSaveGameData(*game)));
}

}  // namespace dw
