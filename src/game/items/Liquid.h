#pragma once
// A liquid (water, fuel...): a data asset of its own that liquid containers refer
// to. Liquids hold no play state, so every container shares the catalogue's one.
#include <string>

#include "engine/core/Color.h"

namespace dw {

/// The liquid the tooltip treats as fuel and a car's drained tank yields.
inline constexpr const char* kFuelLiquidId = "841709bb6a5e6db458da8dbdaade9653";

struct Liquid {
    std::string ID;
    std::string Name;
    float Density = 1.0f;  // kg per litre
    bool CanDrink = false;
    float RestoreHealth = 0.0f;
    // Spelled with a Latin C in code and in the content files, unlike the
    // screen's calorie label.
    float KCAL = 0.0f;
    float Water = 0.0f;
    Color32 Color{255, 255, 255, 255};  // fill of the fullness bar
};

}  // namespace dw
