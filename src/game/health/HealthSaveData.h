#pragma once
// What a saved game keeps of the body: each part's hit points and, per
// health effect on it, the effect's ID, its grade and the wound mark it shows.
// Remaining hours are not kept: a restored effect draws a fresh duration.
#include <cstdint>
#include <string>
#include <vector>

namespace dw {

class HealthPanel;

struct WoundData {
    std::string InjuryID;
    /// The effect's WoundType.
    std::uint8_t WoundTypeIndex = 0;
    /// The shown mark's place among its grade's marks; 0 when it shows none.
    std::uint8_t WoundArrayIndex = 0;
};

struct BodyPartData {
    float BodyPartHP = 0.0f;
    std::vector<WoundData> AllWounds;
};

/// One record per body part, in the parts' order.
std::vector<BodyPartData> SaveHealthData(const HealthPanel& panel);
/// Restores the parts' hit points and effects (after InitHealthPanel). An
/// unknown effect ID is skipped; an illness, which has no mark, comes back
/// without one; a record beyond the parts is ignored.
void LoadHealthData(HealthPanel& panel, const std::vector<BodyPartData>& parts);

}  // namespace dw
