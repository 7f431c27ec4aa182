/*
 * Turns the three persistent records into JSON text and back. A Fields list per record names its
 * keys, and a visitor walks it: the writer emits a key and value at each step, while the reader
 * takes the file's next key and walks the list until an entry matches. Both visitors recurse
 * through their Value overloads, which pick the treatment by type, so nested records and vectors
 * need no code of their own in a list. Parsing fills a fresh record and hands it over only once
 * the whole text has been accepted.
 */
#include "game/persistence/SaveRecordsJson.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "game/persistence/JsonTextReader.h"
#include "game/persistence/JsonTextWriter.h"

namespace dw {
namespace {

// Each record lists its fields once, in file order; the writer and the reader
// both walk these lists, so the two directions cannot drift apart.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// R deduces as const for the writer and non-const for the reader, and the RecordOf constraint
// keeps the otherwise identical Fields templates apart. The strings are the file format: once one
// is changed, a value stored under the former key is skipped as unknown and the field keeps its
// default.
template <class V, RecordOf<SaveItem> R>
void Fields(V& v, R& r) {
    v("ID", r.ID);
    v("Amount", r.Amount);
    v("Durability", r.Durability);
    v("Wetness", r.Wetness);
    v("Dirtyness", r.Dirtyness);
    v("Ammo", r.Ammo);
    v("LiquidID", r.LiquidID);
    v("LiquidAmount", r.LiquidAmount);
}

template <class V, RecordOf<SaveGroundItem> R>
void Fields(V& v, R& r) {
    v("GroundItem", r.GroundItem);
    v("Pos", r.Pos);
}

template <class V, RecordOf<WoundData> R>
void Fields(V& v, R& r) {
    v("InjuryID", r.InjuryID);
    v("WoundTypeIndex", r.WoundTypeIndex);
    v("WoundArrayIndex", r.WoundArrayIndex);
}

template <class V, RecordOf<BodyPartData> R>
void Fields(V& v, R& r) {
    v("BodyPartHP", r.BodyPartHP);
    v("AllWounds", r.AllWounds);
}

template <class V, RecordOf<SaveAI> R>
void Fields(V& v, R& r) {
    v("AI_Index", r.AI_Index);
    v("HP", r.HP);
    v("Speed", r.Speed);
    v("Pos", r.Pos);
}

template <class V, RecordOf<SaveVehicle> R>
void Fields(V& v, R& r) {
    v("Vehicle_ID", r.Vehicle_ID);
    v("Pos", r.Pos);
    v("Direction", r.Direction);
    v("Fuel", r.Fuel);
    v("BatteryCharge", r.BatteryCharge);
    v("EngineDurability", r.EngineDurability);
    v("BatteryDurability", r.BatteryDurability);
    v("FuelTankDurability", r.FuelTankDurability);
    v("LeftTopWheelDurability", r.LeftTopWheelDurability);
    v("RightTopWheelDurability", r.RightTopWheelDurability);
    v("LeftBottomWheelDurability", r.LeftBottomWheelDurability);
    v("RightBottomWheelDurability", r.RightBottomWheelDurability);
}

template <class V, RecordOf<SaveBuilding> R>
void Fields(V& v, R& r) {
    v("Width", r.Width);
    v("Height", r.Height);
    v("Type", r.Type);
    v("Pos", r.Pos);
    v("Slots", r.Slots);
}

template <class V, RecordOf<CityData> R>
void Fields(V& v, R& r) {
    v("position", r.position);
    v("index", r.index);
    v("citySizeToSave", r.citySizeToSave);
    v("SpawnersSaveList", r.SpawnersSaveList);
}

template <class V, RecordOf<GeneratedObjectToSave> R>
void Fields(V& v, R& r) {
    v("ID", r.ID);
    v("Pos", r.Pos);
    v("objCode", r.objCode);
}

// A member missing from this list compiles without complaint but is neither written nor read, so
// after loading it holds its constructor default. Reading accepts the keys in another order; the
// sequence here settles only the written text.
template <class V, RecordOf<SaveGameData> R>
void Fields(V& v, R& r) {
    v("GameVersion", r.GameVersion);
    v("PlayerPosition", r.PlayerPosition);
    v("Name", r.Name);
    v("PlayerProffesion", r.PlayerProffesion);
    v("Age", r.Age);
    v("Weight", r.Weight);
    v("Hunger", r.Hunger);
    v("Thirst", r.Thirst);
    v("XpSkillPointLeft", r.XpSkillPointLeft);
    v("Xp", r.Xp);
    v("Days", r.Days);
    v("ZombiesKilled", r.ZombiesKilled);
    v("ContainersSearched", r.ContainersSearched);
    v("ItemsFound", r.ItemsFound);
    v("Hours", r.Hours);
    v("Minutes", r.Minutes);
    v("Weather", r.Weather);
    v("WeatherTime", r.WeatherTime);
    v("SunBrightness", r.SunBrightness);
    v("RainToReachLimit", r.RainToReachLimit);
    v("StartedLocationsCount", r.StartedLocationsCount);
    v("ProceduralLocationsCount", r.ProceduralLocationsCount);
    v("Difficulty", r.Difficulty);
    v("Scenario", r.Scenario);
    v("IsInVehicle", r.IsInVehicle);
    v("ActiveSkills", r.ActiveSkills);
    v("PassiveSkills", r.PassiveSkills);
    v("MapSize", r.MapSize);
    v("RecipeBooks", r.RecipeBooks);
    v("ItemsToSave", r.ItemsToSave);
    v("EquippableItemsToSave", r.EquippableItemsToSave);
    v("AllBodyPartsDataToSave", r.AllBodyPartsDataToSave);
    v("GroundItemsToSave", r.GroundItemsToSave);
    v("AIToSave", r.AIToSave);
    v("VehicleToSave", r.VehicleToSave);
    v("SpawnedSitiesToSave", r.SpawnedSitiesToSave);
    v("BuildingsToSave", r.BuildingsToSave);
    v("WorldObjectToSaves", r.WorldObjectToSaves);
    v("ExternalLocationObjects", r.ExternalLocationObjects);
    v("SpawnedWorldObjectToSaves", r.SpawnedWorldObjectToSaves);
    v("MovedWorldObjectToSaves", r.MovedWorldObjectToSaves);
    v("TreesPositionToSave", r.TreesPositionToSave);
    v("PlayerLevel", r.PlayerLevel);
    v("Tiredness", r.Tiredness);
}

template <class V, RecordOf<SaveAchievementData> R>
void Fields(V& v, R& r) {
    v("MaxDaysSurvivedTotal", r.MaxDaysSurvivedTotal);
    v("MaxDaysSurvivedNormal", r.MaxDaysSurvivedNormal);
    v("MaxDaysSurvivedHard", r.MaxDaysSurvivedHard);
    v("MaxDaysSurvivedApoc", r.MaxDaysSurvivedApoc);
    v("MaxZombiesKilled", r.MaxZombiesKilled);
    v("MaxZombiesKilledNoWeap", r.MaxZombiesKilledNoWeap);
    v("MaxZombiesKilledMeleeWeap", r.MaxZombiesKilledMeleeWeap);
    v("MaxZombiesKilledRangeWeap", r.MaxZombiesKilledRangeWeap);
    v("MaxZombiesKilledByCar", r.MaxZombiesKilledByCar);
    v("TotalContainersSearched", r.TotalContainersSearched);
    v("TotalItemsFound", r.TotalItemsFound);
    v("ObjectsDisassembled", r.ObjectsDisassembled);
    v("KmRun", r.KmRun);
    v("KCALConsumed", r.KCALConsumed);
    v("AchievementFindBigMilitaryBackpack", r.AchievementFindBigMilitaryBackpack);
    v("AchievementFindHeavyArmour", r.AchievementFindHeavyArmour);
    v("AchievementFindAllMilitaryClothes", r.AchievementFindAllMilitaryClothes);
    v("AchievementFindNVG", r.AchievementFindNVG);
    v("AchievementUpgradeAthletics", r.AchievementUpgradeAthletics);
    v("AchievementUpgradeStrength", r.AchievementUpgradeStrength);
    v("AchievementUpgradeFortitude", r.AchievementUpgradeFortitude);
    v("AchievementSurvive2DaysOnNormalDifficulty", r.AchievementSurvive2DaysOnNormalDifficulty);
    v("AchievementSurvive2DaysOnHardDifficulty", r.AchievementSurvive2DaysOnHardDifficulty);
    v("AchievementSurvive2DaysOnApocalypticDifficulty",
      r.AchievementSurvive2DaysOnApocalypticDifficulty);
    v("AchievementUpgradeAllActiveSkills", r.AchievementUpgradeAllActiveSkills);
}

template <class V, RecordOf<SavedKeyBinding> R>
void Fields(V& v, R& r) {
    v("Action", r.Action);
    v("Key", r.Key);
}

// The reader checks a value only against its C++ type, so narrower limits such as UiScale's 80 to
// 150 are not applied here: a file holding 500 yields 500.
template <class V, RecordOf<SaveSettingsData> R>
void Fields(V& v, R& r) {
    v("MainVolume", r.MainVolume);
    v("GameVolume", r.GameVolume);
    v("MusicVolume", r.MusicVolume);
    v("TargetFPS", r.TargetFPS);
    v("PCInput", r.PCInput);
    v("DebugMode", r.DebugMode);
    v("UseFPSCounter", r.UseFPSCounter);
    v("AutoDoors", r.AutoDoors);
    v("UiScale", r.UiScale);
    v("KeyBindings", r.KeyBindings);
    v("AdAppKey", r.AdAppKey);
    v("AdUnitInterstitial", r.AdUnitInterstitial);
    v("AdUnitRewarded", r.AdUnitRewarded);
}

// ---- writing ---------------------------------------------------------------

class RecordWriter {
public:
    explicit RecordWriter(JsonTextWriter& out) : out_(out) {}

    template <class T>
    void operator()(const char* key, const T& value) {
        out_.Key(key);
        Value(value);
    }

    void Value(const std::string& s) { out_.String(s); }
    void Value(bool b) { out_.Bool(b); }
    void Value(float f) { out_.Float(f); }
    // Vec2 and Vec2i have no Fields list; the keys x and y are spelled out here and again in the
    // reader's VisitMembers, and the two must agree.
    void Value(Vec2 v) {
        out_.BeginObject();
        out_.Key("x");
        out_.Float(v.x);
        out_.Key("y");
        out_.Float(v.y);
        out_.EndObject();
    }
    void Value(Vec2i v) {
        out_.BeginObject();
        out_.Key("x");
        out_.Int(v.x);
        out_.Key("y");
        out_.Int(v.y);
        out_.EndObject();
    }
    template <class T>
    requires std::is_integral_v<T> &&(!std::same_as<T, bool>)void Value(T i) {
        out_.Int(static_cast<std::int64_t>(i));
    }
    // Enums are stored as their numeric value, so the enumerators' numbers belong to the file
    // format: ObjCode::Destroyed is written as 3, and renumbering would change what existing saves
    // mean.
    template <class T>
    requires std::is_enum_v<T>
    void Value(T e) { out_.Int(static_cast<std::int64_t>(e)); }
    template <class T>
    void Value(const std::vector<T>& list) {
        out_.BeginArray();
        for (const auto& element : list)
            Value(element);
        out_.EndArray();
    }
    // Chosen for types that have a Fields list. Passing *this as the visitor closes the recursion:
    // Fields calls operator(), which calls Value, which comes back here for a nested record.
    template <class T>
    requires requires(RecordWriter& w, const T& r) { Fields(w, r); }
    void Value(const T& record) {
        out_.BeginObject();
        Fields(*this, record);
        out_.EndObject();
    }

private:
    JsonTextWriter& out_;
};

template <class R>
std::string ToText(const R& record, std::size_t reserve) {
    JsonTextWriter out(reserve);
    RecordWriter writer(out);
    writer.Value(record);
    return out.Finish();
}

// ---- reading ---------------------------------------------------------------

// Integer fields take JSON integers (or integral reals) within their type's range.
template <class T>
bool ToInteger(const JsonNumber& number, T& out) {
    double lo = static_cast<double>(std::numeric_limits<T>::min());
    double hi = static_cast<double>(std::numeric_limits<T>::max());
    if (number.isInteger) {
        if (number.integer < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            number.integer > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(number.integer);
        return true;
    }
    double d = number.real;
    // The range test must come before the cast, because converting an out-of-range double to an
    // integer is undefined. For a std::uint8_t, 25.0 passes, 25.5 fails the floor comparison and
    // 256.0 exceeds hi.
    if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return false;
    out = static_cast<T>(d);
    return true;
}

template <class T>
std::string IntegerRange() {
    return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}

bool IsCitySize(int value) {
    // The cast value may match no enumerator, in which case control leaves the switch and reaches
    // the false below. An added CitySize needs a case here and a mention in the reader's error
    // text, or saves that contain it will not load.
    switch (static_cast<CitySize>(value)) {
        case CitySize::UltraSmall:
        case CitySize::Small:
        case CitySize::Medium:
        case CitySize::Large:
        case CitySize::UltraLarge:
            return true;
    }
    return false;
}

class RecordReader {
public:
    explicit RecordReader(JsonTextReader& in) : in_(in) {}

    // One member of the object being read: the reader calls every field's
    // visit with the key it just met, and the matching one reads the value.
    template <class T>
    void operator()(const char* key, T& value) {
        // Testing matched_ matters after a nested object: currentKey_ then holds whatever the
        // inner read left there, which a later field of the outer list could otherwise match by
        // accident.
        if (matched_ || currentKey_ != key) return;
        matched_ = true;
        if (in_.PeekNull()) {
            in_.SkipValue();  // null reads as a missing key: the default stays
            return;
        }
        in_.PushPath(key);
        Value(value);
        in_.PopPath();
        // Take a Pos of {"x":1,"z":2}: the unknown z leaves matched_ false, and without this line
        // ReadObject would skip another value although Pos had already been read.
        matched_ = true;  // a nested object's members reused the flag
    }

    void Value(std::string& s) { in_.ReadString(s); }
    void Value(bool& b) { in_.ReadBool(b); }
    void Value(float& f) {
        JsonNumber number;
        if (!in_.ReadNumber(number)) return;
        double d = number.isInteger ? static_cast<double>(number.integer) : number.real;
        // Anything below FLT_MAX plus half its last step rounds to FLT_MAX (the
        // shortest text of FLT_MAX reads as a double just above it).
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        // FLT_MAX is 2^128 - 2^104, so its last step is 2^104 and half of that is 2^103. The text
        // 3.4028235e38 lies under this limit and is accepted, while 1e39 is refused.
        constexpr double kRoundsToMax = kFloatMax + 0x1p103;
        if (!(std::fabs(d) < kRoundsToMax)) {
            in_.Fail("expected a number within the float range");
            return;
        }
        f = static_cast<float>(std::clamp(d, -kFloatMax, kFloatMax));
    }
    template <class T>
    requires std::is_integral_v<T> &&(!std::same_as<T, bool>)void Value(T& i) {
        JsonNumber number;
        if (!in_.ReadNumber(number)) return;
        if (!ToInteger(number, i)) in_.Fail("expected " + IntegerRange<T>());
    }
    // Reading through the std::uint8_t overload splits the errors: 300 is reported as outside 0 to
    // 255, 4 as an unknown object state.
    void Value(ObjCode& code) {
        std::uint8_t raw = 0;
        Value(raw);
        // After a failed read raw is still 0, which would pass the test below and be stored as
        // Default.
        if (in_.Failed()) return;
        if (raw > static_cast<std::uint8_t>(ObjCode::Destroyed)) {
            in_.Fail("expected an object state from 0 to 3");
            return;
        }
        code = static_cast<ObjCode>(raw);
    }
    void Value(CitySize& size) {
        std::uint8_t raw = 0;
        Value(raw);
        if (in_.Failed()) return;
        if (!IsCitySize(raw)) {
            in_.Fail("expected a city size (2, 8, 14, 20 or 30)");
            return;
        }
        size = static_cast<CitySize>(raw);
    }
    void Value(Vec2& v) { ReadObject(v); }
    void Value(Vec2i& v) { ReadObject(v); }
    template <class T>
    void Value(std::vector<T>& list) {
        // Clearing drops the constructor's default elements, so the result has the file's length,
        // not the fixed one: PassiveSkills keeps its 24 entries when the key is missing, has 10
        // when the file lists 10, and none for an empty array. Code using a loaded list cannot
        // rely on the SaveGameSizes lengths.
        list.clear();
        if (!in_.BeginArray()) return;
        while (in_.NextElement()) {
            in_.PushIndex(list.size());
            list.emplace_back();
            Value(list.back());
            in_.PopPath();
            if (in_.Failed()) return;
        }
    }
    // std::vector<bool> needs its own overload because its back() returns a proxy object, which
    // cannot bind to the bool& that Value takes.
    void Value(std::vector<bool>& list) {
        list.clear();
        if (!in_.BeginArray()) return;
        while (in_.NextElement()) {
            in_.PushIndex(list.size());
            bool value = false;
            in_.ReadBool(value);
            list.push_back(value);
            in_.PopPath();
            if (in_.Failed()) return;
        }
    }
    template <class T>
    requires requires(RecordReader& r, T& t) { Fields(r, t); }
    void Value(T& record) { ReadObject(record); }

private:
    template <class T>
    void ReadObject(T& record) {
        if (!in_.BeginObject()) return;
        // Each key found walks the whole field list, so key order is free and the work is keys
        // times fields. Should a key occur twice and the text reader allow it, the later value is
        // read over the earlier.
        while (in_.NextMember(currentKey_)) {
            matched_ = false;
            VisitMembers(record);
            if (in_.Failed()) return;
            if (!matched_) in_.SkipValue();  // a key of another version: ignored
            if (in_.Failed()) return;
        }
    }
    template <class T>
    void VisitMembers(T& record) {
        Fields(*this, record);
    }
    void VisitMembers(Vec2& v) {
        (*this)("x", v.x);
        (*this)("y", v.y);
    }
    void VisitMembers(Vec2i& v) {
        (*this)("x", v.x);
        (*this)("y", v.y);
    }

    JsonTextReader& in_;
    // Shared by all nesting levels, not stacked: an inner object overwrites it, so it names the
    // current member only until that member's value has been read.
    std::string currentKey_;
    bool matched_ = false;
};

template <class R>
bool FromText(std::string_view text, R& out, std::string& error) {
    // For SaveGameData this uses the constructor's default of 7500 trees, so a file without
    // TreesPositionToSave yields 7500 default positions, whatever the map's own count.
    R parsed{};
    JsonTextReader in(text);
    RecordReader reader(in);
    reader.Value(parsed);
    if (!in.Failed()) in.ExpectEnd();
    if (in.Failed()) {
        error = in.Error();
        return false;
    }
    // Reached only without errors, which is what leaves the caller's record untouched by a failed
    // parse. On success error is not written, so callers must go by the returned bool.
    out = std::move(parsed);
    return true;
}

}  // namespace

// With 100 ground items, 7500 trees and 1000 world objects, 65536 + 42000 + 420000 + 12000 gives
// an estimate of 539536. Lists not counted here, such as buildings and vehicles, have only the
// fixed 64 KiB to draw on.
std::string SaveGameToJsonText(const SaveGameData& record) {
    // Roughly what each element takes pretty-printed, so the text grows once or twice.
    std::size_t estimate =
        64 * 1024 + record.GroundItemsToSave.size() * 420 + record.TreesPositionToSave.size() * 56 +
        (record.WorldObjectToSaves.size() + record.ExternalLocationObjects.size()) * 12;
    return ToText(record, estimate);
}

std::string AchievementsToJsonText(const SaveAchievementData& record) {
    return ToText(record, 2048);
}

std::string SettingsToJsonText(const SaveSettingsData& record) {
    return ToText(record, 1024);
}

bool ParseSaveGame(std::string_view text, SaveGameData& out, std::string& error) {
    return FromText(text, out, error);
}

bool ParseAchievements(std::string_view text, SaveAchievementData& out, std::string& error) {
    return FromText(text, out, error);
}

bool ParseSettings(std::string_view text, SaveSettingsData& out, std::string& error) {
    return FromText(text, out, error);
}

}  // namespace dw
