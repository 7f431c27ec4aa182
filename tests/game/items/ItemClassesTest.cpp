#include "game/items/ItemClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace dw {
namespace {

class ItemClassesTest : public testing::TestWithParam<ItemClassEntry> {};

// A row whose factory makes another class would load every item of that
// class wrongly; a copy of another class would change it in play.
TEST_P(ItemClassesTest, TheFactoryAndCloneMakeTheNamedClass) {
    const ItemClassEntry& entry = GetParam();
    EXPECT_EQ(entry.name, EnumName(entry.itemClass));
    std::unique_ptr<Item> made = entry.make();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->itemClass(), entry.itemClass);
    made->Name = "sample";
    std::unique_ptr<Item> copy = made->Clone();
    EXPECT_EQ(copy->itemClass(), entry.itemClass);
    EXPECT_EQ(copy->Name, "sample");
    const ItemClassEntry* found = FindItemClass(entry.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->itemClass, entry.itemClass);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ItemClassesTest, testing::ValuesIn(ItemClasses()),
                         [](const testing::TestParamInfo<ItemClassEntry>& info) {
                             return std::string(info.param.name);
                         });

TEST(ItemClassNamesTest, OnlyExactNamesPickAClass) {
    EXPECT_EQ(FindItemClass(""), nullptr);
    EXPECT_EQ(FindItemClass("fooditem"), nullptr);
    EXPECT_EQ(FindItemClass("FoodItem "), nullptr);
    EXPECT_EQ(FindItemClass("Food"), nullptr);
    ASSERT_NE(FindItemClass("FoodItem"), nullptr);
    EXPECT_EQ(FindItemClass("FoodItem")->itemClass, ItemClass::FoodItem);
}

TEST(ItemClassNamesTest, EachClassKnowsItsOwnNameAndTag) {
    static_assert(RangeWeapon::kClass == ItemClass::RangeWeapon);
    static_assert(RangeWeapon::kClassName == "RangeWeapon");
    static_assert(Melee::kClassName == "Melee");
    static_assert(Item::kClassName == "Item");
    // A subclass answers with its own tag, not its base's.
    RangeWeapon rifle;
    const Melee& asMelee = rifle;
    EXPECT_EQ(asMelee.itemClass(), ItemClass::RangeWeapon);
    EXPECT_FALSE(IsExactly<Melee>(&asMelee));
}

}  // namespace
}  // namespace dw
