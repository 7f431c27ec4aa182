// The worn look on the player figure: every record goes back to the default
// look before what is worn is applied, sleeves follow the gun, weapon-slot
// records count only in use, lamps shine only while on and charged.
#include "game/player/WornSprites.h"

#include <gtest/gtest.h>

#include "../../support/SceneFixture.h"
#include "../items/InventoryFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/items/InventorySlots.h"

namespace dw::test {
namespace {

// Each number indexes both slots.equipmentSlots and worn->itemsStruct, so a record and the item it
// describes meet through the same slot number.
constexpr int kHelmetSlot = 1, kCoatSlot = 2, kMeleeSlot = 4;

// The charge sits in a separate PowerSourceItem owned by the lamp. IsTurnedOn is left at its
// default here, so a test that depends on the switch has to set it.
std::unique_ptr<PowerConsumableItem> MakeLamp(float charge) {
    auto lamp = std::make_unique<PowerConsumableItem>();
    lamp->ID = "lamp";
    lamp->EquipmentType = EquipmentType::Melee;
    lamp->PowerItem = std::make_unique<PowerSourceItem>();
    lamp->PowerItem->PowerAmount = charge;
    return lamp;
}

class WornSpritesTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        worn = Make("Player")->AddComponent<WornSprites>();
        // There is one list of records per equipment slot. This has to come before the first call
        // of Record, which indexes by slot and does not grow the outer list.
        worn->itemsStruct.resize(slots.equipmentSlots.size());
    }
    SpriteRenderer* Renderer(const std::string& name) {
        SpriteRenderer* r = Make(name)->AddComponent<SpriteRenderer>();
        // Starts off, so a renderer found on later was switched on by the worn look and not by its
        // own default.
        r->SetEnabled(false);
        return r;
    }
    GameObject* Lamp(const std::string& name) {
        GameObject* object = Make(name);
        object->SetActive(false);
        return object;
    }
    // The returned reference points into the slot's list. Adding another record to the same slot
    // may move the elements, so a test that keeps a reference adds no second record to that slot.
    ItemsToDisableStruct& Record(int slot, const std::string& id) {
        ItemsToDisableStruct record;
        record.ItemToEquip = id;
        return worn->itemsStruct[slot].emplace_back(std::move(record));
    }
    void Wear(int slot, std::unique_ptr<Item> item) {
        slots.equipmentSlots[slot]->SetItem(std::move(item));
    }
    void Update(bool gun = false) { worn->UpdateClothAnimations(slots, gun); }

    InventorySlots slots{SmallLayout()};
    WornSprites* worn = nullptr;
};

// Guards the order of work: all slots are reset before one is applied. With the cap on and no
// coat, the parka's record has to reset too, and its reset switches the hair on. Done slot by
// slot, that would come after the cap had hidden the hair.
TEST_F(WornSpritesTest, AGarmentTakenOffRestoresTheDefaultLookThatOthersShare) {
    SpriteRenderer* hair = Renderer("Hair");
    SpriteRenderer* cap = Renderer("Cap");
    SpriteRenderer* hood = Renderer("Hood");
    ItemsToDisableStruct& capRecord = Record(kHelmetSlot, "cap");
    capRecord.spriteToOn = {cap};
    capRecord.spriteToOff = {hair};
    // The coat, in a later slot, hides the same hair while it is worn.
    ItemsToDisableStruct& parka = Record(kCoatSlot, "parka");
    parka.spriteToOn = {hood};
    parka.spriteToOff = {hair};

    Wear(kHelmetSlot, MakeGarment("cap", EquipmentType::Helmet, 0, 0));
    Update();
    EXPECT_TRUE(cap->enabled());
    EXPECT_FALSE(hair->enabled()) << "the coat slot's reset must not bring the hair back";
    EXPECT_FALSE(hood->enabled());

    // Hair began disabled, so finding it enabled after this shows that the reset switches the
    // spriteToOff entries on and does not merely leave them alone.
    slots.equipmentSlots[kHelmetSlot]->TakeItem();
    Update();
    EXPECT_FALSE(cap->enabled());
    EXPECT_TRUE(hair->enabled());

    Wear(kCoatSlot, MakeGarment("parka", EquipmentType::Coat, 2, 4));
    Update();
    EXPECT_TRUE(hood->enabled());
    EXPECT_FALSE(hair->enabled());
}

// Wearing jacket_a is the risky half: the record of jacket_b comes later in the list, and
// resetting it after jacket_a was applied would switch the shared renderer off again. Wearing
// jacket_b covers the opposite order.
TEST_F(WornSpritesTest, TwoItemsOfOneLookShareARendererWhicheverIsListedFirst) {
    SpriteRenderer* jacket = Renderer("Jacket");
    Record(kCoatSlot, "jacket_a").spriteToOn = {jacket};
    Record(kCoatSlot, "jacket_b").spriteToOn = {jacket};
    for (const char* id : {"jacket_a", "jacket_b"}) {
        Wear(kCoatSlot, MakeGarment(id, EquipmentType::Coat, 2, 4));
        Update();
        EXPECT_TRUE(jacket->enabled()) << id;
    }
}

TEST_F(WornSpritesTest, SleevesFollowTheRangedWeapon) {
    SpriteRenderer* sleeves = Renderer("Sleeves");
    SpriteRenderer* gunSleeves = Renderer("GunSleeves");
    ItemsToDisableStruct& coat = Record(kCoatSlot, "coat");
    coat.DefaultArms = sleeves;
    coat.ArmsWithWeapon = gunSleeves;
    Wear(kCoatSlot, MakeGarment("coat", EquipmentType::Coat, 2, 4));

    // The order of the rows matters. The coat is put on once before the loop and comes off at the
    // third row, so rows with the coat worn have to stand first. The third row also starts with
    // the gun sleeves still on from the second and shows that they are cleared.
    struct Case {
        bool worn, gun, sleeves, gunSleeves;
    } cases[] = {
        {true, false, true, false},
        {true, true, false, true},
        {false, true, false, false},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        if (!c.worn) slots.equipmentSlots[kCoatSlot]->TakeItem();
        Update(c.gun);
        EXPECT_EQ(sleeves->enabled(), c.sleeves) << "worn " << c.worn << ", gun " << c.gun;
        EXPECT_EQ(gunSleeves->enabled(), c.gunSleeves) << "worn " << c.worn << ", gun " << c.gun;
    }
}

// The lamp lies in the slot through both updates and only isActiveAsWeapon changes between them,
// so wearing the item is not enough for a weapon slot.
TEST_F(WornSpritesTest, AWeaponSlotShowsOnlyWhileItIsTheWeaponInUse) {
    SpriteRenderer* held = Renderer("Held");
    Record(kMeleeSlot, "lamp").spriteToOn = {held};
    Wear(kMeleeSlot, MakeLamp(50));
    Update();
    EXPECT_FALSE(held->enabled());
    slots.equipmentSlots[kMeleeSlot]->isActiveAsWeapon = true;
    Update();
    EXPECT_TRUE(held->enabled());
}

TEST_F(WornSpritesTest, ALampShinesOnlyWhileOnAndCharged) {
    GameObject* light = Lamp("Light");
    GameObject* beam = Lamp("Beam");
    ItemsToDisableStruct& record = Record(kMeleeSlot, "lamp");
    record.LightObject = light;
    record.ObjectsToEnable = {beam};
    slots.equipmentSlots[kMeleeSlot]->isActiveAsWeapon = true;

    // The flat lamp comes after the shining one on purpose: light and beam are active at that
    // point, so the last row proves that they are switched off again.
    struct Case {
        bool on;
        float charge;
        bool shines;
    } cases[] = {{false, 50, false}, {true, 50, true}, {true, 0, false}};
    for (const Case& c : cases) {
        auto lamp = MakeLamp(c.charge);
        lamp->IsTurnedOn = c.on;
        Wear(kMeleeSlot, std::move(lamp));
        Update();
        EXPECT_EQ(light->activeSelf(), c.shines) << "on " << c.on << ", charge " << c.charge;
        EXPECT_EQ(beam->activeSelf(), c.shines) << "on " << c.on << ", charge " << c.charge;
    }
}

TEST_F(WornSpritesTest, ALampGoesOutWhenItsSourceRunsFlatWithoutARefresh) {
    GameObject* light = Lamp("Light");
    Record(kMeleeSlot, "lamp").LightObject = light;
    slots.equipmentSlots[kMeleeSlot]->isActiveAsWeapon = true;
    auto lamp = MakeLamp(0.05f);
    lamp->IsTurnedOn = true;
    // The slot takes ownership of the lamp in Wear, so a plain pointer is kept beforehand to reach
    // the device afterwards.
    PowerConsumableItem* device = lamp.get();
    Wear(kMeleeSlot, std::move(lamp));
    Update();
    // Stops here if the light never came on, since the final check would then pass without having
    // tested anything.
    ASSERT_TRUE(light->activeSelf());

    device->Discharge(1.0f);
    // There is no call of Update after the discharge. The light has to go out through what runs in
    // the frame itself.
    Frames(1);
    EXPECT_FALSE(light->activeSelf());
}

}  // namespace
}  // namespace dw::test
