/*
 * Reads difficulty.json into DifficultyTables and checks ranges, list lengths and references
 * between tables on the way. Load returns a result even when something is wrong, possibly empty or
 * partly filled, so a caller must look at `errors` to tell. The level tables and the other-data
 * sets are read before the presets, because their sizes bound the entries a preset may name.
 */
#include "game/ui/MenuDifficulty.h"

#include <optional>

#include <fmt/format.h>

#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"

namespace dw {

namespace {

constexpr const char* kPath = "difficulty.json";
constexpr std::size_t kPresets = 4;
// Sandbox factors and temperatures are kept to what a world can take.
constexpr float kMinFactor = 0.01f, kMaxFactor = 10.0f;
constexpr float kMinCelsius = -60.0f, kMaxCelsius = 60.0f;

// Values are collected in a local list and replace `out` only when the checks pass, so a rejected
// list leaves the table as it was.
void ReadFactors(ContentReader& r, const char* key, std::vector<float>& out) {
    std::vector<float> values;
    if (!r.ReadPresent(key, values)) return;
    bool ok = !values.empty() || r.Fail(key, "at least one level");
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // rejected too. The loop runs on after a bad value, so one load reports each of them.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!(values[i] >= kMinFactor && values[i] <= kMaxFactor))
            ok = r.Fail(key, i, fmt::format("a factor lies in {}..{}", kMinFactor, kMaxFactor));
    if (ok) out = std::move(values);
}

/// Captions, one per level of `levelsKey`.
void ReadCaptions(ContentReader& r, const char* key, std::size_t levels,
                  std::vector<std::string>& out) {
    // Captions are optional: Load does not list these keys as required.
    if (!r.ReadPresent(key, out)) return;
    // A wrong count is reported but the captions stay in `out`. If the level list itself was
    // rejected, `levels` is 0 and any captions present are reported as well.
    if (out.size() != levels) r.Fail(key, fmt::format("one caption per level ({})", levels));
}

void ReadPreset(ContentReader& r, DifficultyPreset& p, const DifficultyTables& t) {
    r.Require("name");
    r.ReadText("name", p.name);
    // Each row pairs a JSON key with a pointer to its member, so the loop variable is a copy but
    // `*field` still writes into `p`. A further factor needs one more row.
    for (auto [key, field] : {std::pair{"itemsToSpawn", &p.itemsToSpawn},
                              {"monstersSpawnRate", &p.monstersSpawnRate},
                              {"vehiclesSpawnRate", &p.vehiclesSpawnRate},
                              {"skillsGain", &p.skillsGain},
                              {"itemBreakage", &p.itemBreakage}}) {
        r.Require(key);
        r.Read(key, *field, kMinFactor, kMaxFactor);
    }
    // Highest valid entry of each table: five levels allow 0 to 4, and an empty table gives -1.
    const int zombie = static_cast<int>(t.zombieLevels.size()) - 1;
    const int needs = static_cast<int>(t.playerNeedsLevels.size()) - 1;
    const int durability = static_cast<int>(t.playerDurabilityLevels.size()) - 1;
    const int other = static_cast<int>(t.otherData.size()) - 1;
    for (auto [key, field, most] : {std::tuple{"zombieSpeed", &p.zombieSpeed, zombie},
                                    {"zombieStrength", &p.zombieStrength, zombie},
                                    {"zombieAwareness", &p.zombieAwareness, zombie},
                                    {"playerNeeds", &p.playerNeeds, needs},
                                    {"playerDurability", &p.playerDurability, durability},
                                    {"otherData", &p.otherData, other}}) {
        r.Require(key);
        // For an empty table the bound is raised from -1 to 0, which keeps the range from being
        // reversed.
        r.Read(key, *field, 0, most < 0 ? 0 : most);
    }
    r.Require("airDrops");
    r.Read("airDrops", p.airDrops);
    r.Require("powerCutOnStart");
    r.Read("powerCutOnStart", p.powerCutOnStart);
}

}  // namespace

const DifficultyPreset* DifficultyTables::Preset(int number) const {
    // Numbers start at 1, so 2 returns presets[1], and 0 returns null. The pointer refers into the
    // vector and must not be used after `presets` changes or is destroyed.
    if (number < 1 || number > static_cast<int>(presets.size())) return nullptr;
    return &presets[static_cast<std::size_t>(number - 1)];
}

DifficultyTables DifficultyTables::Load(const ContentSource& source, ContentErrors& errors) {
    DifficultyTables t;
    std::optional<ContentFile> file = source.ReadFile(kPath, errors);
    if (!file) return t;
    std::optional<content::Json> doc = content::Parse(*file, errors);
    if (!doc) return t;
    ContentReader root(*doc, errors, source.Shown(kPath));
    if (!root.IsObject()) return t;
    // Checking all keys before reading lets one load report several missing ones; a missing key
    // does not end the load.
    for (const char* key : {"presets", "zombieLevels", "playerNeedsLevels",
                            "playerDurabilityLevels", "otherData", "scenarios"})
        root.Require(key);
    ReadFactors(root, "zombieLevels", t.zombieLevels);
    ReadFactors(root, "playerNeedsLevels", t.playerNeedsLevels);
    ReadFactors(root, "playerDurabilityLevels", t.playerDurabilityLevels);
    ReadCaptions(root, "zombieLevelCaptions", t.zombieLevels.size(), t.zombieLevelCaptions);
    ReadCaptions(root, "playerNeedsCaptions", t.playerNeedsLevels.size(), t.playerNeedsCaptions);
    ReadCaptions(root, "playerDurabilityCaptions", t.playerDurabilityLevels.size(),
                 t.playerDurabilityCaptions);
    root.ForEach("otherData", [&](ContentReader& r, std::size_t) {
        // The entry is added before its fields are read, so one with bad fields keeps its place
        // and later entries keep their indexes.
        OtherDataSet& set = t.otherData.emplace_back();
        r.ReadText("caption", set.caption);
        for (auto [key, field] : {std::pair{"vehicleDurability", &set.vehicleDurability},
                                  {"vehicleSpawnDurability", &set.vehicleSpawnDurability},
                                  {"vehicleFuel", &set.vehicleFuel},
                                  {"vehicleFuelConsumption", &set.vehicleFuelConsumption},
                                  {"doorLocked", &set.doorLocked}}) {
            r.Require(key);
            r.Read(key, *field, kMinFactor, kMaxFactor);
        }
    });
    // The presets name entries of the tables above, so they come after them.
    root.ForEach("presets", [&](ContentReader& r, std::size_t) {
        // Position decides a preset's number, which is why a faulty preset is still appended.
        ReadPreset(r, t.presets.emplace_back(), t);
    });
    // The Has test avoids a second report for a missing key, which Require has already covered.
    if (t.presets.size() != kPresets && root.Has("presets"))
        root.Fail("presets", "four presets: easy, normal, hard, apocalyptic");
    root.ForEach("scenarios", [&](ContentReader& r, std::size_t) {
        ScenarioSetting& s = t.scenarios.emplace_back();
        // None of the scenario's keys is required, unlike the factors of presets and other-data
        // sets.
        r.ReadText("name", s.name);
        r.ReadText("note", s.note);
        r.Read("minTemperature", s.minTemperature, kMinCelsius, kMaxCelsius);
        r.Read("maxTemperature", s.maxTemperature, kMinCelsius, kMaxCelsius);
        // Equal limits are allowed: 20 and 20 pass, 25 and 20 are reported.
        if (s.minTemperature > s.maxTemperature)
            r.Fail("minTemperature", "the minimum must not exceed the maximum");
        r.Read("hungerWhileMoving", s.hungerWhileMoving, kMinFactor, kMaxFactor);
        r.Read("thirstWhileMoving", s.thirstWhileMoving, kMinFactor, kMaxFactor);
    });
    if (t.scenarios.empty() && root.Has("scenarios"))
        root.Fail("scenarios", "at least the default scenario");
    // The length is not checked here; Menu::SetDifficulty compares it before indexing.
    root.Read("difficultyNotes", t.difficultyNotes);
    return t;
}

}  // namespace dw
