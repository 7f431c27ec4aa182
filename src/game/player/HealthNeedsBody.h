#pragma once
// The needs' damage and healing on the health panel's body parts; the bar and
// the death check follow each change.
#include "engine/scene/ObjectRef.h"
#include "game/player/NeedsMinute.h"

namespace dw {

class HealthPanel;

class HealthNeedsBody : public NeedsBody {
public:
    explicit HealthNeedsBody(ObjectRef<HealthPanel> panel) : panel_(panel) {}
    void OverallDamage(float damage) override;
    void BalancedOverallDamage(float percent) override;
    void OverallHeal(float value) override;

private:
    ObjectRef<HealthPanel> panel_;
};

}  // namespace dw
