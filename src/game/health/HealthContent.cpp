/*
 * Turns the two health files into one HealthContent: the body file gives the parts, their
 * neighbours and the hit table, the effects file gives the effects, the injury IDs, the colours
 * and the texts. Parts, marks, hit-table rows, treatments and effects are checked one at a time,
 * and one with a problem is reported and left out instead of being stored half-read. Names are
 * resolved only once the list they refer to is complete, so neighbours and hit-table rows follow
 * the parts, and injuries follow the effects. The result holds pointers into the item catalogue,
 * which therefore has to outlive it.
 */
#include "game/health/HealthContent.h"

#include <optional>

#include <fmt/format.h>

#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentSource.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/SlotLayout.h"

namespace dw {

namespace {

using content::Json;

/// A text that keeps its default when absent; "{0}" must stay where the
/// screens put the number.
void ReadOptionalText(ContentReader& r, const char* key, std::string& out, bool withNumber) {
    if (!r.Has(key)) return;
    std::string value = out;
    if (!r.ReadText(key, value)) return;
    // The check runs before `out` is touched, so a rejected text leaves the default in place:
    // "Weight: Kg" is reported and "Weight:{0}Kg" stays.
    if (withNumber && value.find("{0}") == std::string::npos) {
        r.Fail(key, "must contain {0} where the number goes");
        return;
    }
    out = std::move(value);
}

/// Resolves names to part indices once every part is known.
struct PendingNames {
    // Index the part gets in bodyParts, which is where its neighbours are written once found.
    std::size_t part;
    std::vector<std::string> names;
};

void ReadFigure(ContentReader& part, BodyPartDefinition& def) {
    if (!part.Require("figure")) return;
    ContentReader figure(part, "figure", *part.Take("figure"));
    if (!figure.IsObject()) return;
    figure.ReadText("shape", def.shape);
    if (figure.Require("at")) figure.Read("at", def.at);
    // The sign is tested only when a size was really read. Zero is refused too, since a sprite
    // with a side of 0 has no area.
    if (figure.Require("size") && figure.Read("size", def.size) &&
        (def.size.x <= 0 || def.size.y <= 0))
        figure.Fail("size", "must be positive");
}

void ReadWounds(ContentReader& part, BodyPartDefinition& def) {
    part.ForEach("wounds", [&](ContentReader& mark, std::size_t) {
        WoundMarkDefinition wound;
        std::string type;
        if (mark.ReadText("type", type)) {
            if (auto parsed = ParseWoundMark(type))
                wound.type = *parsed;
            else
                mark.Fail("type", fmt::format("unknown wound mark \"{}\" (bruise, light, "
                                              "medium, heavy or deadly)",
                                              type));
        }
        if (mark.Require("at")) mark.Read("at", wound.at);
        mark.Finish();
        // A mark that failed is not stored, so it does not count towards the grades needed below
        // either.
        if (!mark.failed()) def.wounds.push_back(wound);
    });
    // Hits grade into light, medium and heavy injuries: each needs a mark.
    for (WoundType needed :
         {WoundType::Outside_Light, WoundType::Outside_Medium, WoundType::Outside_Heavy}) {
        // A part with only light and heavy marks gets one error, for medium; missing bruise or
        // deadly marks are accepted here. The enum value serves as the index into kWoundMarkNames,
        // so the two have to keep the same order.
        bool found = false;
        for (const WoundMarkDefinition& w : def.wounds)
            found = found || w.type == needed;
        if (!found)
            part.Fail("wounds", fmt::format("needs at least one \"{}\" mark",
                                            kWoundMarkNames[static_cast<std::size_t>(needed)]));
    }
}

void LoadBody(ContentReader& root, const SlotLayout& slots, HealthContent& out) {
    if (root.Has("figureSize") && root.Read("figureSize", out.figureSize) &&
        (out.figureSize.x <= 0 || out.figureSize.y <= 0))
        root.Fail("figureSize", "must be positive");
    root.Read("woundMarkSize", out.woundMarkSize, 1.0f, 256.0f);
    // A part may name a neighbour that comes later in the file, so the names wait here until every
    // part has its index.
    std::vector<PendingNames> neighbours;
    if (root.Require("bodyParts"))
        root.ForEach("bodyParts", [&](ContentReader& part, std::size_t) {
            BodyPartDefinition def;
            // FindPart sees just the parts accepted so far, so of two valid parts with the same
            // name the second is reported and dropped.
            if (part.ReadText("name", def.name) && out.FindPart(def.name) >= 0)
                part.Fail("name", fmt::format("\"{}\" is listed twice", def.name));
            part.ReadText("label", def.label);
            if (part.Require("MaxBodyPartHp"))
                part.Read("MaxBodyPartHp", def.MaxBodyPartHp, 1.0f, 10000.0f);
            if (part.Require("MultiplierToColorChannel"))
                part.Read("MultiplierToColorChannel", def.MultiplierToColorChannel, 0.0f, 255.0f);
            part.Read("HitChance", def.HitChance, 0.0f, 100.0f);
            // The current size is the index this part will have if it is accepted, as def is
            // appended at the end of this callback.
            PendingNames near{out.bodyParts.size(), {}};
            part.Read("NearBodyParts", near.names);
            part.Read("attachedEquippableSlot", def.attachedEquippableSlot);
            // Garment slots are matched by exact name. Each unknown one is reported with its
            // position in the list, so one pass shows them all.
            for (std::size_t i = 0; i < def.attachedEquippableSlot.size(); ++i) {
                bool known = false;
                for (const EquipmentSlotLayout& slot : slots.equipmentSlots)
                    known = known || slot.name == def.attachedEquippableSlot[i];
                if (!known)
                    part.Fail("attachedEquippableSlot", i,
                              fmt::format("no equipment slot is named \"{}\"",
                                          def.attachedEquippableSlot[i]));
            }
            ReadFigure(part, def);
            ReadWounds(part, def);
            // A problem noted before or during Finish drops the part. Its pending names are then
            // dropped with it: queued without their part, they would give their neighbours to the
            // part that takes this index next.
            const bool failed = part.failed();
            part.Finish();
            if (failed || part.failed()) return;
            neighbours.push_back(std::move(near));
            out.bodyParts.push_back(std::move(def));
        });
    for (PendingNames& near : neighbours) {
        BodyPartDefinition& def = out.bodyParts[near.part];
        for (const std::string& name : near.names) {
            const int index = out.FindPart(name);
            // A part that names itself is refused, because neighbours take a part's overflow and
            // it would be handed back to the same part. A neighbour that was itself dropped above
            // also ends up here, as its name is no longer found.
            if (index < 0 || index == static_cast<int>(near.part))
                root.Fail("bodyParts",
                          fmt::format("{}: \"{}\" is no other body part", def.name, name));
            else
                def.NearBodyParts.push_back(index);
        }
    }
    if (!root.Require("hitTable")) return;
    root.ForEach("hitTable", [&](ContentReader& entry, std::size_t) {
        std::string name;
        int entries = 0;
        entry.ReadText("part", name);
        if (entry.Require("entries"))
            entry.Read("entries", entries, 1, HealthContent::kHitTableEntries);
        const int index = out.FindPart(name);
        // An empty name is not reported as unknown here; only a name that was given but matches no
        // part is.
        if (!name.empty() && index < 0)
            entry.Fail("part", fmt::format("no body part is named \"{}\"", name));
        entry.Finish();
        if (entry.failed()) return;
        // The chance is stored by repetition: a row with 15 entries adds the part's index 15
        // times, so an even draw over the 100 entries hits it 15 times in 100.
        for (int i = 0; i < entries; ++i)
            out.BodyPartAttackChance.push_back(index);
    });
    // The entries of all rows must add up to 100 exactly, for example 60, 30 and 10. A rejected
    // row adds nothing and would make the sum come out short, so the total is judged only while
    // root has not failed.
    if (!root.failed() && out.BodyPartAttackChance.size() !=
                              static_cast<std::size_t>(HealthContent::kHitTableEntries))
        root.Fail("hitTable",
                  fmt::format("has {} entries; it needs exactly {}",
                              out.BodyPartAttackChance.size(), HealthContent::kHitTableEntries));
}

void ReadTreatments(ContentReader& effect, const ItemCatalogue& items, HealthEffect& out) {
    const Json* options = effect.Array("ItemsToTreat");
    // When no array comes back the effect has no treatments and ItemsToTreat stays empty.
    if (!options) return;
    for (std::size_t o = 0; o < options->size(); ++o) {
        const Json& option = (*options)[o];
        // An empty option is refused because its list of needed items would be met by any
        // inventory.
        if (!option.is_array() || option.empty()) {
            effect.Fail("ItemsToTreat", o, "must be a list of the items needed together");
            continue;
        }
        ItemsToHealMultVariants variant;
        for (std::size_t i = 0; i < option.size(); ++i) {
            ContentReader need(effect, "ItemsToTreat", o, option[i]);
            if (!need.IsObject()) continue;
            ItemsToHealOneVariant one;
            std::string id;
            if (need.ReadText("item", id)) {
                // This keeps a pointer to the catalogue's item, not a copy.
                one.item = items.FindItem(id);
                if (!one.item) need.Fail("item", fmt::format("no item has the ID \"{}\"", id));
            }
            // The upper limit is the largest value the byte-sized Amount can hold.
            need.Read("Amount", one.Amount, 1, 255);
            need.Read("DecreaseDurabilityOnUsing", one.DecreaseDurabilityOnUsing, 0.0f, 100.0f);
            need.Finish();
            if (!need.failed()) variant.Variant.push_back(one);
        }
        // The option is kept only if every item in it was read. With one of three items bad, the
        // sizes are 2 and 3 and the option is dropped; keeping it would offer the treatment for
        // fewer items than authored.
        if (variant.Variant.size() == option.size()) out.ItemsToTreat.push_back(std::move(variant));
    }
}

void LoadEffects(ContentReader& root, const ItemCatalogue& items, HealthContent& out) {
    if (!root.Require("effects")) return;
    root.ForEach("effects", [&](ContentReader& r, std::size_t) {
        HealthEffect effect;
        if (r.ReadText("ID", effect.ID) && out.FindEffect(effect.ID))
            r.Fail("ID", fmt::format("\"{}\" is listed twice", effect.ID));
        r.ReadText("Name", effect.Name);
        r.Read("Description", effect.Description);
        r.Read("IsUsingWoundSprite", effect.IsUsingWoundSprite);
        r.ReadEnum("woundType", effect.woundType, ParseWoundType);
        r.Read("HoursToRecover", effect.HoursToRecover, 1, 255);
        r.Read("timeRange", effect.timeRange);
        r.Read("UseBleeding", effect.UseBleeding);
        r.Read("BleedingDamageMod", effect.BleedingDamageMod, 0.0f, 100.0f);
        r.Read("Icon", effect.Icon);
        // An effect shows either its wound mark's sprite or its own icon, so one of the two has to
        // exist. The test is skipped after an earlier problem, as the effect is dropped in that
        // case anyway.
        if (!effect.IsUsingWoundSprite && effect.Icon.empty() && !r.failed())
            r.Fail("Icon", "an effect that does not show its wound mark needs an icon");
        ReadTreatments(r, items, effect);
        const bool failed = r.failed();
        r.Finish();
        if (!failed && !r.failed()) out.AllHealthEffects.push_back(std::move(effect));
    });

    // The injuries come after the effects because each ID is checked against the finished
    // catalogue. An ID that names a rejected effect is therefore reported as well.
    if (!root.Require("injuries")) return;
    ContentReader injuries(root, "injuries", *root.Take("injuries"));
    if (!injuries.IsObject()) return;
    // Each key is paired with the address of the string it fills, so one loop body reads and
    // checks all five grades.
    for (auto [key, id] :
         {std::pair{"BluntInjury", &out.BluntInjury}, std::pair{"LightInjury", &out.LightInjury},
          std::pair{"MediumInjury", &out.MediumInjury}, std::pair{"HeavyInjury", &out.HeavyInjury},
          std::pair{"DeadlyInjury", &out.DeadlyInjury}}) {
        if (!injuries.ReadText(key, *id)) continue;
        if (!out.FindEffect(*id))
            injuries.Fail(key, fmt::format("no effect has the ID \"{}\"", *id));
    }
}

void LoadPanelTexts(ContentReader& root, HealthContent& out) {
    // Colours and texts are optional: whatever is absent keeps the default from HealthContent or
    // HealthTexts.
    if (const Json* colors = root.Take("treatColors")) {
        ContentReader r(root, "treatColors", *colors);
        if (r.IsObject()) {
            r.Read("CanTreat", out.CanTreat);
            r.Read("CanNotTreat", out.CanNotTreat);
        }
    }
    const Json* texts = root.Take("texts");
    if (!texts) return;
    ContentReader r(root, "texts", *texts);
    if (!r.IsObject()) return;
    HealthTexts& t = out.texts;
    ReadOptionalText(r, "title", t.title, false);
    ReadOptionalText(r, "effects", t.effects, false);
    ReadOptionalText(r, "noEffects", t.noEffects, false);
    // This text and the weight are the two that carry a number, so they alone must contain "{0}".
    ReadOptionalText(r, "hoursToRecover", t.hoursToRecover, true);
    ReadOptionalText(r, "weight", t.weight, true);
    ReadOptionalText(r, "treat", t.treat, false);
    ReadOptionalText(r, "healingTitle", t.healingTitle, false);
    ReadOptionalText(r, "noTreatment", t.noTreatment, false);
}

}  // namespace

int HealthContent::FindPart(std::string_view name) const {
    for (std::size_t i = 0; i < bodyParts.size(); ++i)
        if (bodyParts[i].name == name) return static_cast<int>(i);
    return -1;
}

const HealthEffect* HealthContent::FindEffect(std::string_view id) const {
    // The result points into AllHealthEffects, so it stays good only while that vector is neither
    // changed nor destroyed.
    for (const HealthEffect& effect : AllHealthEffects)
        if (effect.ID == id) return &effect;
    return nullptr;
}

HealthContent HealthContent::Load(const ContentSource& source, const ItemCatalogue& items,
                                  const SlotLayout& slots, ContentErrors& errors) {
    // The two files are read independently. If the body file cannot be read or parsed, the effects
    // are still loaded, the defaults stand in for the rest, and the problems of both files are
    // gathered in one run.
    HealthContent out;
    if (std::optional<ContentFile> file = source.ReadFile(kBodyFile, errors))
        if (std::optional<Json> doc = content::Parse(*file, errors)) {
            ContentReader root(*doc, errors, file->name);
            if (root.IsObject()) LoadBody(root, slots, out);
            root.Finish();
        }
    if (std::optional<ContentFile> file = source.ReadFile(kEffectsFile, errors))
        if (std::optional<Json> doc = content::Parse(*file, errors)) {
            ContentReader root(*doc, errors, file->name);
            if (root.IsObject()) {
                LoadEffects(root, items, out);
                LoadPanelTexts(root, out);
            }
            root.Finish();
        }
    return out;
}

}  // namespace dw
