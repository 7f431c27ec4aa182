#pragma once
// One part of the player's body: its hit points (shown as a tint and a
// percentage on the figure), the health effects on it, its wound marks of
// each grade, the neighbours that take its overflow and the equipment slots
// whose garments cover it. Owned by the health panel, which it reaches for
// the effect catalogue, the random draws and the overall refresh.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "game/health/HealthEffect.h"
#include "game/health/WoundType.h"

namespace dw {

class EquipmentSlots;
class HealthEffectPanel;
class HealthPanel;
class Image;
class Text;

/// A wound mark on the figure.
struct Wound {
    ObjectRef<dw::Image> Image;
    /// The mark's sprite (an effect that uses wound sprites takes it as icon).
    std::string sprite;
    dw::WoundType woundType = dw::WoundType::Outside_Light;
    /// A health effect shows this mark.
    bool IsUsedByEffect = false;
    /// Position within its part's array of this grade (what a save stores).
    std::uint8_t index = 0;

    void Show(bool shown) const;
};

/// The tint of a part with `hp` of `maxHp` left: (1, g, g, 1), g the 8-bit
/// value of 255 − (maxHp − hp) × multiplier, clamped to 0..255 before it is
/// made a byte (so a deep deficit is full red, never a wrapped light tint).
Color BodyPartTint(float hp, float maxHp, float multiplier);
/// "{0}%" of hp / maxHp × 100, one decimal, ties to even.
std::string BodyPartPercentText(float hp, float maxHp);

class BodyPart {
public:
    explicit BodyPart(HealthPanel& panel) : panel_(panel) {}
    BodyPart(const BodyPart&) = delete;
    BodyPart& operator=(const BodyPart&) = delete;
    ~BodyPart();

    // ---- damage and healing ----
    /// A graded hit: effective damage, an injury by its size against the
    /// maximum, overflow for a deadly one, the damage, and a worn garment.
    void CalculateBodyPartDamage(float damage);
    /// Raw damage, no armour or grading; the excess below 0 spreads to the
    /// neighbours. Nothing changes in god mode. Visuals refreshed in any case.
    void GetBodyPartDamage(float damage);
    /// Each living neighbour takes the full amount; a neighbour at 0 passes it
    /// to its own living neighbours.
    void GetDamageOnNearestParts(float damage);
    /// HP + value, kept in 0..max.
    void Heal(float value);
    void UpdateVisuals();
    /// Hides every wound mark (the start of a game, before saved effects return).
    void ClearAllWounds();

    // ---- effects ----
    /// Attaches a copy of `healthEffect`, showing `wound` when it is free.
    HealthEffectPanel* SetEffect(const HealthEffect& healthEffect, Wound* wound);
    /// As SetEffect with the wound `ArrayIndex` of the grade `ArrayType` (0
    /// bruise .. 4 deadly); none and a log when there is no such mark.
    HealthEffectPanel* LoadEffect(const HealthEffect& healthEffect, int ArrayType, int ArrayIndex);
    /// Ends the effect (its mark released) and destroys it.
    void RemoveEffect(HealthEffectPanel& effect);

    /// The marks of one outside grade.
    std::vector<Wound>& Wounds(WoundType type) { return wounds_[static_cast<std::size_t>(type)]; }
    std::vector<Wound>& BruiseWounds() { return Wounds(WoundType::Outside_Bruise); }
    std::vector<Wound>& LightWounds() { return Wounds(WoundType::Outside_Light); }
    std::vector<Wound>& MediumWounds() { return Wounds(WoundType::Outside_Medium); }
    std::vector<Wound>& HeavyWounds() { return Wounds(WoundType::Outside_Heavy); }
    std::vector<Wound>& DeadlyWound() { return Wounds(WoundType::Outside_Deadly); }
    /// Adds a mark of `type` (its index is its place in that grade).
    Wound& AddWound(WoundType type, std::string sprite);

    std::string name;
    std::string label;
    ObjectRef<Image> BodyPartImage;
    ObjectRef<Text> BodyPartHPText;
    std::vector<BodyPart*> NearBodyParts;
    std::vector<EquipmentSlots*> attachedEquippableSlot;
    std::vector<std::unique_ptr<HealthEffectPanel>> AllHealthEffectsOnBodyPart;
    float MaxBodyPartHp = 100.0f;
    float BodyPartHP = 100.0f;
    float MultiplierToColorChannel = 2.55f;
    float HitChance = 0.0f;

    HealthPanel& panel() { return panel_; }

private:
    /// The injury a hit of effective damage `d` leaves: its effect and the
    /// marks it may take; null effect for none.
    struct Grade {
        const HealthEffect* effect = nullptr;
        std::vector<Wound>* wounds = nullptr;
        bool deadly = false;
    };
    Grade GradeHit(float d);

    HealthPanel& panel_;
    std::array<std::vector<Wound>, kWoundMarkTypes> wounds_;
};

}  // namespace dw
