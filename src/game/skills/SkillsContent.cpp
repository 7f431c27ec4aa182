/*
 * Turns the JSON of the skills screen into a SkillsContent value. Load reads the file and hands it
 * to Parse, which walks the root object with a ContentReader: captions first, then the texts, then
 * the perks. Problems are recorded in the ContentErrors passed in while reading goes on, so one
 * run can report several. The perk list serves as its own lookup table as it grows, so an entry is
 * checked against those accepted before it.
 */
#include "game/skills/SkillsContent.h"

#include <optional>

#include <fmt/format.h>

#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "game/skills/PerkOperations.h"

namespace dw {

namespace {

using content::Json;

void LoadPassiveLabels(ContentReader& root, SkillsContent& out) {
    if (!root.Require("passiveSkills")) return;
    const Json* labels = root.Take("passiveSkills");
    ContentReader r(root, "passiveSkills", *labels);
    if (!r.IsObject()) return;
    for (std::size_t i = 0; i < kPassiveSkillNames.size(); ++i) {
        const std::string key(kPassiveSkillNames[i]);
        r.ReadText(key.c_str(), out.passiveLabels[i]);
    }
}

// A text whose key is absent keeps its default from SkillsTexts, unlike the passive captions,
// which are read without asking Has first.
void LoadTexts(ContentReader& root, SkillsContent& out) {
    const Json* texts = root.Take("texts");
    if (!texts) return;
    ContentReader r(root, "texts", *texts);
    if (!r.IsObject()) return;
    SkillsTexts& t = out.texts;
    for (auto [key, text] :
         {std::pair{"title", &t.title}, std::pair{"passiveSkills", &t.passiveSkills},
          std::pair{"perks", &t.perks}, std::pair{"noSkillPoints", &t.noSkillPoints},
          std::pair{"apply", &t.apply}})
        if (r.Has(key)) r.ReadText(key, *text);
    // Read into a copy first: the screen cuts t.level at "{0}", so a text without that mark must
    // not replace the default.
    std::string level = t.level;
    if (r.Has("level") && r.ReadText("level", level)) {
        if (level.find("{0}") == std::string::npos)
            r.Fail("level", "must contain {0} where the level goes");
        else
            t.level = std::move(level);
    }
}

/// Index of the perk whose operation is `name` among those read so far, or -1.
int FindPerk(const std::vector<PerkDefinition>& perks, std::string_view name) {
    for (std::size_t i = 0; i < perks.size(); ++i)
        if (perks[i].operation == name) return static_cast<int>(i);
    return -1;
}

// Appends the entry only if nothing failed, so a prerequisite index is a position among the
// accepted perks: requiring the second accepted one stores 1. A rejected entry can't be found
// later, so entries that require it fail too.
void LoadPerk(ContentReader& r, std::vector<PerkDefinition>& perks) {
    PerkDefinition perk;
    if (r.ReadText("operation", perk.operation)) {
        if (!IsPerkOperation(perk.operation))
            r.Fail("operation", fmt::format("unknown perk operation \"{}\"", perk.operation));
        else if (FindPerk(perks, perk.operation) >= 0)
            r.Fail("operation", fmt::format("\"{}\" is listed twice", perk.operation));
    }
    r.ReadText("name", perk.name);
    r.ReadText("description", perk.description);
    r.ReadText("icon", perk.icon);
    r.ReadText("group", perk.group);
    std::vector<std::string> needed;
    r.Read("requires", needed);
    for (std::size_t i = 0; i < needed.size(); ++i) {
        // Listing prerequisites first keeps the chains free of loops.
        int index = FindPerk(perks, needed[i]);
        if (index < 0)
            r.Fail("requires", i,
                   fmt::format("\"{}\" is not a perk listed before this one", needed[i]));
        else
            perk.prerequisites.push_back(index);
    }
    r.Finish();
    if (!r.failed()) perks.push_back(std::move(perk));
}

}  // namespace

// If the text can't be parsed or its root is no object, the result has empty captions, no perks
// and the default texts.
SkillsContent SkillsContent::Parse(const ContentFile& file, ContentErrors& errors) {
    SkillsContent out;
    std::optional<Json> doc = content::Parse(file, errors);
    if (!doc) return out;
    ContentReader root(*doc, errors, file.name);
    if (!root.IsObject()) return out;
    LoadPassiveLabels(root, out);
    LoadTexts(root, out);
    if (root.Require("perks")) {
        // Counts the entries visited, while out.perks grows only by accepted ones: 5 visited and 4
        // kept means one was rejected.
        std::size_t entries = 0;
        root.ForEach("perks", [&](ContentReader& perk, std::size_t) {
            ++entries;
            LoadPerk(perk, out.perks);
        });
        // Only a complete list is checked for gaps: a broken entry is already reported.
        if (entries == out.perks.size())
            for (std::string_view name : kPerkOperationNames)
                if (FindPerk(out.perks, name) < 0)
                    root.Fail("perks", fmt::format("the perk \"{}\" is missing", name));
    }
    root.Finish();
    return out;
}

SkillsContent SkillsContent::Load(const ContentSource& source, ContentErrors& errors) {
    std::optional<ContentFile> file = source.ReadFile(kFile, errors);
    if (!file) return {};
    return Parse(*file, errors);
}

}  // namespace dw
