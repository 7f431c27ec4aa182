#pragma once
// The authored health content: the body figure's parts (hit points, tint,
// neighbours, covering equipment slots, their place and wound marks on the
// figure), the hit table, the catalogue of health effects with their
// treatments, which effects the injury grades use, the treat colours and the
// panels' texts. Read from data/health/ (see data/health/README.md).
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "game/health/HealthEffect.h"
#include "game/health/WoundType.h"

namespace dw {

class ContentSource;
class ItemCatalogue;
struct SlotLayout;

struct WoundMarkDefinition {
    dw::WoundType type = dw::WoundType::Outside_Light;
    /// Top-left corner within its body part on the figure.
    Vec2 at;
};

struct BodyPartDefinition {
    /// The name content and scripts use ("LeftForearm").
    std::string name;
    /// The name shown to the player ("Left forearm").
    std::string label;
    float MaxBodyPartHp = 50.0f;
    float MultiplierToColorChannel = 5.1f;
    /// Authoring value only: the hit table decides where hits land.
    float HitChance = 0.0f;
    /// Indices of the parts that take this part's overflow.
    std::vector<int> NearBodyParts;
    /// Names of the equipment slots whose garments cover the part.
    std::vector<std::string> attachedEquippableSlot;
    /// On the figure: a tinted sprite, placed by its top-left corner.
    std::string shape = "ui_white";
    Vec2 at, size;
    /// The marks, in authored order; each grade's marks keep their order.
    std::vector<WoundMarkDefinition> wounds;
};

struct HealthTexts {
    std::string title = "Health";
    std::string effects = "Injuries and illnesses";
    std::string noEffects = "No injuries or illnesses";
    std::string hoursToRecover = "Hours to recover:{0}";
    std::string weight = "Weight:{0}Kg";
    std::string treat = "Treat";
    std::string healingTitle = "Treatment";
    std::string noTreatment = "Nothing treats this";
};

struct HealthContent {
    static constexpr const char* kBodyFile = "health/body.json";
    static constexpr const char* kEffectsFile = "health/effects.json";
    /// Entries of the hit table.
    static constexpr int kHitTableEntries = 100;

    std::vector<BodyPartDefinition> bodyParts;
    /// Indices of body parts; a part listed k times is hit with chance k/100.
    std::vector<int> BodyPartAttackChance;
    Vec2 figureSize{300, 528};
    float woundMarkSize = 18.0f;

    /// The catalogue of effects (looked up by ID when a save is restored).
    std::vector<HealthEffect> AllHealthEffects;
    /// IDs of the effects the hit grades attach.
    std::string BluntInjury, LightInjury, MediumInjury, HeavyInjury, DeadlyInjury;
    Color32 CanTreat{60, 137, 0, 255};
    Color32 CanNotTreat{150, 17, 0, 255};
    HealthTexts texts;

    /// Index of the body part with that content name, or -1.
    int FindPart(std::string_view name) const;
    /// The catalogue's effect with that ID, or null.
    const HealthEffect* FindEffect(std::string_view id) const;

    /// Reads both files. Treatment items are looked up in `items`; covering
    /// slots must be equipment slots of `slots`. Problems go to `errors`.
    static HealthContent Load(const ContentSource& source, const ItemCatalogue& items,
                              const SlotLayout& slots, ContentErrors& errors);
};

}  // namespace dw
