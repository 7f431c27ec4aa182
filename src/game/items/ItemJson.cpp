#include "game/items/ItemJson.h"

#include "game/items/ItemClasses.h"

namespace dw::content {

namespace {

void ReadVec2(ObjectReader& r, std::string_view key, Vec2& out) {
    const Json* value = r.Child(key);
    if (!value) return;
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
        !(*value)[1].is_number()) {
        r.Error(key, "expected [minimum, maximum]");
        return;
    }
    out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

void ReadItem(ObjectReader& r, Item& item, ItemRefs& refs) {
    r.Read("ID", item.ID);
    r.Read("Name", item.Name);
    r.Read("ItemIcon", item.ItemIcon);
    r.Read("prefab", item.prefab);
    r.Read("ItemSize", item.ItemSize);
    r.Read("ItemWeight", item.ItemWeight);
    r.Read("MaxAmount", item.MaxAmount);
    r.Read("Durability", item.Durability);
    r.Read("Amount", item.Amount);
    r.Read("DestroyItemAfterBroken", item.DestroyItemAfterBroken);
    r.Read("ItemToAddAfterDismantle", refs.ItemToAddAfterDismantle);
    r.Read("DismantleByAxe", item.DismantleByAxe);
    r.Read("DismantleByKnife", item.DismantleByKnife);
    r.Read("DismantleByScrewdriver", item.DismantleByScrewdriver);
    r.Read("DismantleByHammer", item.DismantleByHammer);
    r.Read("DismantleByRags", item.DismantleByRags);
    r.Read("ItemVariantsToDismantle", refs.ItemVariantsToDismantle);
    r.Read("BurnTimeInMinutes", item.BurnTimeInMinutes);
    r.Read("Cost", item.Cost);
    r.Read("SpawnChance", item.SpawnChance);
    r.Read("SpawnAmount", item.SpawnAmount);
    r.Read("SpawnMaxRandomAmount", item.SpawnMaxRandomAmount);
}

void ReadEquippable(ObjectReader& r, EquippableItem& item) {
    r.Read("DefenseBonus", item.DefenseBonus);
    r.Read("TemperatureBonus", item.TemperatureBonus);
    r.Read("SpeedBonus", item.SpeedBonus);
    r.Read("NeedsWeaponAnimationSupport", item.NeedsWeaponAnimationSupport);
    r.ReadEnum("EquipmentType", item.EquipmentType);
}

void ReadClothes(ObjectReader& r, ClothesItem& item) {
    r.Read("SlotsAmount", item.SlotsAmount);
    r.Read("MaxSize", item.MaxSize);
    r.Read("IsWaterproof", item.IsWaterproof);
    r.Read("HasHood", item.HasHood);
    r.Read("Wetness", item.Wetness);
    r.Read("Dirtyness", item.Dirtyness);
}

void ReadMelee(ObjectReader& r, Melee& item) {
    r.Read("MinDamage", item.MinDamage);
    r.Read("MaxDamage", item.MaxDamage);
    r.Read("WeaponDurabilityModifier", item.WeaponDurabilityModifier);
    r.ReadEnum("Type", item.Type);
    r.Read("MeleeHitSound", item.MeleeHitSound);
}

void ReadRangeWeapon(ObjectReader& r, RangeWeapon& item, ItemRefs& refs) {
    r.Read("DamageMult", item.DamageMult);
    r.Read("AccuracyMult", item.AccuracyMult);
    r.Read("ReloadTime", item.ReloadTime);
    r.Read("MaxAmmoInWeapon", item.MaxAmmoInWeapon);
    r.ReadEnum("WeaponCaliber", item.WeaponCaliber);
    r.Read("NeedsBulletShell", item.NeedsBulletShell);
    r.Read("WeaponAmmo", refs.WeaponAmmo);
    r.Read("fireSounds", item.fireSounds);
    r.Read("reloadSounds", item.reloadSounds);
    r.Read("IsJammed", item.IsJammed);
}

void ReadPowerConsumable(ObjectReader& r, PowerConsumableItem& item, ItemRefs& refs) {
    r.Read("TurnedOnSprite", item.TurnedOnSprite);
    r.Read("TurnedOffSprite", item.TurnedOffSprite);
    r.Read("ActivatedPrefab", item.ActivatedPrefab);
    r.Read("PowerItem", refs.PowerItem);
    r.ReadEnum("PowerItemCompability", item.PowerItemCompability);
    r.Read("IsTurnedOn", item.IsTurnedOn);
    r.Read("CanTurnOff", item.CanTurnOff);
    r.Read("CanRemovePowerSource", item.CanRemovePowerSource);
}

void ReadAmmo(ObjectReader& r, AmmoItem& item) {
    r.Read("Projectile", item.Projectile);
    r.Read("BulletsAmount", item.BulletsAmount);
    r.Read("Speed", item.Speed);
    ReadVec2(r, "Damage", item.Damage);
    r.Read("ArmourPiercingCoef", item.ArmourPiercingCoef);
    r.Read("AccuracyCoef", item.AccuracyCoef);
    r.Read("CollideDrop", item.CollideDrop);
    r.Read("CollideDropChance", item.CollideDropChance);
    r.ReadEnum("Caliber", item.Caliber);
    r.ReadEnum("AmmoType", item.AmmoType);
}

void ReadUsable(ObjectReader& r, UsableItems& item) {
    r.Read("RestoreHealth", item.RestoreHealth);
    r.Read("KCAL", item.KCAL);
    r.Read("Water", item.Water);
}

void ReadFood(ObjectReader& r, FoodItem& item) {
    r.Read("HoursToSpoil", item.HoursToSpoil);
    r.Read("PoisoningChance", item.PoisoningChance);
    r.Read("UseFoodIntegritySystem", item.UseFoodIntegritySystem);
    r.Read("FoodIntegrity", item.FoodIntegrity);
}

void ReadLiquidContainer(ObjectReader& r, LiquidContainerItem& item, ItemRefs& refs) {
    r.Read("MaxContainerSize", item.MaxContainerSize);
    r.Read("LiquidAmount", item.LiquidAmount);
    r.Read("Liquid", refs.Liquid);
}

void ReadPlaceable(ObjectReader& r, PlaceableItem& item, ItemRefs& refs) {
    r.Read("CanPickUp", item.CanPickUp);
    r.Read("PickUpAsOtherItem", refs.PickUpAsOtherItem);
    r.Read("CanMove", item.CanMove);
    r.Read("CanDismantle", item.CanDismantle);
    r.Read("DestroyableByZombie", item.DestroyableByZombie);
}

void ReadPowerSource(ObjectReader& r, PowerSourceItem& item) {
    r.ReadEnum("powerItemType", item.powerItemType);
    r.Read("PowerAmount", item.PowerAmount);
    r.Read("SpeedOfDischarging", item.SpeedOfDischarging);
}

void ReadRecipeBook(ObjectReader& r, RecipeBook& item, ItemRefs& refs) {
    r.Read("Recipes", refs.Recipes);
    r.Read("XpToAdd", item.XpToAdd);
}

/// Makes an object of the named class and reads the fields of its class and of
/// every base class, the base's first.
std::unique_ptr<Item> MakeAndRead(const ItemClassEntry& cls, ObjectReader& r, ItemRefs& refs) {
    std::unique_ptr<Item> item = cls.make();
    ReadItem(r, *item, refs);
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
    if (auto* v = As<VehiclePartItem>(item.get())) r.ReadEnum("PartType", v->PartType);
    return item;
}

}  // namespace

std::optional<ParsedItem> ParseItem(const Json& entry, const Json* defaults,
                                    const std::string& file, std::size_t position,
                                    ContentErrors& errors) {
    std::string name = "item #" + std::to_string(position);
    if (!entry.is_object()) {
        errors.push_back({file, name, "", "expected an object"});
        return std::nullopt;
    }
    if (auto id = entry.find("ID"); id != entry.end() && id->is_string()) {
        name = "item \"" + id->get<std::string>() + "\"";
    }
    Json merged = defaults && defaults->is_object() ? *defaults : Json::object();
    merged.update(entry);

    ObjectReader reader(merged, errors, file, name);
    std::string className;
    if (!reader.Read("class", className)) {
        reader.Error("class", "missing: every item names its class");
        return std::nullopt;
    }
    const ItemClassEntry* cls = FindItemClass(className);
    if (!cls) {
        reader.Error("class", "unknown item class \"" + className + "\"");
        return std::nullopt;
    }
    ParsedItem parsed;
    parsed.entry = name;
    parsed.item = MakeAndRead(*cls, reader, parsed.refs);
    reader.Finish();
    return parsed;
}

}  // namespace dw::content
