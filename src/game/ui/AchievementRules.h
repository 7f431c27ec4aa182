#pragma once
// The rules of the lifetime records and the achievements, apart from any
// screen: which running counter raises which stored record (and the text it
// then shows), and which achievements the stored records and the running game
// earn. The achievements themselves (captions, icons, thresholds, the items
// to own) are data: data/achievements.json.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "game/core/RunStatistics.h"
#include "game/persistence/SaveRecords.h"

namespace dw {

class ContentSource;

class ItemCatalogue;

/// The lifetime records, in the order the panel lists (and updates) them.
enum class AchievementRecord {
    MaxDaysSurvivedTotal,
    MaxDaysSurvivedNormal,
    MaxDaysSurvivedHard,
    MaxDaysSurvivedApoc,
    MaxZombiesKilled,
    MaxZombiesKilledNoWeap,
    MaxZombiesKilledMeleeWeap,
    MaxZombiesKilledRangeWeap,
    MaxZombiesKilledByCar,
    TotalContainersSearched,
    TotalItemsFound,
    ObjectsDisassembled,
    KmRun,
    KCALConsumed,
    Count
};
inline constexpr std::size_t kAchievementRecordCount =
    static_cast<std::size_t>(AchievementRecord::Count);

/// The record's field name in the achievements file ("MaxZombiesKilled").
std::string_view RecordName(AchievementRecord record);
std::optional<AchievementRecord> RecordByName(std::string_view name);
float StoredRecord(const SaveAchievementData& stored, AchievementRecord record);
float RunningCounter(const RunStatistics& running, AchievementRecord record);
/// The panel's line for a record holding `value` ("Maximum zombies killed:12",
/// "Km run (best):1.2346km").
std::string RecordText(AchievementRecord record, float value);

/// Every record the running game beats is stored; returns those, in panel order.
/// A record equal to its counter is left alone.
std::vector<AchievementRecord> RaiseRecords(SaveAchievementData& stored,
                                            const RunStatistics& running);

/// The stored flag of a state achievement ("AchievementFindNVG"), or null.
bool* AchievementFlag(SaveAchievementData& stored, std::string_view name);

/// One achievement tile and what earns it: either thresholds on stored
/// records (all must hold), or a state of the running game remembered in a
/// stored flag.
struct AchievementDefinition {
    std::string name;
    std::string caption;
    std::string icon;
    struct Threshold {
        AchievementRecord record;
        float atLeast;
    };
    std::vector<Threshold> records;

    /// State achievements: the stored flag and the condition.
    std::string flag;
    /// A passive skill's name ("Athletics") and the value it must reach.
    std::string skill;
    float skillAtLeast = 0.0f;
    bool allActiveSkills = false;
    /// Item IDs to own: every group must be owned through one of its IDs.
    std::vector<std::vector<std::string>> owns;

    bool isState() const { return !flag.empty(); }
};

struct AchievementContent {
    std::vector<AchievementDefinition> achievements;

    /// data/achievements.json; item IDs are checked against `items` when given.
    static AchievementContent Load(const ContentSource& source, const ItemCatalogue* items,
                                   ContentErrors& errors);
};

/// What the state achievements read of a running game.
class AchievementFacts {
public:
    virtual ~AchievementFacts() = default;
    /// A passive skill's value; 0 for a skill it does not know.
    virtual float PassiveSkillValue(std::string_view skill) const = 0;
    virtual bool AllActiveSkillsResearched() const = 0;
    /// Units of the item carried, worn ones included.
    virtual int OwnedCount(std::string_view itemId) const = 0;
};

/// Whether each achievement (in content order) holds now. Record achievements
/// hold on the stored records; with a running game (`game` not null) a state
/// achievement holds when its condition does, and its flag is then stored.
/// A flag stored earlier holds as well, in the menu and in a game alike: the
/// achievements are for life.
std::vector<bool> EvaluateAchievements(const std::vector<AchievementDefinition>& achievements,
                                       SaveAchievementData& stored, const AchievementFacts* game);

}  // namespace dw
