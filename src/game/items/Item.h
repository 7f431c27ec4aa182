#pragma once
// The item model: one class tree rooted at `Item`. The catalogue holds the
// authored templates; everything in play (in a slot, on the ground, inside
// another item) is an instance copy made with `Clone()`. Templates are never
// changed by game logic: play state (amount, durability, wetness, liquid,
// charge, rounds, spoiling hours, switches) lives in the copies.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/items/ItemEnums.h"

namespace dw {

struct Liquid;
struct Recipes;
struct PlayerStats;

/// The exact class of an item object, for the rules that test "exactly a
/// FoodItem" rather than "a FoodItem or a subclass".
enum class ItemClass : std::uint8_t {
    Item,
    EquippableItem,
    ClothesItem,
    Melee,
    RangeWeapon,
    PowerConsumableItem,
    AmmoItem,
    UsableItems,
    FoodItem,
    MedicalItem,
    LiquidContainerItem,
    PlaceableItem,
    PowerSourceItem,
    RecipeBook,
    VehiclePartItem,
};

template <>
struct EnumNames<ItemClass> {
    static constexpr std::array<std::string_view, 15> names = {"Item",
                                                               "EquippableItem",
                                                               "ClothesItem",
                                                               "Melee",
                                                               "RangeWeapon",
                                                               "PowerConsumableItem",
                                                               "AmmoItem",
                                                               "UsableItems",
                                                               "FoodItem",
                                                               "MedicalItem",
                                                               "LiquidContainerItem",
                                                               "PlaceableItem",
                                                               "PowerSourceItem",
                                                               "RecipeBook",
                                                               "VehiclePartItem"};
};

/// The size that marks an item as "Can be held only in hands": it fits only a
/// fixed container.
inline constexpr float kHandsOnlySize = 999.0f;

class Item {
public:
    static constexpr ItemClass kClass = ItemClass::Item;
    static constexpr std::string_view kClassName = EnumName(kClass);

    Item() = default;
    virtual ~Item() = default;

    virtual ItemClass itemClass() const { return kClass; }
    /// An instance copy: same class and field values; list fields are new lists
    /// holding the same elements; references to templates and liquids are kept.
    virtual std::unique_ptr<Item> Clone() const { return std::unique_ptr<Item>(new Item(*this)); }

    /// Every rule compares items by kind, i.e. by `ID`.
    bool SameKind(const Item& other) const { return ID == other.ID; }

    /// The durability rule shared by both changers: `Durability` moves by `val`
    /// spread over the stack (an `Amount` below 1 counts as 1) and is kept in
    /// 0..100; a non-finite result leaves it unchanged. True when it ends at 0.
    bool ApplyDurabilityChange(float val);

    std::string ID;  // 32 lowercase hex digits
    std::string Name;
    std::string ItemIcon;     // sprite name
    std::string prefab;       // ground object template shown when dropped
    float ItemSize = 0.0f;    // litres per unit
    float ItemWeight = 0.0f;  // kg per unit
    std::uint8_t MaxAmount = 1;
    float Durability = 100.0f;
    std::int16_t Amount = 1;
    bool DestroyItemAfterBroken = false;
    std::vector<const Item*> ItemToAddAfterDismantle;  // templates; empty = not dismantlable
    bool DismantleByAxe = false;
    bool DismantleByKnife = false;
    bool DismantleByScrewdriver = false;
    bool DismantleByHammer = false;
    bool DismantleByRags = false;
    std::vector<const Item*> ItemVariantsToDismantle;  // tool templates, any one suffices
    float BurnTimeInMinutes = 0.0f;
    float Cost = 0.0f;
    std::uint16_t SpawnChance = 0;  // out of 10000
    std::uint8_t SpawnAmount = 1;
    std::uint8_t SpawnMaxRandomAmount = 0;

protected:
    // Copies go through Clone(), so a copy never loses its class.
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;
};

/// True when `item` is an object of exactly class T (not a subclass).
template <class T>
bool IsExactly(const Item* item) {
    return item != nullptr && item->itemClass() == T::kClass;
}

/// `item` as a T when it is a T or a subclass, else nullptr.
template <class T>
T* As(Item* item) {
    return dynamic_cast<T*>(item);
}
template <class T>
const T* As(const Item* item) {
    return dynamic_cast<const T*>(item);
}

/// `item` as a T when it is exactly of class T, else nullptr.
template <class T>
T* AsExactly(Item* item) {
    return IsExactly<T>(item) ? static_cast<T*>(item) : nullptr;
}
template <class T>
const T* AsExactly(const Item* item) {
    return IsExactly<T>(item) ? static_cast<const T*>(item) : nullptr;
}

/// A typed instance copy.
template <class T>
std::unique_ptr<T> CloneAs(const T& item) {
    return std::unique_ptr<T>(static_cast<T*>(item.Clone().release()));
}

/// What every item class below the root declares alike: its exact-class tag,
/// its name in the content files and an instance copy of its own class. A class
/// derives from ItemKind<itself, its base, its tag> and befriends it, so copies
/// still go through Clone() while its copy constructor stays protected.
template <class Self, class Base, ItemClass Class>
class ItemKind : public Base {
public:
    static constexpr ItemClass kClass = Class;
    static constexpr std::string_view kClassName = EnumName(Class);

    ItemClass itemClass() const override { return kClass; }
    std::unique_ptr<Item> Clone() const override {
        return std::unique_ptr<Item>(new Self(static_cast<const Self&>(*this)));
    }

protected:
    ItemKind() = default;
    ItemKind(const ItemKind&) = default;
};

class EquippableItem : public ItemKind<EquippableItem, Item, ItemClass::EquippableItem> {
public:
    EquippableItem() = default;

    /// Adds this item's bonuses to the player's stats, with this item as source:
    /// defence and temperature as flat modifiers, speed as a multiplying one
    /// only while the heavy-clothes flag is set.
    void AddModifiers(PlayerStats& stats, bool calculateHeavyClothesSpeedPenalty) const;

    float DefenseBonus = 0.0f;  // percent of damage absorbed
    float TemperatureBonus = 0.0f;
    float SpeedBonus = 0.0f;
    bool NeedsWeaponAnimationSupport = false;
    dw::EquipmentType EquipmentType = dw::EquipmentType::Helmet;

protected:
    EquippableItem(const EquippableItem&) = default;
    friend ItemKind;
};

class ClothesItem : public ItemKind<ClothesItem, EquippableItem, ItemClass::ClothesItem> {
public:
    ClothesItem() = default;

    std::uint8_t SlotsAmount = 0;  // storage slots it opens; 0 = no storage
    float MaxSize = 0.0f;          // litres of storage
    bool IsWaterproof = false;
    bool HasHood = false;    // one more slot with the hood skill
    float Wetness = 0.0f;    // percent; adds that share to the weight
    float Dirtyness = 0.0f;  // percent

protected:
    ClothesItem(const ClothesItem&) = default;
    friend ItemKind;
};

class Melee : public ItemKind<Melee, EquippableItem, ItemClass::Melee> {
public:
    Melee() = default;

    float MinDamage = 0.0f;
    float MaxDamage = 0.0f;
    float WeaponDurabilityModifier = 1.0f;
    MeleeType Type = MeleeType::Blunt;
    std::string MeleeHitSound;  // clip name

protected:
    Melee(const Melee&) = default;
    friend ItemKind;
};

class AmmoItem : public ItemKind<AmmoItem, Item, ItemClass::AmmoItem> {
public:
    AmmoItem() = default;

    std::string Projectile;  // bullet object template
    std::uint8_t BulletsAmount = 1;
    std::uint8_t Speed = 30;
    Vec2 Damage;  // x = minimum, y = maximum
    float ArmourPiercingCoef = 10.0f;
    float AccuracyCoef = 0.04f;
    bool CollideDrop = false;
    std::uint8_t CollideDropChance = 0;  // percent
    AmmoCaliber Caliber = AmmoCaliber::x22LR;
    dw::AmmoType AmmoType = dw::AmmoType::Default;

protected:
    AmmoItem(const AmmoItem&) = default;
    friend ItemKind;
};

class RangeWeapon : public ItemKind<RangeWeapon, Melee, ItemClass::RangeWeapon> {
public:
    RangeWeapon() = default;

    float DamageMult = 1.0f;
    float AccuracyMult = 1.0f;
    float ReloadTime = 1.0f;  // seconds
    std::int16_t MaxAmmoInWeapon = 30;
    AmmoCaliber WeaponCaliber = AmmoCaliber::x22LR;
    bool NeedsBulletShell = true;
    // The loaded rounds, one entry per round. Rounds are never changed once
    // loaded, so copies of the weapon share them in a list of their own.
    std::vector<std::shared_ptr<const AmmoItem>> WeaponAmmo;
    std::vector<std::string> fireSounds;
    std::vector<std::string> reloadSounds;
    bool IsJammed = false;

protected:
    RangeWeapon(const RangeWeapon&) = default;
    friend ItemKind;
};

class PowerSourceItem : public ItemKind<PowerSourceItem, Item, ItemClass::PowerSourceItem> {
public:
    PowerSourceItem() = default;

    PowerItemType powerItemType = PowerItemType::AAA;
    float PowerAmount = 100.0f;  // charge in percent
    float SpeedOfDischarging = 1.0f;

protected:
    PowerSourceItem(const PowerSourceItem&) = default;
    friend ItemKind;
};

class PowerConsumableItem
    : public ItemKind<PowerConsumableItem, EquippableItem, ItemClass::PowerConsumableItem> {
public:
    PowerConsumableItem() = default;

    /// Sets `IsTurnedOn`; a device with a turned-on sprite shows the matching
    /// icon. (Refreshing the slots and the weapon choice is the caller's.)
    void SetPowerConsumableActiveState(bool newIsTurnedOn);
    /// The inserted source loses `SpeedOfDischarging` x `dischargeAmount`
    /// percent, never below 0; nothing without a source.
    void Discharge(float dischargeAmount);

    std::string TurnedOnSprite;
    std::string TurnedOffSprite;
    std::string ActivatedPrefab;  // ground look while on
    // The inserted source. Each copy owns its own, so devices of one kind never
    // drain a shared battery and templates stay untouched.
    std::unique_ptr<PowerSourceItem> PowerItem;
    PowerItemType PowerItemCompability = PowerItemType::AAA;
    bool IsTurnedOn = false;
    bool CanTurnOff = true;
    bool CanRemovePowerSource = true;

protected:
    PowerConsumableItem(const PowerConsumableItem& other);
    friend ItemKind;
};

class UsableItems : public ItemKind<UsableItems, Item, ItemClass::UsableItems> {
public:
    UsableItems() = default;

    float RestoreHealth = 0.0f;  // total hit points restored by one use
    // Spelled with a Latin C in code and in the content files.
    float KCAL = 0.0f;
    float Water = 0.0f;

protected:
    UsableItems(const UsableItems&) = default;
    friend ItemKind;
};

class FoodItem : public ItemKind<FoodItem, UsableItems, ItemClass::FoodItem> {
public:
    static constexpr float WeightRandomRange = 2.0f;  // percent
    static constexpr float KCALRandomRange = 2.0f;    // percent
    FoodItem() = default;

    std::int16_t HoursToSpoil = 48;  // counted down hourly; -1 = never spoils
    float PoisoningChance = 0.0f;
    bool UseFoodIntegritySystem = true;
    std::int16_t FoodIntegrity = 100;  // percent of the piece that is left

protected:
    FoodItem(const FoodItem&) = default;
    friend ItemKind;
};

class MedicalItem : public ItemKind<MedicalItem, UsableItems, ItemClass::MedicalItem> {
public:
    MedicalItem() = default;

protected:
    MedicalItem(const MedicalItem&) = default;
    friend ItemKind;
};

class LiquidContainerItem
    : public ItemKind<LiquidContainerItem, Item, ItemClass::LiquidContainerItem> {
public:
    LiquidContainerItem() = default;

    float MaxContainerSize = 0.0f;       // litres
    float LiquidAmount = 0.0f;           // litres
    const dw::Liquid* Liquid = nullptr;  // none = empty

protected:
    LiquidContainerItem(const LiquidContainerItem&) = default;
    friend ItemKind;
};

class PlaceableItem : public ItemKind<PlaceableItem, Item, ItemClass::PlaceableItem> {
public:
    PlaceableItem() = default;

    bool CanPickUp = true;
    const Item* PickUpAsOtherItem = nullptr;  // template added instead, or none
    bool CanMove = true;
    bool CanDismantle = false;
    bool DestroyableByZombie = true;

protected:
    PlaceableItem(const PlaceableItem&) = default;
    friend ItemKind;
};

class RecipeBook : public ItemKind<RecipeBook, Item, ItemClass::RecipeBook> {
public:
    RecipeBook() = default;

    std::vector<const dw::Recipes*> Recipes;
    float XpToAdd = 0.0f;  // general experience when read

protected:
    RecipeBook(const RecipeBook&) = default;
    friend ItemKind;
};

class VehiclePartItem : public ItemKind<VehiclePartItem, Item, ItemClass::VehiclePartItem> {
public:
    VehiclePartItem() = default;

    /// How well the part works: 0.25 broken .. 1 perfect, linear in durability,
    /// not clamped.
    float PartEffectiveness() const { return Durability * 0.75f / 100.0f + 0.25f; }

    VehiclePartType PartType = VehiclePartType::Wheel;

protected:
    VehiclePartItem(const VehiclePartItem&) = default;
    friend ItemKind;
};

}  // namespace dw
