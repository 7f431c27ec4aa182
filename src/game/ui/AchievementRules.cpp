/*
 * Ties run counters to lifetime records through one table, and loads and evaluates the
 * achievements that rest on them. RaiseRecords copies a counter over its record when it is higher,
 * and EvaluateAchievements then compares the stored records, not the counters, with the
 * thresholds; a caller that wants the current run to count must raise first. Achievements about
 * the state of a game follow another path: their condition sets a stored flag, and that flag
 * decides from then on. The loader rejects entries that mix the two kinds up, which the evaluation
 * relies on.
 */
#include "game/ui/AchievementRules.h"

#include <fmt/format.h>

#include "engine/content/ContentList.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/Rounding.h"

namespace dw {

namespace {

constexpr const char* kFile = "achievements.json";
constexpr int kKmDecimals = 4;

// One row per record: its stored field, the running counter that raises it
// and its line on the panel. Exactly one of each pair of pointers is set.
struct RecordRow {
    std::string_view name;
    std::string_view format;
    int SaveAchievementData::*storedInt = nullptr;
    float SaveAchievementData::*storedFloat = nullptr;
    int RunStatistics::*runningInt = nullptr;
    float RunStatistics::*runningFloat = nullptr;
};

using S = SaveAchievementData;
using R = RunStatistics;
// The rows must stand in the order of AchievementRecord, since Row indexes by the enum value and
// RecordByName and RaiseRecords turn an index back into one. A new record needs its enum value and
// its row at the same place; a row left out would leave null pointers at the end of the array.
// Each row pairs an int field with an int counter or a float field with a float counter, which is
// why testing the stored pointer is enough elsewhere.
const std::array<RecordRow, kAchievementRecordCount> kRows{{
    {"MaxDaysSurvivedTotal", "Total days survived:{}", &S::MaxDaysSurvivedTotal, nullptr,
     &R::DaysSurvived},
    {"MaxDaysSurvivedNormal", "Days survived (normal):{}", &S::MaxDaysSurvivedNormal, nullptr,
     &R::DaysSurvivedNormal},
    {"MaxDaysSurvivedHard", "Days survived (hard):{}", &S::MaxDaysSurvivedHard, nullptr,
     &R::DaysSurvivedHard},
    {"MaxDaysSurvivedApoc", "Days survived (apocalypse):{}", &S::MaxDaysSurvivedApoc, nullptr,
     &R::DaysSurvivedApoc},
    {"MaxZombiesKilled", "Maximum zombies killed:{}", &S::MaxZombiesKilled, nullptr,
     &R::ZombiesKilled},
    {"MaxZombiesKilledNoWeap", "No weapon:{}", &S::MaxZombiesKilledNoWeap, nullptr,
     &R::ZombiesKilledNoWeap},
    {"MaxZombiesKilledMeleeWeap", "Melee weapon:{}", &S::MaxZombiesKilledMeleeWeap, nullptr,
     &R::ZombiesKilledMeleeWeap},
    {"MaxZombiesKilledRangeWeap", "Range weapon:{}", &S::MaxZombiesKilledRangeWeap, nullptr,
     &R::ZombiesKilledRangeWeap},
    {"MaxZombiesKilledByCar", "By vehicle:{}", &S::MaxZombiesKilledByCar, nullptr,
     &R::ZombiesKilledByCar},
    {"TotalContainersSearched", "Maximum containers searched:{}", &S::TotalContainersSearched,
     nullptr, &R::ContainersSearched},
    {"TotalItemsFound", "Maximum items found:{}", &S::TotalItemsFound, nullptr, &R::ItemsFound},
    {"ObjectsDisassembled", "Disassembled objects:{}", &S::ObjectsDisassembled, nullptr,
     &R::DisassambledObjects},
    {"KmRun", "Km run (best):{}km", nullptr, &S::KmRun, nullptr, &R::KmRun},
    {"KCALConsumed", "Calories consumed:{}KCAL", nullptr, &S::KCALConsumed, nullptr,
     &R::KCALConsumed},
}};

// There is no range check: Count is not a record and must not be passed.
const RecordRow& Row(AchievementRecord record) {
    return kRows[static_cast<std::size_t>(record)];
}

struct FlagRow {
    std::string_view name;
    bool SaveAchievementData::*field;
};
const std::array<FlagRow, 11> kFlags{{
    {"AchievementFindBigMilitaryBackpack", &S::AchievementFindBigMilitaryBackpack},
    {"AchievementFindHeavyArmour", &S::AchievementFindHeavyArmour},
    {"AchievementFindAllMilitaryClothes", &S::AchievementFindAllMilitaryClothes},
    {"AchievementFindNVG", &S::AchievementFindNVG},
    {"AchievementUpgradeAthletics", &S::AchievementUpgradeAthletics},
    {"AchievementUpgradeStrength", &S::AchievementUpgradeStrength},
    {"AchievementUpgradeFortitude", &S::AchievementUpgradeFortitude},
    {"AchievementSurvive2DaysOnNormalDifficulty", &S::AchievementSurvive2DaysOnNormalDifficulty},
    {"AchievementSurvive2DaysOnHardDifficulty", &S::AchievementSurvive2DaysOnHardDifficulty},
    {"AchievementSurvive2DaysOnApocalypticDifficulty",
     &S::AchievementSurvive2DaysOnApocalypticDifficulty},
    {"AchievementUpgradeAllActiveSkills", &S::AchievementUpgradeAllActiveSkills},
}};

// The conditions that are set must all hold; one that is not set is skipped. Within a group any
// one ID is enough, but every group needs one: with owns {{A, B}, {C}}, carrying B and C passes,
// while carrying A and B fails. A definition with no condition at all would pass, so the loader
// refuses a flag without a state.
bool StateHolds(const AchievementDefinition& a, const AchievementFacts& game) {
    if (!a.skill.empty() && game.PassiveSkillValue(a.skill) < a.skillAtLeast) return false;
    if (a.allActiveSkills && !game.AllActiveSkillsResearched()) return false;
    for (const std::vector<std::string>& group : a.owns) {
        bool owned = false;
        for (const std::string& id : group)
            owned = owned || game.OwnedCount(id) > 0;
        if (!owned) return false;
    }
    return true;
}

// Reads one entry into a local definition, reporting problems as it goes instead of stopping at
// the first, so one load can show several mistakes in the same entry.
void LoadAchievement(ContentReader& r, const ItemCatalogue* items, AchievementContent& out) {
    AchievementDefinition a;
    r.ReadText("name", a.name);
    r.ReadText("caption", a.caption);
    r.ReadText("icon", a.icon);
    if (const ContentReader::Json* records = r.Take("records")) {
        if (!records->is_object())
            r.Fail("records", "must map record names to thresholds");
        else
            for (const auto& [name, value] : records->items()) {
                // The type is tested before the value is converted, because get<double>() throws
                // on a value that is not a number. A threshold of 0 is accepted and holds from the
                // start on a record that is 0.
                std::optional<AchievementRecord> record = RecordByName(name);
                if (!record)
                    r.Fail("records", fmt::format("unknown record \"{}\"", name));
                else if (!value.is_number() || value.get<double>() < 0)
                    r.Fail("records", fmt::format("\"{}\" needs a threshold of 0 or more", name));
                else
                    a.records.push_back({*record, value.get<float>()});
            }
    }
    if (r.Has("flag")) {
        r.ReadText("flag", a.flag);
        // AchievementFlag needs a record to point into, so a throwaway one serves to check the
        // name. A misspelt flag is thus reported at load instead of leaving an achievement that
        // can never be earned.
        SaveAchievementData probe;
        if (!a.flag.empty() && !AchievementFlag(probe, a.flag))
            r.Fail("flag", fmt::format("unknown achievement flag \"{}\"", a.flag));
    }
    if (r.Has("skill")) r.ReadText("skill", a.skill);
    r.ReadPresent("skillAtLeast", a.skillAtLeast, 0.0f, 1000.0f);
    r.ReadPresent("allActiveSkills", a.allActiveSkills);
    if (const ContentReader::Json* owns = r.Take("owns")) {
        for (std::size_t i = 0; owns->is_array() && i < owns->size(); ++i) {
            const auto& group = (*owns)[i];
            std::vector<std::string> ids;
            for (const auto& id : group)
                if (id.is_string()) ids.push_back(id.get<std::string>());
            // Comparing the sizes catches entries that are not strings: ["a", 5] yields one ID
            // from two elements and fails. A bare string also yields one ID when iterated, hence
            // the separate array test.
            if (!group.is_array() || ids.empty() || ids.size() != group.size()) {
                r.Fail("owns", i, "must be a non-empty list of item IDs");
                continue;
            }
            for (const std::string& id : ids)
                if (items && !items->FindItem(id))
                    r.Fail("owns", i, fmt::format("no item has the ID \"{}\"", id));
            a.owns.push_back(std::move(ids));
        }
        if (!owns->is_array()) r.Fail("owns", "must be a list of groups of item IDs");
    }
    const bool state = !a.skill.empty() || a.allActiveSkills || !a.owns.empty();
    // Both directions are errors: a skill without a flag could not be remembered, and a flag
    // without a condition would be earned at once. Entries with neither must have records, or the
    // empty threshold list would count as met.
    if (state != a.isState())
        r.Fail("flag",
               "a state achievement (skill, allActiveSkills, owns) needs a flag, and only it");
    if (!state && a.records.empty())
        r.Fail("records", "an achievement needs records or a state to earn it");
    // Compares with the entries kept so far, so an earlier entry that was rejected does not make
    // this name a duplicate.
    for (const AchievementDefinition& other : out.achievements)
        if (other.name == a.name) r.Fail("name", fmt::format("\"{}\" is listed twice", a.name));
    r.Finish();
    // One failure drops the whole entry, so the evaluation sees complete definitions only.
    if (!r.failed()) out.achievements.push_back(std::move(a));
}

}  // namespace

std::string_view RecordName(AchievementRecord record) {
    return Row(record).name;
}

std::optional<AchievementRecord> RecordByName(std::string_view name) {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].name == name) return static_cast<AchievementRecord>(i);
    return std::nullopt;
}

float StoredRecord(const SaveAchievementData& stored, AchievementRecord record) {
    const RecordRow& row = Row(record);
    // Integer records are widened to float so that they share one threshold type; whole numbers up
    // to 16,777,216 convert exactly.
    return row.storedInt ? static_cast<float>(stored.*row.storedInt) : stored.*row.storedFloat;
}

float RunningCounter(const RunStatistics& running, AchievementRecord record) {
    const RecordRow& row = Row(record);
    return row.runningInt ? static_cast<float>(running.*row.runningInt) : running.*row.runningFloat;
}

std::string RecordText(AchievementRecord record, float value) {
    const RecordRow& row = Row(record);
    std::string number;
    // Distance is rounded to four decimals and the other float record takes its shortest form. The
    // rest are whole numbers passed as float, so the cast makes 12.0 read "12".
    if (record == AchievementRecord::KmRun)
        number = FormatRounded(value, kKmDecimals);
    else if (row.storedFloat)
        number = FormatShortest(value);
    else
        number = std::to_string(static_cast<int>(value));
    // The format comes from the table and is not a compile-time constant, so fmt needs the runtime
    // wrapper. The number is already text by now, so a plain {} fits every row.
    return fmt::format(fmt::runtime(row.format), number);
}

std::vector<AchievementRecord> RaiseRecords(SaveAchievementData& stored,
                                            const RunStatistics& running) {
    std::vector<AchievementRecord> raised;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const RecordRow& row = kRows[i];
        bool higher = false;
        // Strictly higher, so a tie is not reported as raised. With 10 stored, a counter of 10
        // changes nothing and 11 stores 11; a new run starting from 0 cannot lower a record.
        if (row.storedInt && running.*row.runningInt > stored.*row.storedInt) {
            stored.*row.storedInt = running.*row.runningInt;
            higher = true;
        } else if (row.storedFloat && running.*row.runningFloat > stored.*row.storedFloat) {
            stored.*row.storedFloat = running.*row.runningFloat;
            higher = true;
        }
        if (higher) raised.push_back(static_cast<AchievementRecord>(i));
    }
    return raised;
}

// The pointer leads into the given record, so writing through it changes that record, and it is
// valid only as long as the record is.
bool* AchievementFlag(SaveAchievementData& stored, std::string_view name) {
    for (const FlagRow& row : kFlags)
        if (row.name == name) return &(stored.*row.field);
    return nullptr;
}

std::vector<bool> EvaluateAchievements(const std::vector<AchievementDefinition>& achievements,
                                       SaveAchievementData& stored, const AchievementFacts* game) {
    std::vector<bool> holds(achievements.size(), false);
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const AchievementDefinition& a = achievements[i];
        if (a.isState()) {
            bool* flag = AchievementFlag(stored, a.flag);
            // The flag is set here and never cleared: dropping the item later, or passing a null
            // game, leaves the achievement made.
            if (game && StateHolds(a, *game) && flag) *flag = true;
            holds[i] = flag && *flag;
            continue;
        }
        bool all = true;
        // Thresholds are inclusive: a stored 100 meets an atLeast of 100.
        for (const AchievementDefinition::Threshold& t : a.records)
            all = all && StoredRecord(stored, t.record) >= t.atLeast;
        holds[i] = all;
    }
    return holds;
}

AchievementContent AchievementContent::Load(const ContentSource& source, const ItemCatalogue* items,
                                            ContentErrors& errors) {
    AchievementContent out;
    ReadContentList(source, kFile, "achievements", errors,
                    [&](ContentReader& entry, std::size_t) { LoadAchievement(entry, items, out); });
    return out;
}

}  // namespace dw
