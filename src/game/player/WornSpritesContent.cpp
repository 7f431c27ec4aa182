/*
 * Reads and checks the worn-sprites file, turning it into renderers, objects and per-slot records
 * that refer to them by name. Renderers and objects are read first and their accepted names
 * collected; the slots follow, because their records are checked against those names, the item
 * catalogue and the slot layout. An entry with an error is recorded and left out while reading
 * goes on, so one pass can report many problems. What comes back holds only entries that passed,
 * and is empty when the file cannot be read or parsed.
 */
#include "game/player/WornSpritesContent.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentSource.h"
#include "engine/render/SpriteAtlas.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/SlotLayout.h"

namespace dw {

namespace {

// The highest result is 10 + 89 = 99.
constexpr int kMostOrder = 89;  // added to the body's order (10): overlays stay below 100
constexpr float kMostOffset = 10.0f;
constexpr float kMostRadius = 20.0f;
constexpr float kMostIntensity = 8.0f;

bool KnownLayer(const std::string& layer) {
    return std::any_of(std::begin(kClothesLayers), std::end(kClothesLayers),
                       [&](const char* name) { return layer == name; });
}

/// The fields renderers and objects share: a unique name, a clothes layer, an order.
/// False (recorded) when the name is missing or taken; the other fields are read anyway.
bool ReadPlaced(ContentReader& r, std::set<std::string>& names, std::string& name,
                std::string& layer, int& order) {
    // Each step runs only while the ones before it succeeded, so a bad name gives one error and an
    // empty name never enters the set.
    bool ok = r.Require("name") && r.Read("name", name);
    if (ok && name.empty()) ok = r.Fail("name", "must not be empty");
    // The name is claimed even if the entry fails later on, so a second entry using it is still
    // reported as a duplicate.
    if (ok && !names.insert(name).second) ok = r.Fail("name", "\"" + name + "\" is named twice");
    r.Require("layer");
    // Has() keeps a missing layer from being reported a second time as an unknown one.
    if (r.Read("layer", layer) && r.Has("layer") && !KnownLayer(layer))
        r.Fail("layer", "unknown clothes layer \"" + layer + "\"");
    r.Read("order", order, 1, kMostOrder);
    return ok;
}

void CheckSprite(ContentReader& r, std::string_view key, const std::string& sprite,
                 const WornSpriteNames& sprites) {
    // An empty name means no sprite was given, and an empty `exists` means that names cannot be
    // checked in this run.
    if (!sprite.empty() && sprites.exists && !sprites.exists(sprite))
        r.Fail(key, "unknown sprite \"" + sprite + "\"");
}

std::optional<WornRendererLook> ReadRenderer(ContentReader& r, std::set<std::string>& names,
                                             const WornSpriteNames& sprites) {
    WornRendererLook look;
    // The result can be ignored: a bad name is recorded in the reader, and failed() below rejects
    // the entry.
    ReadPlaced(r, names, look.name, look.layer, look.order);
    r.Read("sprite", look.sprite);
    r.Read("frames", look.frames);
    // The two are equal when both are empty or both are given, so this demands exactly one of
    // them.
    if (look.sprite.empty() == look.frames.empty())
        r.Fail({}, "needs one of \"sprite\" or \"frames\"");
    CheckSprite(r, "sprite", look.sprite, sprites);
    // The prefix must fit every walk frame: with "coat_" and a frame "walk_0", a sprite
    // "coat_walk_0" has to exist. The loop stops at the first one missing, so a wrong prefix gives
    // one error and not one per frame.
    if (!look.frames.empty())
        for (const std::string& frame : sprites.walkFrames)
            if (sprites.exists && !sprites.exists(look.frames + frame)) {
                r.Fail("frames", "unknown sprite \"" + look.frames + frame + "\"");
                break;
            }
    // Finish comes before failed(), so that anything it records also rejects the entry.
    r.Finish();
    if (r.failed()) return std::nullopt;
    return look;
}

std::optional<WornObjectLook> ReadObject(ContentReader& r, std::set<std::string>& names,
                                         const WornSpriteNames& sprites) {
    WornObjectLook look;
    ReadPlaced(r, names, look.name, look.layer, look.order);
    r.Read("offset", look.offset);
    // The limit holds per axis and includes its end: (10, -10) passes, (10.5, 0) does not.
    if (std::abs(look.offset.x) > kMostOffset || std::abs(look.offset.y) > kMostOffset)
        r.Fail("offset", "must be within " + std::to_string(kMostOffset) + " units");
    r.Read("sprite", look.sprite);
    CheckSprite(r, "sprite", look.sprite, sprites);
    r.Read("color", look.color);
    // An object may carry several lights; fields that are left out keep the defaults of
    // WornLightSpot.
    r.ForEach("lights", [&](ContentReader& l, std::size_t) {
        WornLightSpot spot;
        l.Read("at", spot.at);
        l.Require("radius");
        l.Read("radius", spot.radius, 0.01f, kMostRadius);
        l.Read("intensity", spot.intensity, 0.0f, kMostIntensity);
        look.lights.push_back(spot);
    });
    // A sprite, lights or both will do, but an object with neither would be invisible even when
    // active.
    if (look.sprite.empty() && look.lights.empty())
        r.Fail({}, "shows nothing: give a \"sprite\" or \"lights\"");
    r.Finish();
    if (r.failed()) return std::nullopt;
    return look;
}

// The names of accepted entries only, kept apart by kind so that a record cannot use an object
// where a renderer belongs.
struct Names {
    std::set<std::string> renderers, objects;
};

void CheckNames(ContentReader& r, std::string_view key, const std::vector<std::string>& list,
                const std::set<std::string>& known, const char* what) {
    // Goes through the whole list and reports each unknown name with its position.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!known.contains(list[i]))
            r.Fail(key, i, std::string("no ") + what + " named \"" + list[i] + "\"");
}

void CheckName(ContentReader& r, std::string_view key, const std::string& name,
               const std::set<std::string>& known, const char* what) {
    // Empty means the optional field was not given, which is no error.
    if (!name.empty() && !known.contains(name))
        r.Fail(key, std::string("no ") + what + " named \"" + name + "\"");
}

std::optional<WornRecordEntry> ReadRecord(ContentReader& r, const EquipmentSlotLayout& slot,
                                          const ItemCatalogue& items, const Names& names) {
    WornRecordEntry look;
    r.Require("item");
    r.Read("item", look.ItemToEquip);
    r.Read("on", look.spriteToOn);
    r.Read("off", look.spriteToOff);
    r.Read("arms", look.DefaultArms);
    r.Read("armsWithWeapon", look.ArmsWithWeapon);
    r.Read("light", look.LightObject);
    r.Read("enable", look.ObjectsToEnable);
    r.Finish();
    // Skipped when the item is missing, as Require has already dealt with that.
    if (r.Has("item")) {
        const Item* item = items.FindItem(look.ItemToEquip);
        const auto* worn = As<EquippableItem>(item);
        if (!item)
            r.Fail("item", "no item with ID \"" + look.ItemToEquip + "\"");
        else if (!worn || worn->EquipmentType != slot.EquipmentType)
            r.Fail("item", "\"" + item->Name + "\" is never worn in the " + slot.name + " slot");
        else if (!look.LightObject.empty() && !As<PowerConsumableItem>(item))
            r.Fail("light", "\"" + item->Name + "\" is no device that can be switched on");
    }
    // A renderer that was rejected earlier is unknown here, so one bad renderer can also bring
    // down the records that use it.
    CheckNames(r, "on", look.spriteToOn, names.renderers, "renderer");
    CheckNames(r, "off", look.spriteToOff, names.renderers, "renderer");
    CheckName(r, "arms", look.DefaultArms, names.renderers, "renderer");
    CheckName(r, "armsWithWeapon", look.ArmsWithWeapon, names.renderers, "renderer");
    CheckName(r, "light", look.LightObject, names.objects, "object");
    CheckNames(r, "enable", look.ObjectsToEnable, names.objects, "object");
    // Arms switch only in pairs, and what a lamp enables comes on only with its light.
    if (!look.DefaultArms.empty() && look.ArmsWithWeapon.empty())
        r.Fail("arms", "needs \"armsWithWeapon\" too");
    // RefreshLamps passes over records without a light, so these objects would stay off for good.
    if (!look.ObjectsToEnable.empty() && look.LightObject.empty())
        r.Fail("enable", "needs a \"light\" to come on with");
    if (r.failed()) return std::nullopt;
    return look;
}

// The file names its slots, while the result stores their positions in the layout. A slot with an
// unknown name is recorded and skipped, and the others are still read.
void ReadSlots(ContentReader& top, const ItemCatalogue& items, const SlotLayout& layout,
               const Names& names, WornSpritesContent& out) {
    const content::Json* slots = top.Take("slots");
    if (!slots) return;
    ContentReader all(top, "slots", *slots);
    if (!all.IsObject()) return;
    for (const auto& [slotName, list] : slots->items()) {
        const auto found =
            std::find_if(layout.equipmentSlots.begin(), layout.equipmentSlots.end(),
                         [&](const EquipmentSlotLayout& s) { return s.name == slotName; });
        const content::Json* records = all.Array(slotName);
        if (found == layout.equipmentSlots.end()) {
            all.Fail(slotName, "no equipment slot named \"" + slotName + "\"");
            continue;
        }
        WornSlotEntry slot;
        // The distance from the start is the index: the third slot of the layout gets 2.
        // BuildWornSprites uses it to place the records in itemsStruct.
        slot.slotIndex = static_cast<int>(found - layout.equipmentSlots.begin());
        std::set<std::string> seen;
        // `records` is null when the value is no array; the slot is then added without records.
        for (std::size_t i = 0; records && i < records->size(); ++i) {
            ContentReader r(all, slotName, i, (*records)[i]);
            if (!r.IsObject()) continue;
            std::optional<WornRecordEntry> record = ReadRecord(r, *found, items, names);
            // A rejected record does not claim its item, so a later correct one for the same item
            // is still accepted.
            if (!record) continue;
            // The first record for an item stays and later ones are refused. The set is made anew
            // per slot, so the same item may appear under another slot.
            if (!seen.insert(record->ItemToEquip).second) {
                r.Fail("item", "this item already has a record in this slot");
                continue;
            }
            slot.records.push_back(std::move(*record));
        }
        out.slots.push_back(std::move(slot));
    }
}

}  // namespace

WornSpriteNames WornSpriteNamesOf(const SpriteAtlas& atlas, const AnimatorController* walk) {
    WornSpriteNames names;
    // Without any sprites loaded (a run without assets) the names go unchecked.
    if (atlas.Count() > 0)
        names.exists = [&atlas](const std::string& name) { return atlas.TryFind(name) != nullptr; };
    if (walk)
        for (const AnimatorState& state : walk->states)
            for (const std::string& frame : state.clip.frames)
                if (std::find(names.walkFrames.begin(), names.walkFrames.end(), frame) ==
                    names.walkFrames.end())
                    names.walkFrames.push_back(frame);
    return names;
}

WornSpritesContent ParseWornSprites(const ContentFile& file, const ItemCatalogue& items,
                                    const SlotLayout& layout, const WornSpriteNames& sprites,
                                    ContentErrors& errors) {
    WornSpritesContent out;
    std::optional<content::Json> json = content::Parse(file, errors);
    if (!json) return out;
    ContentReader top(*json, errors, file.name);
    if (!top.IsObject()) return out;
    Names names;
    std::set<std::string> placed;  // renderers and objects share one set of names
    // The name goes into the set before the look is moved into the result, as the move may empty
    // the string.
    top.ForEach("renderers", [&](ContentReader& r, std::size_t) {
        if (std::optional<WornRendererLook> look = ReadRenderer(r, placed, sprites)) {
            names.renderers.insert(look->name);
            out.renderers.push_back(std::move(*look));
        }
    });
    top.ForEach("objects", [&](ContentReader& r, std::size_t) {
        if (std::optional<WornObjectLook> look = ReadObject(r, placed, sprites)) {
            names.objects.insert(look->name);
            out.objects.push_back(std::move(*look));
        }
    });
    // Must follow both lists above: with the name sets still empty, every reference in a record
    // would be refused.
    ReadSlots(top, items, layout, names, out);
    top.Finish();
    return out;
}

WornSpritesContent LoadWornSprites(const ContentSource& source, const ItemCatalogue& items,
                                   const SlotLayout& layout, const WornSpriteNames& sprites,
                                   ContentErrors& errors) {
    std::optional<ContentFile> file = source.ReadFile(WornSpritesContent::kFile, errors);
    // Without a file the content is empty, and BuildWornSprites then makes a component with no
    // records.
    if (!file) return {};
    return ParseWornSprites(*file, items, layout, sprites, errors);
}

}  // namespace dw
