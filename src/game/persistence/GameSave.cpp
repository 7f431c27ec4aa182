/*
 * Copies the running game into a save record and puts such a record back. BuildSaveGameData
 * gathers from whichever panels and objects exist, leaving defaults for the rest.
 * ApplySaveGameData restores in a fixed order, since later steps overwrite values that earlier
 * ones may have changed. ApplySaveOnWorldEntry is a separate step that restores the world's entry
 * state and seats a player who was saved in a vehicle. Skills and slots are matched by position,
 * so their order in the live lists is part of the save format.
 */
#include "game/persistence/GameSave.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Light2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/crafting/CraftPanel.h"
#include "game/health/HealthPanel.h"
#include "game/health/HealthSaveData.h"
#include "game/items/GroundDrop.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/PlayerInventory.h"
#include "game/persistence/GameSaveItems.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/Menu.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleDriver.h"
#include "game/vehicles/VehiclePersistence.h"
#include "game/world/MapController.h"
#include "game/world/WorldPersistence.h"

namespace dw {

namespace {

// How many entries can be restored when the file and the game disagree: with 12 saved and 10 live,
// the first 10 are used and the rest ignored; with fewer saved, the remaining live ones stay
// untouched.
template <class A, class B>
std::size_t Common(const A& fromFile, const B& live) {
    return std::min<std::size_t>(fromFile.size(), live.size());
}

void SaveSkills(const SkillsPanel& skills, SaveGameData& r) {
    r.XpSkillPointLeft = skills.SkillPointsVal;
    r.Xp = skills.GeneralXp;
    r.PlayerLevel = skills.PlayerLevel;
    r.ActiveSkills.assign(skills.ActiveSkills.size(), false);
    for (std::size_t i = 0; i < skills.ActiveSkills.size(); ++i)
        r.ActiveSkills[i] = skills.ActiveSkills[i].IsReserched;
    r.PassiveSkills.assign(skills.AllPassiveSkills.size(), Vec2{});
    // Each pair packs the skill's value into x and its fill into y; LoadSkills turns x back into
    // an int.
    for (std::size_t j = 0; j < skills.AllPassiveSkills.size(); ++j)
        r.PassiveSkills[j] = {static_cast<float>(skills.AllPassiveSkills[j].Value),
                              skills.AllPassiveSkills[j].Fill};
}

void SaveBooks(const CraftPanel& craft, SaveGameData& r) {
    // One entry per shelf place, with an empty string where there is no book; LoadBooks skips
    // those.
    r.RecipeBooks.assign(craft.LearnedBooksSlots.size(), std::string{});
    for (std::size_t i = 0; i < craft.LearnedBooksSlots.size(); ++i)
        if (const Item* book = craft.LearnedBooksSlots[i].slot->item()) r.RecipeBooks[i] = book->ID;
}

// Both lists get one entry per slot, with a default SaveItem for an empty one, so that an entry's
// index is the slot's number. LoadSlots depends on this; leaving empty slots out would move later
// items to other places.
void SaveSlots(PlayerInventory& inventory, SaveGameData& r) {
    InventorySlots& slots = inventory.slots();
    r.EquippableItemsToSave.assign(slots.equipmentSlots.size(), SaveItem{});
    for (std::size_t j = 0; j < slots.equipmentSlots.size(); ++j)
        if (const Item* item = slots.equipmentSlots[j]->item())
            r.EquippableItemsToSave[j] = SaveItemOf(*item, /*withLiquid=*/false);
    r.ItemsToSave.assign(slots.itemSlots.size(), SaveItem{});
    for (std::size_t i = 0; i < slots.itemSlots.size(); ++i)
        if (const Item* item = slots.itemSlots[i]->item()) r.ItemsToSave[i] = SaveItemOf(*item);
}

void SaveMapStatics(SaveGameData& r) {
    const MapStatics& map = MapController::statics;
    r.MapSize = map.MapLength;
    r.StartedLocationsCount = map.StartedLocationsCountUnModified;
    r.ProceduralLocationsCount = map.ProceduralLocationsCountUnModified;
}

// The flags and passive values have to be in place before InitSkillPanel runs at the end, because
// it works from them. Xp and level are not set here but near the end of ApplySaveGameData.
void LoadSkills(SkillsPanel& skills, const SaveGameData& r) {
    skills.SkillPointsVal = r.XpSkillPointLeft;
    for (std::size_t i = 0; i < Common(r.ActiveSkills, skills.ActiveSkills); ++i)
        skills.ActiveSkills[i].IsReserched = r.ActiveSkills[i];
    for (std::size_t j = 0; j < Common(r.PassiveSkills, skills.AllPassiveSkills); ++j)
        skills.RestorePassiveSkill(skills.AllPassiveSkills[j],
                                   static_cast<int>(r.PassiveSkills[j].x), r.PassiveSkills[j].y);
    // Run again with the researched flags set: each perk's operation is applied
    // once more (without spending a point), as a loaded game's start-up does.
    skills.InitSkillPanel();
}

void LoadBooks(CraftPanel& craft, const Inventory& inventory, Log& log, const SaveGameData& r) {
    // The shelf is walked as far as the file goes; ReadBook itself reports a full shelf.
    for (const std::string& id : r.RecipeBooks) {
        if (id.empty()) continue;
        // A temporary item made from the id and destroyed at the end of this pass; LearnBook gets
        // only a reference to it.
        std::unique_ptr<Item> item = inventory.GetItemById(id);
        const auto* book = As<RecipeBook>(item.get());
        if (!book) {
            log.Errorf("Saved recipe book {} not found; it is left out", id);
            continue;
        }
        // The experience is already part of the saved Xp.
        craft.LearnBook(*book, /*AddXP=*/false);
    }
}

// Remainders fall where the player was saved, not where the player waits
// while the world grows.
class SavedSpotDrop {
public:
    // The player is looked up once and kept as a plain pointer, so the object is meant for the
    // length of one load.
    SavedSpotDrop(GameController& game, Vec2 savedPosition)
        : player_(game.player.Get()), saved_(savedPosition) {}
    // Takes ownership of the item. With no player the loss is logged and the item is destroyed on
    // return.
    void Drop(std::unique_ptr<Item> item, Log& log) {
        if (!player_) {
            log.Errorf("{} x{} could not be placed and there is no player to drop it at",
                       item->Name, item->Amount);
            return;
        }
        // The spot is passed as an offset from where the player is now: saved at (10, 4) with the
        // player at (2, 1) gives (8, 3).
        DropOnGround(std::move(item), player_->gameObject(),
                     saved_ - player_->transform().position());
    }

private:
    Player* player_;
    Vec2 saved_;
};

// Whether an item can go straight back to its old slot. The size check covers the whole stack, so
// 4 units of 0.5 need room for 2, and it applies only to slots that belong to a worn container.
bool FitsSavedSlot(BaseItemSlot& slot, const Item& item, float bonusCarrySize) {
    if (slot.HasItem() || !slot.IsActive() || !slot.CanReceiveItem(&item)) return false;
    const EquipmentSlots* container = slot.myEquipmentSlots;
    return !container || container->HasRoomFor(item.ItemSize * item.Amount, bonusCarrySize);
}

// Worn items go first because the storage slots for the second list depend on them. An item tries
// its own slot, then any place AddItem finds, and finally falls to the ground at the saved
// position. One whose slot number no longer exists is logged and left out, not dropped.
void LoadSlots(PlayerInventory& inventory, Log& log, const SaveGameData& r, SavedSpotDrop& drop) {
    InventorySlots& slots = inventory.slots();
    Inventory& service = inventory.inventory();
    for (std::size_t j = 0; j < r.EquippableItemsToSave.size(); ++j) {
        std::unique_ptr<Item> item =
            ItemFromSave(r.EquippableItemsToSave[j], service, log,
                         "Returned Item was null when loading EquippableItemsToSave");
        if (!item) continue;
        if (j >= slots.equipmentSlots.size()) {
            log.Errorf("Saved equipment slot {} is not on the body; {} is left out", j, item->ID);
            continue;
        }
        EquipmentSlots* slot = slots.equipmentSlots[j].get();
        // Ownership moves into the slot only on this branch. AddItem works through a reference, so
        // after it fails the pointer still owns the item that is handed to Drop.
        if (!slot->HasItem() && slot->CanReceiveItem(item.get())) {
            slot->SetItem(std::move(item));
            // Worn containers open their storage slots for the items below.
            inventory.UpdateInventorySystem();
        } else if (!service.AddItem(*item, {.CanEquip = true})) {
            drop.Drop(std::move(item), log);
        }
    }
    // Run once more before the storage pass, since the AddItem branch above makes no such call
    // itself.
    inventory.UpdateInventorySystem();
    const float bonus = inventory.skills().BonusCarrySize;
    for (std::size_t i = 0; i < r.ItemsToSave.size(); ++i) {
        std::unique_ptr<Item> item = ItemFromSave(
            r.ItemsToSave[i], service, log, "Returned Item was null when loading ItemsToSave");
        if (!item) continue;
        BaseItemSlot* slot = i < slots.itemSlots.size() ? slots.itemSlots[i].get() : nullptr;
        if (!slot) {
            log.Errorf("Saved inventory slot {} is not in the inventory; {} is left out", i,
                       item->ID);
            continue;
        }
        // The inventory is updated after every placed item, so the room check for the next one
        // sees the space already taken.
        if (FitsSavedSlot(*slot, *item, bonus)) {
            slot->SetItem(std::move(item));
            inventory.UpdateInventorySystem();
        } else if (!service.AddItem(*item)) {
            drop.Drop(std::move(item), log);
        }
    }
    service.AmountOfItemsUpdate();
    inventory.UpdateInventorySystem();
}

}  // namespace

// An empty string means the game can be saved; otherwise the text is the reason. The map comes
// first, so an unfinished world is reported even if the player is dead.
std::string WhyNotSaveable(const GameController& game) {
    const MapController* map = MapController::instance;
    if (!map || !map->AlreadyInit) return "The world is still being generated";
    if (game.IsPlayerDead()) return "The player has died";
    return {};
}

SaveGameData BuildSaveGameData(const GameController& game) {
    // From scratch: what no step sets keeps its default (the profession, the weight).
    SaveGameData r(0);
    r.GameVersion = kGameVersion;
    if (const Player* p = game.player.Get()) {
        r.PlayerPosition = p->transform().position();
        r.Hunger = p->needs.HungerSlider.value;
        r.Thirst = p->needs.ThirstSlider.value;
        r.Tiredness = p->needs.TirednessSlider.value;
        r.IsInVehicle = p->IsUsingVehicle;
    }
    r.Name = Player::PlayerName;
    // Clamped before the narrowing cast: an age of 300 is stored as 255, where the cast alone
    // would wrap it to 44.
    r.Age = static_cast<std::uint8_t>(std::clamp(Player::Age, 0, 255));
    if (const SkillsPanel* skills = game.skillPanel.Get()) SaveSkills(*skills, r);
    r.Difficulty = GameController::statics.DifficultyNumber;
    r.Scenario = static_cast<std::uint8_t>(GameController::statics.ScenarioNumber);
    r.Days = game.Days;
    r.Hours = game.Hours;
    r.Minutes = game.Minutes;
    r.Weather = static_cast<std::uint8_t>(game.Weather);
    r.WeatherTime = game.WeatherTime;
    if (const Light2D* sun = game.SunLight.Get()) r.SunBrightness = sun->intensity;
    r.RainToReachLimit = game.RainToReach;
    r.ZombiesKilled = game.statistics.ZombiesKilled;
    r.ContainersSearched = game.statistics.ContainersSearched;
    r.ItemsFound = game.statistics.ItemsFound;
    if (const CraftPanel* craft = game.craftPanel.Get()) SaveBooks(*craft, r);
    if (const HealthPanel* health = game.healthPanel.Get())
        r.AllBodyPartsDataToSave = SaveHealthData(*health);
    if (game.playerInventory) SaveSlots(*game.playerInventory, r);
    SaveMapStatics(r);
    SaveWorldInto(r);
    r.VehicleToSave = SaveAllVehicle();
    return r;
}

// The order matters. Skills come before items because the carry bonus is read while the slots are
// filled, and statistics, Xp and level are written after the steps that could alter them. The
// player is not moved here; the saved position is only passed to the map, the item drops and the
// world records.
void ApplySaveGameData(GameController& game, const SaveGameData& r) {
    Log& log = game.engine().log();
    Player::PlayerName = r.Name;
    Player::Age = r.Age;
    Player::PlayerWeight = r.Weight;
    if (Player* p = game.player.Get()) {
        p->needs.HungerSlider.Set(r.Hunger);
        p->needs.ThirstSlider.Set(r.Thirst);
        p->needs.TirednessSlider.Set(r.Tiredness);
    }
    // The modifiers follow from the numbers (a custom sandbox comes back as
    // the normal preset: only the numbers are kept).
    Menu::SetDifficulty(r.Difficulty);
    Menu::SetSenario(r.Scenario);
    // Written after the two Menu calls, so the saved numbers stand whatever those calls set.
    GameController::statics.DifficultyNumber = r.Difficulty;
    GameController::statics.ScenarioNumber = static_cast<Scenario>(r.Scenario);
    game.Days = r.Days;
    game.Hours = r.Hours;
    game.Minutes = r.Minutes;
    game.Weather = static_cast<dw::Weather>(r.Weather);
    game.WeatherTime = r.WeatherTime;
    if (Light2D* sun = game.SunLight.Get()) sun->intensity = r.SunBrightness;
    game.RainToReach = r.RainToReachLimit;
    if (SkillsPanel* skills = game.skillPanel.Get()) LoadSkills(*skills, r);
    // Books need the inventory too, because their ids are turned into items through it.
    if (game.playerInventory) {
        if (CraftPanel* craft = game.craftPanel.Get())
            LoadBooks(*craft, game.playerInventory->inventory(), log, r);
        SavedSpotDrop drop(game, r.PlayerPosition);
        LoadSlots(*game.playerInventory, log, r, drop);
    }
    // After the items: adding them must not count as finding them.
    game.statistics.ZombiesKilled = r.ZombiesKilled;
    game.statistics.ContainersSearched = r.ContainersSearched;
    game.statistics.ItemsFound = r.ItemsFound;
    // Set a second time round, after the books and items, so the saved totals are final before
    // UpdateStats runs. A saved level below 1 is raised to 1.
    if (SkillsPanel* skills = game.skillPanel.Get()) {
        skills->GeneralXp = r.Xp;
        skills->PlayerLevel = std::max(r.PlayerLevel, 1);
        skills->UpdateStats();
    }
    if (HealthPanel* health = game.healthPanel.Get())
        LoadHealthData(*health, r.AllBodyPartsDataToSave);
    if (MapController* map = MapController::instance) map->PlayerPosition = r.PlayerPosition;
    RestoreWorldRecords(r);
    LoadAllVehicle(r.VehicleToSave);
    log.Infof("Game loaded; Difficulty: {0}; Scenario: {1}", r.Difficulty, r.Scenario);
}

namespace {

/// A player saved at the wheel is put back into the vehicle under them.
void ReenterSavedVehicle(GameController& game) {
    // Distances are compared squared, so the limit is 9: a vehicle offset by (2, 2) gives 8 and is
    // in reach, one at (3, 1) gives 10 and is not. A vehicle at exactly 3 still counts, and of two
    // equally near the later in the list wins.
    constexpr float kReach = 3.0f;
    VehicleDriver* driver = game.vehicleDriver.Get();
    const Player* player = game.player.Get();
    if (!driver || !player) return;
    const Vec2 at = player->transform().position();
    VehicleController* nearest = nullptr;
    float best = kReach * kReach;
    for (const ObjectRef<VehicleController>& ref : game.vehicles.AllVehicles) {
        VehicleController* vehicle = ref.Get();
        if (!vehicle) continue;
        const float d = (vehicle->transform().position() - at).LengthSqr();
        if (d <= best) {
            best = d;
            nearest = vehicle;
        }
    }
    // With no vehicle in reach the player simply stays on foot.
    if (!nearest) return;
    // Has to be set before the call below, which is not told which vehicle to enter.
    driver->NearVehicleController = nearest;
    driver->EnterVehicleFromButton(false);
}

}  // namespace

// The world is restored before the vehicle search, which measures from the player's position at
// that moment and needs the vehicles to be listed already.
void ApplySaveOnWorldEntry(const SaveGameData& record) {
    RestoreWorldOnEntry(record);
    if (GameController* game = GameController::instance; game && record.IsInVehicle)
        ReenterSavedVehicle(*game);
}

}  // namespace dw
