#pragma once
// What the player needs from the skills without depending on them: the
// Athletics level for the speed, and a sink for the progress walking earns.
// Until the skills are wired in, the level is 1 and progress goes nowhere.
#include <functional>

namespace dw {

/// The passive skills movement trains.
enum class MovementSkill { Athletics, Strength };

struct PlayerSkillLink {
    /// The Athletics skill's integer level; null means 1.
    std::function<int()> athleticsLevel;
    /// Adds progress to a passive skill; null drops it.
    std::function<void(MovementSkill, float amount)> grantProgress;

    /// The hardiness (TemperatureDurability) skill's level; null means 0.
    std::function<float()> temperatureDurabilityLevel;
    /// Adds progress to the hardiness skill; null drops it.
    std::function<void(float amount)> trainTemperatureDurability;

    float TemperatureDurabilityLevel() const {
        return temperatureDurabilityLevel ? temperatureDurabilityLevel() : 0.0f;
    }
    void TrainTemperatureDurability(float amount) const {
        if (trainTemperatureDurability) trainTemperatureDurability(amount);
    }
    int AthleticsLevel() const { return athleticsLevel ? athleticsLevel() : 1; }
    void Grant(MovementSkill skill, float amount) const {
        if (grantProgress) grantProgress(skill, amount);
    }
};

}  // namespace dw
