/*
 * Gives the health tests a wired HealthPanel with made-up content, so that expected numbers can be
 * worked out by hand. SetUp creates the treatment items, builds the content that points to them,
 * hands panel, needs, stats and inventory to each other and only then initialises the panel. Tests
 * reach the body through short accessors, add effects with Attach, move time with Minutes and
 * stock slots with Give or WearCoat. Game-wide statics are shared between tests, so they are reset
 * before and after each one.
 */
#pragma once
// A small body for the health tests: an arm, a chest and a leg of 100 HP in a
// row (arm – chest – leg), each with one wound mark of every grade, and a
// 500 HP reservoir without neighbours, so the parts sum to the 800 HP the
// hit-point bar (0..301, offset 499) is made for. A coat covers the arm and
// the chest. Five injuries and an illness of four hours (no spread), and a
// tiny inventory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/SceneFixture.h"
#include "../items/InventoryFixture.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/health/HealthPanel.h"
#include "game/items/CharacterStat.h"
#include "game/items/InventorySlots.h"
#include "game/player/PlayerNeeds.h"
#include "game/skills/PerkTargets.h"

namespace dw::test {

// Owns everything the panel points to. The panel itself belongs to the scene, which the base tears
// down while these members are still alive.
class HealthTest : public SceneFixture {
protected:
    // The order matters: items come before BuildContent, which stores their addresses, and
    // content, links and covering slots come before InitHealthPanel. The fixed seed makes random
    // results repeat from run to run.
    void SetUp() override {
        ResetGameStatics();
        SceneFixture::SetUp();
        engine.random().Seed(7);
        bandage = MakeItem("bandage", 0.05f, 10);
        scissors = MakeItem("scissors", 0.1f);
        hemostatic = MakeItem("hemostatic", 0.05f, 5);
        BuildContent();
        hooks.inventory = &inventory;
        needs.HpSlider = {0.0f, 301.0f, 301.0f};
        needs.HungerSlider = {0.0f, 2500.0f, 1000.0f};
        panel = Make("Health")->AddComponent<HealthPanel>();
        panel->SetContent(content);
        panel->needs = &needs;
        panel->perkTargets = &perks;
        panel->stats = &stats;
        panel->inventory = &inventory;
        panel->onDeath = [this] { ++deaths; };
        panel->BindCoveringSlots(slots);
        panel->InitHealthPanel();
    }
    // Clears the statics after the scene is gone, so that a test's god mode or difficulty does not
    // reach the next one.
    void TearDown() override {
        SceneFixture::TearDown();
        ResetGameStatics();
    }

    // An effect that lasts four hours, with a range of 0 so that the time does not vary. It takes
    // its icon from the mark it sits on.
    static HealthEffect Injury(const char* id, WoundType type, bool bleeds) {
        HealthEffect effect;
        effect.ID = id;
        effect.Name = id;
        effect.woundType = type;
        effect.IsUsingWoundSprite = true;
        effect.HoursToRecover = 4;
        effect.timeRange = 0;
        effect.UseBleeding = bleeds;
        return effect;
    }

    // Fills the content in code and not from data files, so changes to the authored balance do not
    // move the numbers in these tests.
    void BuildContent() {
        auto part = [](const char* name, float hp, std::vector<int> near,
                       std::vector<std::string> slots, bool marks) {
            BodyPartDefinition def;
            def.name = def.label = name;
            def.MaxBodyPartHp = hp;
            // Scaled so that losing the whole part takes away the full 255 of the colour channel:
            // 2.55 per point at 100 HP, 0.51 at 500.
            def.MultiplierToColorChannel = 255.0f / hp;
            def.NearBodyParts = std::move(near);
            def.attachedEquippableSlot = std::move(slots);
            if (marks)
                for (std::size_t t = 0; t < kWoundMarkTypes; ++t)
                    def.wounds.push_back({static_cast<WoundType>(t), {}});
            return def;
        };
        // Neighbours are indexes into this same list, so its order is fixed: 0 arm, 1 chest, 2
        // leg, 3 the reservoir. The accessors below rely on it too.
        content.bodyParts = {part("Arm", 100, {1}, {"Coat"}, true),
                             part("Chest", 100, {0, 2}, {"Coat"}, true),
                             part("Leg", 100, {1}, {}, true), part("Rest", 500, {}, {}, false)};
        // The hit table lists part indexes. The reservoir's index 3 is left out, so an attack
        // rolled from the table cannot land there.
        content.BodyPartAttackChance = {0, 1, 2};
        // Each inner list is one complete treatment, and any one of them will do. The 5 on the
        // scissors is wear written as a positive number. The cut is completed before it is copied
        // into the effect list, as later changes would not reach the copy.
        HealthEffect cut = Injury("cut", WoundType::Outside_Light, true);
        // Two bandages and the scissors, or one hemostatic bandage.
        cut.ItemsToTreat = {{{{bandage.get(), 2, 0.0f}, {scissors.get(), 1, 5.0f}}},
                            {{{hemostatic.get(), 1, 0.0f}}}};
        content.AllHealthEffects = {Injury("bruise", WoundType::Outside_Bruise, false),
                                    cut,
                                    Injury("laceration", WoundType::Outside_Medium, true),
                                    Injury("deep", WoundType::Outside_Heavy, true),
                                    Injury("gaping", WoundType::Outside_Deadly, true),
                                    Injury("fever", WoundType::Inside_Illness, false)};
        // These must match IDs in the list above, because the injury for a hit is looked up by ID.
        content.BluntInjury = "bruise";
        content.LightInjury = "cut";
        content.MediumInjury = "laceration";
        content.HeavyInjury = "deep";
        content.DeadlyInjury = "gaping";
    }

    /// Every part full and without effects.
    void FreshBody() {
        // Ends the effects first and then fills the hit points. Worn garments, stats and statics
        // keep their values.
        panel->HealAllWounds();
        for (auto& part : panel->bodyParts)
            part->BodyPartHP = part->MaxBodyPartHp;
    }
    BodyPart& Arm() { return *panel->bodyParts[0]; }
    BodyPart& Chest() { return *panel->bodyParts[1]; }
    BodyPart& Leg() { return *panel->bodyParts[2]; }
    BodyPart& Rest() { return *panel->bodyParts[3]; }
    /// The IDs of the effects on `part`, in order.
    static std::vector<std::string> Effects(const BodyPart& part) {
        // Collects copies of the IDs, so the result can be compared with a plain list even after
        // the effects have ended.
        std::vector<std::string> ids;
        for (const auto& e : part.AllHealthEffectsOnBodyPart)
            ids.push_back(e->healthEffect.ID);
        return ids;
    }
    // Uses the first light mark whatever the effect's own grade. The ID must exist in the content
    // and the part must have marks, so this does not work on the reservoir.
    HealthEffectPanel& Attach(BodyPart& part, const char* id) {
        return *part.SetEffect(*content.FindEffect(id), &part.LightWounds()[0]);
    }
    // One small tick stands for one minute.
    void Minutes(int n) {
        for (int i = 0; i < n; ++i)
            panel->HealthSmallTick();
    }
    /// The coat, worn: it covers the arm and the chest.
    ClothesItem& WearCoatOn() {
        EquipmentSlots& slot = WearCoat();
        return *slot.clothesItem();
    }
    EquipmentSlots& WearCoat() {
        EquipmentSlots* slot = slots.FirstEquipmentSlotOfType(EquipmentType::Coat);
        // The weight is updated after the coat is in its slot, so that the inventory's figure
        // includes it.
        slot->SetItem(MakeGarment("coat", EquipmentType::Coat, 2, 2.0f));
        inventory.UpdateInventoryWeight();
        return *slot;
    }
    BaseItemSlot& Slot(int index) { return *slots.ItemSlotByIndex(index); }
    // Puts a copy into the slot, so the original stays as the template that treatments and counts
    // are compared with.
    void Give(const Item& item, int amount, int slot) {
        std::unique_ptr<Item> copy = item.Clone();
        copy->Amount = static_cast<std::int16_t>(amount);
        slots.ItemSlotByIndex(slot)->SetItem(std::move(copy));
    }

    // Declared before the content that holds their addresses, so they are destroyed after it.
    std::unique_ptr<Item> bandage, scissors, hemostatic;
    HealthContent content;
    PlayerNeeds needs;
    PerkTargets perks;
    PlayerStats stats;
    ItemCatalogue catalogue;
    InventorySlots slots{SmallLayout()};
    RecordingHooks hooks;
    RecordingDropper dropper;
    CarrySkills skills;
    Log inventoryLog;
    Random inventoryRandom{7};
    // Comes after everything passed to it, since members are built in the order they are declared.
    // The hooks exist before the inventory, which is why they get their pointer back to it later,
    // in SetUp.
    Inventory inventory{catalogue, slots, hooks, dropper, skills, inventoryLog, inventoryRandom};
    HealthPanel* panel = nullptr;
    int deaths = 0;
};

}  // namespace dw::test
