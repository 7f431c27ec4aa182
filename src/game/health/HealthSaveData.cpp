/*
 * Turns the body parts into plain records for a saved game and puts them back. Both directions
 * pair records with parts by position, so the order of the parts must stay the same between saving
 * and loading.
 */
#include "game/health/HealthSaveData.h"

#include <algorithm>
#include <memory>

#include "game/health/HealthPanel.h"

namespace dw {

std::vector<BodyPartData> SaveHealthData(const HealthPanel& panel) {
    std::vector<BodyPartData> parts;
    for (const auto& part : panel.bodyParts) {
        BodyPartData& data = parts.emplace_back();
        data.BodyPartHP = part->BodyPartHP;
        for (const auto& effect : part->AllHealthEffectsOnBodyPart) {
            const HealthEffect& e = effect->healthEffect;
            // 0 also stands for an effect without a mark, so the loader chooses its path by the
            // grade and not by this number.
            data.AllWounds.push_back(
                {e.ID, static_cast<std::uint8_t>(e.woundType),
                 e.ConnectedWound ? e.ConnectedWound->index : std::uint8_t{0}});
        }
    }
    return parts;
}

void LoadHealthData(HealthPanel& panel, const std::vector<BodyPartData>& parts) {
    // Parts without a record keep the state they already have.
    const std::size_t count = std::min(parts.size(), panel.bodyParts.size());
    for (std::size_t i = 0; i < count; ++i) {
        BodyPart& part = *panel.bodyParts[i];
        part.BodyPartHP = std::clamp(parts[i].BodyPartHP, 0.0f, part.MaxBodyPartHp);
        for (const WoundData& wound : parts[i].AllWounds) {
            std::unique_ptr<HealthEffect> effect = panel.GetEffectById(wound.InjuryID);
            if (!effect) continue;
            // An illness has no mark to show: restoring it by a mark would drop it.
            if (wound.WoundTypeIndex == static_cast<std::uint8_t>(WoundType::Inside_Illness))
                part.SetEffect(*effect, nullptr);
            else
                part.LoadEffect(*effect, wound.WoundTypeIndex, wound.WoundArrayIndex);
        }
        // The hit points were written straight to the field, so the figure is redrawn once they
        // and the effects are in place.
        part.UpdateVisuals();
    }
}

}  // namespace dw
