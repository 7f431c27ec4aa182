#pragma once
// One health effect on a body part, as it runs: its own copy of the authored
// effect (whose HoursToRecover counts down), whether it has become infected,
// and its row in the health screen's effect list (any of which may be
// missing headless). Owned by its body part.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/health/HealthEffect.h"

namespace dw {

class BodyPart;
class Image;
class Text;

/// An effect's duration is drawn from hours − range up to hours + range − 1;
/// the draw is kept within 1..255 so it fits its byte without wrapping (a
/// draw of 0 or less would otherwise last about 255 hours).
int ClampDrawnHours(int drawn);
/// Out of 10000, the chance per game minute that an effect becomes infected:
/// ⌊9 ÷ the immunity modifier⌋ (4 at 2, none above 9).
int InfectionThreshold(float immunityMod);

class HealthEffectPanel {
public:
    HealthEffectPanel(BodyPart& bodyPart, HealthEffect effect)
        : myBodyPart(bodyPart), healthEffect(std::move(effect)) {}
    ~HealthEffectPanel();
    HealthEffectPanel(const HealthEffectPanel&) = delete;
    HealthEffectPanel& operator=(const HealthEffectPanel&) = delete;

    /// Shows the name and description, draws the duration, shows the icon and
    /// the bleeding mark, hides the infection mark.
    void Init();
    /// Each game minute: infection, its damage, bleeding and its traces.
    void HealthPanelSmallTick();
    /// Each game hour: one hour less; the effect ends when none is left.
    /// Returns true when it ended (this object is then destroyed).
    bool HealthPanelBigTick();
    /// Ends the effect by time (destroys this object).
    void TimeTreat();
    /// Ends the effect by treatment (destroys this object).
    void ForceTreat();
    /// The row's treat button: the healing panel shows this effect's options.
    void TreatFromMainButton();

    /// The row's "Hours to recover:{0}".
    std::string HoursText() const;
    void ShowHours();

    bool IsInfected = false;
    BodyPart& myBodyPart;
    HealthEffect healthEffect;

    // The row in the effect list.
    ObjectRef<GameObject> row;
    ObjectRef<Text> NameText, DescriptionText, TimeToRecover, BodyPartText;
    ObjectRef<Image> EffectIcon, BleedingImage, InfectionImage;
};

}  // namespace dw
