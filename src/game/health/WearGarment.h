#pragma once
// A hit on a body part wears one of the garments covering it.
#include <vector>

namespace dw {

class EquipmentSlots;
class Inventory;
class Random;

/// Picks one of `slots` at random; the garment in it, if any, loses `damage`
/// durability (an equipment slot keeps a broken garment). An empty pick, or
/// no slots, wears nothing.
void DeacreaseClothesDurability(Inventory* inventory, const std::vector<EquipmentSlots*>& slots,
                                float damage, Random& random);

}  // namespace dw
