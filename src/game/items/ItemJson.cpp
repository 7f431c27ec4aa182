/*
 * Turns one JSON entry into an item template. The entry is laid over shared defaults, its `class`
 * picks a factory, and the readers for the base class and then for the more derived classes fill
 * the object. Plain values go straight into the item, while references to other items, liquids and
 * recipes are only collected in `ItemRefs`, leaving the pointers in the item empty. Problems go to
 * the shared error list, and an entry whose reader has failed comes back without an item.
 */
#include "game/items/ItemJson.h"

#include "game/items/ItemClasses.h"

namespace dw::content {

namespace {

/// Counts and sizes: nothing authored needs more, and a bigger value is a typo.
constexpr float kMaxLitres = 1000.0f;
constexpr float kMaxKilograms = 1000.0f;
// The message in `ReadDamageRange` spells this number out, so change both together.
constexpr float kMaxDamage = 10000.0f;
constexpr float kMaxMultiplier = 100.0f;
constexpr float kMaxRestore = 10000.0f;

/// [minimum, maximum], each finite and within 0..kMaxDamage.
void ReadDamageRange(ContentReader& r, std::string_view key, Vec2& out) {
    // Read into a copy, so a refused pair leaves `out` whole: [5, 12000] fails on its second
    // number and the 5 is not stored either.
    Vec2 value = out;
    if (!r.Read(key, value)) return;
    if (value.x < 0.0f || value.y < 0.0f || value.x > kMaxDamage || value.y > kMaxDamage) {
        r.Fail(key, "expected [minimum, maximum] within 0..10000");
        return;
    }
    out = value;
}

void ReadItem(ContentReader& r, Item& item, ItemRefs& refs) {
    r.Read("ID", item.ID);
    r.Read("Name", item.Name);
    r.Read("ItemIcon", item.ItemIcon);
    r.Read("prefab", item.prefab);
    // The hands-only marker is also the upper bound, so no authored size may lie above it.
    r.Read("ItemSize", item.ItemSize, 0.0f, kHandsOnlySize);
    r.Read("ItemWeight", item.ItemWeight, 0.0f, kMaxKilograms);
    r.Read("MaxAmount", item.MaxAmount);    // 1.. is a catalogue rule (ItemRules)
    r.Read("Durability", item.Durability);  // 0..100 is a catalogue rule
    r.Read("Amount", item.Amount);          // 1..MaxAmount is a catalogue rule
    r.Read("DestroyItemAfterBroken", item.DestroyItemAfterBroken);
    // `refs` takes what the entry says about other items; the item's own pointer list stays empty
    // here.
    r.Read("ItemToAddAfterDismantle", refs.ItemToAddAfterDismantle);
    r.Read("DismantleByAxe", item.DismantleByAxe);
    r.Read("DismantleByKnife", item.DismantleByKnife);
    r.Read("DismantleByScrewdriver", item.DismantleByScrewdriver);
    r.Read("DismantleByHammer", item.DismantleByHammer);
    r.Read("DismantleByRags", item.DismantleByRags);
    r.Read("ItemVariantsToDismantle", refs.ItemVariantsToDismantle);
    r.Read("BurnTimeInMinutes", item.BurnTimeInMinutes, 0.0f, 1440.0f);
    r.Read("Cost", item.Cost, 0.0f, 1e6f);
    // Parts per 10000, not percent: 250 means 2.5 percent.
    r.Read("SpawnChance", item.SpawnChance, 0, 10000);
    r.Read("SpawnAmount", item.SpawnAmount);
    r.Read("SpawnMaxRandomAmount", item.SpawnMaxRandomAmount);
}

void ReadEquippable(ContentReader& r, EquippableItem& item) {
    r.Read("DefenseBonus", item.DefenseBonus, 0.0f, 100.0f);
    r.Read("TemperatureBonus", item.TemperatureBonus, -100.0f, 100.0f);
    r.Read("SpeedBonus", item.SpeedBonus, -1.0f, 1.0f);
    r.Read("NeedsWeaponAnimationSupport", item.NeedsWeaponAnimationSupport);
    ReadItemEnum(r, "EquipmentType", item.EquipmentType);
}

void ReadClothes(ContentReader& r, ClothesItem& item) {
    r.Read("SlotsAmount", item.SlotsAmount, 0, 64);  // as SlotLayout::kMaxStorageSlots
    r.Read("MaxSize", item.MaxSize, 0.0f, kMaxLitres);
    r.Read("IsWaterproof", item.IsWaterproof);
    r.Read("HasHood", item.HasHood);
    r.Read("Wetness", item.Wetness, 0.0f, 100.0f);
    r.Read("Dirtyness", item.Dirtyness, 0.0f, 100.0f);
}

void ReadMelee(ContentReader& r, Melee& item) {
    r.Read("MinDamage", item.MinDamage, 0.0f, kMaxDamage);
    r.Read("MaxDamage", item.MaxDamage, 0.0f, kMaxDamage);
    r.Read("WeaponDurabilityModifier", item.WeaponDurabilityModifier, 0.0f, kMaxMultiplier);
    ReadItemEnum(r, "Type", item.Type);
    r.Read("MeleeHitSound", item.MeleeHitSound);
}

void ReadRangeWeapon(ContentReader& r, RangeWeapon& item, ItemRefs& refs) {
    r.Read("DamageMult", item.DamageMult, 0.0f, kMaxMultiplier);
    r.Read("AccuracyMult", item.AccuracyMult, 0.0f, kMaxMultiplier);
    r.Read("ReloadTime", item.ReloadTime, 0.0f, 60.0f);
    r.Read("MaxAmmoInWeapon", item.MaxAmmoInWeapon, 1, 500);
    ReadItemEnum(r, "WeaponCaliber", item.WeaponCaliber);
    r.Read("NeedsBulletShell", item.NeedsBulletShell);
    r.Read("WeaponAmmo", refs.WeaponAmmo);
    r.Read("fireSounds", item.fireSounds);
    r.Read("reloadSounds", item.reloadSounds);
    r.Read("IsJammed", item.IsJammed);
}

void ReadPowerConsumable(ContentReader& r, PowerConsumableItem& item, ItemRefs& refs) {
    r.Read("TurnedOnSprite", item.TurnedOnSprite);
    r.Read("TurnedOffSprite", item.TurnedOffSprite);
    r.Read("ActivatedPrefab", item.ActivatedPrefab);
    // The device owns its `PowerItem` object instead of pointing at a template, so only the
    // reference is read here and the pointer stays null.
    r.Read("PowerItem", refs.PowerItem);
    ReadItemEnum(r, "PowerItemCompability", item.PowerItemCompability);
    r.Read("IsTurnedOn", item.IsTurnedOn);
    r.Read("CanTurnOff", item.CanTurnOff);
    r.Read("CanRemovePowerSource", item.CanRemovePowerSource);
}

void ReadAmmo(ContentReader& r, AmmoItem& item) {
    r.Read("Projectile", item.Projectile);
    r.Read("BulletsAmount", item.BulletsAmount, 1, 64);
    // The field is one byte, so 255 is the most it can hold; the lower bound rules out a bullet
    // that does not move.
    r.Read("Speed", item.Speed, 1, 255);
    ReadDamageRange(r, "Damage", item.Damage);
    r.Read("ArmourPiercingCoef", item.ArmourPiercingCoef, 0.0f, 100.0f);
    r.Read("AccuracyCoef", item.AccuracyCoef, 0.0f, 1.0f);
    r.Read("CollideDrop", item.CollideDrop);
    r.Read("CollideDropChance", item.CollideDropChance, 0, 100);
    ReadItemEnum(r, "Caliber", item.Caliber);
    ReadItemEnum(r, "AmmoType", item.AmmoType);
}

void ReadUsable(ContentReader& r, UsableItems& item) {
    // Health and water may be negative, for items that take away instead of restoring; KCAL may
    // not.
    r.Read("RestoreHealth", item.RestoreHealth, -kMaxRestore, kMaxRestore);
    r.Read("KCAL", item.KCAL, 0.0f, kMaxRestore);
    r.Read("Water", item.Water, -kMaxRestore, kMaxRestore);
}

void ReadFood(ContentReader& r, FoodItem& item) {
    // -1 means "never spoils" and must stay allowed. A single range cannot leave out the 0 between
    // -1 and 1, so that check is made elsewhere. The upper bound is 365 days of 24 hours.
    r.Read("HoursToSpoil", item.HoursToSpoil, -1, 8760);  // 0 is refused by ItemRules
    r.Read("PoisoningChance", item.PoisoningChance, 0.0f, 100.0f);
    r.Read("UseFoodIntegritySystem", item.UseFoodIntegritySystem);
    r.Read("FoodIntegrity", item.FoodIntegrity, 0, 100);
}

void ReadLiquidContainer(ContentReader& r, LiquidContainerItem& item, ItemRefs& refs) {
    r.Read("MaxContainerSize", item.MaxContainerSize, 0.0f, kMaxLitres);
    r.Read("LiquidAmount", item.LiquidAmount, 0.0f, kMaxLitres);
    r.Read("Liquid", refs.Liquid);
}

void ReadPlaceable(ContentReader& r, PlaceableItem& item, ItemRefs& refs) {
    r.Read("CanPickUp", item.CanPickUp);
    r.Read("PickUpAsOtherItem", refs.PickUpAsOtherItem);
    r.Read("CanMove", item.CanMove);
    r.Read("CanDismantle", item.CanDismantle);
    r.Read("DestroyableByZombie", item.DestroyableByZombie);
}

void ReadPowerSource(ContentReader& r, PowerSourceItem& item) {
    ReadItemEnum(r, "powerItemType", item.powerItemType);
    r.Read("PowerAmount", item.PowerAmount);  // 0..100 is a catalogue rule
    r.Read("SpeedOfDischarging", item.SpeedOfDischarging, 0.0f, kMaxMultiplier);
}

void ReadRecipeBook(ContentReader& r, RecipeBook& item, ItemRefs& refs) {
    r.Read("Recipes", refs.Recipes);
    r.Read("XpToAdd", item.XpToAdd, 0.0f, 10000.0f);
}

/// Makes an object of the named class and reads the fields of its class and of
/// every base class, the base's first.
std::unique_ptr<Item> MakeAndRead(const ItemClassEntry& cls, ContentReader& r, ItemRefs& refs) {
    std::unique_ptr<Item> item = cls.make();
    ReadItem(r, *item, refs);
    // `As` also matches subclasses, and the tests are separate ifs, not an else chain: a
    // RangeWeapon passes those for EquippableItem, Melee and RangeWeapon and gets all three sets
    // of fields. `AsExactly` would lose the inherited ones. A new class with fields of its own
    // needs a line here, after its base.
    if (auto* e = As<EquippableItem>(item.get())) ReadEquippable(r, *e);
    if (auto* c = As<ClothesItem>(item.get())) ReadClothes(r, *c);
    if (auto* m = As<Melee>(item.get())) ReadMelee(r, *m);
    if (auto* w = As<RangeWeapon>(item.get())) ReadRangeWeapon(r, *w, refs);
    if (auto* p = As<PowerConsumableItem>(item.get())) ReadPowerConsumable(r, *p, refs);
    if (auto* a = As<AmmoItem>(item.get())) ReadAmmo(r, *a);
    if (auto* u = As<UsableItems>(item.get())) ReadUsable(r, *u);
    if (auto* f = As<FoodItem>(item.get())) ReadFood(r, *f);
    if (auto* l = As<LiquidContainerItem>(item.get())) ReadLiquidContainer(r, *l, refs);
    if (auto* p = As<PlaceableItem>(item.get())) ReadPlaceable(r, *p, refs);
    if (auto* s = As<PowerSourceItem>(item.get())) ReadPowerSource(r, *s);
    if (auto* b = As<RecipeBook>(item.get())) ReadRecipeBook(r, *b, refs);
    // The only field this class adds, so it is read in place.
    if (auto* v = As<VehiclePartItem>(item.get())) ReadItemEnum(r, "PartType", v->PartType);
    return item;
}

}  // namespace

// A look-alike letter from another alphabet makes a key that reads correctly on screen but matches
// no field. This gives such a key a message that names the cause.
void RefuseNonLatinKeys(ContentReader& reader, const Json& object) {
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        bool ascii = true;
        // The bytes must be unsigned: where char is signed, those above 0x7F would be negative and
        // pass as ASCII. In UTF-8, every byte of a non-ASCII character is 0x80 or higher.
        for (unsigned char c : key)
            ascii = ascii && c < 0x80;
        if (ascii) continue;
        // Marks the key as handled, so it gets this message and not a second one as an unread key.
        reader.Take(key);
        reader.Fail(key, "unknown key (it holds non-Latin letters; KCAL is spelled in Latin)");
    }
}

ParsedItem ParseItem(const Json& entry, const Json* defaults, const std::string& file,
                     std::size_t position, ContentErrors& errors) {
    ParsedItem parsed;
    // A label by position, used until an ID is known, so that even an entry without one can be
    // found from its error.
    parsed.entry = "item #" + std::to_string(position);
    if (!entry.is_object()) {
        errors.push_back({file, parsed.entry, "", "expected an object"});
        return parsed;
    }
    // Looks in the entry itself, not in the merged object, so an ID among the defaults does not
    // label it. It is done before the class is examined, so a refused entry still returns its ID.
    if (auto id = entry.find("ID"); id != entry.end() && id->is_string()) {
        parsed.id = id->get<std::string>();
        parsed.entry = "item \"" + parsed.id + "\"";
    }
    // Works on a copy, so the defaults stay unchanged for other entries. The entry wins key by
    // key, and a list replaces the default list whole: defaults with MaxAmount 5 and Cost 10 under
    // an entry with MaxAmount 1 give 1 and 10.
    Json merged = defaults && defaults->is_object() ? *defaults : Json::object();
    merged.update(entry);

    ContentReader reader(merged, errors, file, parsed.entry);
    // Runs before the class is looked up, so these keys are reported even when the entry is then
    // given up. A bad key among the defaults shows up for each entry merged with them.
    RefuseNonLatinKeys(reader, merged);
    // Without its class the entry's other keys cannot be judged: they are not reported.
    auto giveUp = [&](std::string_view message) {
        if (!message.empty()) reader.Fail("class", message);
        for (const auto& [key, value] : merged.items())
            reader.Take(key);
        // `parsed` is captured by reference, so the move has to be written out. It is emptied by
        // this, which is why the result of `giveUp` is returned at once.
        return std::move(parsed);
    };
    std::string className;
    if (!reader.Has("class")) return giveUp("missing: every item names its class");
    // The key is there but could not be read as a string; the empty message adds no second error.
    if (!reader.Read("class", className)) return giveUp({});
    const ItemClassEntry* cls = FindItemClass(className);
    if (!cls) return giveUp("unknown item class \"" + className + "\"");
    std::unique_ptr<Item> item = MakeAndRead(*cls, reader, parsed.refs);
    // Must come after all the readers: only then is a key nobody took known to belong to none of
    // the item's classes.
    reader.Finish();
    // A partly read object is dropped here, while `id`, `entry` and `refs` still go back to the
    // caller.
    if (!reader.failed()) parsed.item = std::move(item);
    return parsed;
}

}  // namespace dw::content
