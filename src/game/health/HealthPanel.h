#pragma once
// The health screen and the owner of the player's health: the body parts,
// the effect catalogue, the per-minute and per-hour health ticks, damage and
// healing of the whole body, the hit-point bar with its blood vignette, the
// body-weight drift, and death when the hit points are gone. The screen is a
// window over the game (the body figure, the effect list with a treat button
// per effect, the weight line); H, the HUD's health button and its close
// button open and close it, Escape closes it through the screen stack.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/health/BodyPart.h"
#include "game/health/HealthContent.h"
#include "game/health/HealthEffectPanel.h"
#include "game/ui/GameWindow.h"

namespace dw {

class Button;
class HealingScrollPanel;
class Image;
class Inventory;
class InventorySlots;
class Random;
class ScreenStack;
class Text;
struct PerkTargets;
struct PlayerNeeds;
struct PlayerStats;

class HealthPanel : public GameWindow {
public:
    static constexpr std::int16_t INFECTION_GET_CHANCE = 9;
    static constexpr float MIN_PLAYER_WEIGHT = 50.0f;
    static constexpr float MAX_PLAYER_WEIGHT = 150.0f;
    static constexpr float INFECTION_DAMAGE = 0.12f;
    static constexpr float BLOOD_DITRTYNESS_SPEED = 0.2f;
    static constexpr float REGEN_SPEED = 0.0275f;
    /// The hit-point bar shows the sum of the parts' HP less this.
    static constexpr float HP_BAR_OFFSET = 499.0f;
    /// Below this bar value the blood vignette shows.
    static constexpr float BLOOD_VIGNETTE_BELOW = 255.0f;
    static constexpr float BLEEDING_DAMAGE = 0.7f;

    // ---- state ----
    std::vector<std::unique_ptr<BodyPart>> bodyParts;
    std::vector<BodyPart*> BodyPartAttackChance;
    const HealthEffect* BluntInjury = nullptr;
    const HealthEffect* LightInjury = nullptr;
    const HealthEffect* MediumInjury = nullptr;
    const HealthEffect* HeavyInjury = nullptr;
    const HealthEffect* DeadlyInjury = nullptr;
    /// The catalogue and texts (the session's; they outlive the scene).
    const HealthContent* content = nullptr;
    /// The player is dead: the hit-point bar reached 0 outside god mode.
    bool dead = false;

    // ---- what it reads and changes elsewhere (any may be unset in tests) ----
    /// The bars: HpSlider is set from the parts, HungerSlider drives the weight.
    PlayerNeeds* needs = nullptr;
    /// Where the perks put the bleeding damage and the infection immunity.
    const PerkTargets* perkTargets = nullptr;
    /// Counts and takes the items treatments need; wears garments.
    Inventory* inventory = nullptr;
    /// DefenceBonus: the percent of a hit the worn clothes absorb.
    PlayerStats* stats = nullptr;
    /// The Fortitude skill's level, taken off every hit.
    std::function<float()> fortitudeLevel;
    /// The player drives: no blood traces then.
    std::function<bool()> playerInVehicle;
    /// A blood trace at the player (heavy and deadly bleeding), gone after 120 s.
    std::function<void()> dropBloodTrace;
    /// Called once when the player dies (the death screen and the save's end).
    std::function<void()> onDeath;
    /// The hit-point bar changed (its trend arrow).
    std::function<void()> onHpChanged;

    // ---- the screen ----
    ObjectRef<GameObject> EffectsScrollView;
    ObjectRef<Text> NoEffectsText;
    ObjectRef<GameObject> IncreaceWeight, StableWeight, DecreaseWeight;
    ObjectRef<Text> WeightText;
    ObjectRef<Text> OverallText;
    ObjectRef<Image> BloodVignette;
    ObjectRef<HealingScrollPanel> HealingScrollBar;

    /// Builds the body parts, the hit table and the injury effects from
    /// `health` (which must outlive the panel).
    void SetContent(const HealthContent& health);
    /// Looks the parts' covering equipment slots up by name.
    void BindCoveringSlots(InventorySlots& slots);

    // ---- the health system ----
    /// The start of a game: every wound mark hidden.
    void InitHealthPanel();
    /// A copy of the catalogue's effect with that ID; null when there is none.
    std::unique_ptr<HealthEffect> GetEffectById(std::string_view id) const;
    /// A hit on the player: a body part drawn from the hit table takes it.
    void GetDamage(float damage);
    /// The effective damage of a hit: difficulty × (damage less the defence
    /// share less the fortitude level), never below 0 (a hit never heals).
    float CalculateDamage(float damage);
    void HealthSmallTick();
    void HealthBigTick();
    /// The body weight drifts with hunger (run by every inventory update).
    void UpdateHealthSystem();
    void GetOverallDamage(float damage);
    void GetSplittedOverallDamage(float damage);
    void GetBalancedOverallDamage(float percent);
    /// One amount over the parts in order, each filling its deficit from it.
    void Heal(float value);
    /// Each part gains `value`, at most to its maximum.
    void OverallHeal(float value);
    /// Sets the hit-point bar from the parts, shows the blood vignette, and
    /// checks for death.
    void UpdateHPInSlider();
    /// Ends every effect on every body part.
    void HealAllWounds();
    /// Unless in god mode, death once the hit-point bar is at 0.
    void CheckOnDeath();

    // ---- read-outs ----
    float SumOfHp() const;
    float SumOfMaxHp() const;
    /// The whole body's HP as a percentage of its maximum.
    float OverallHealthPercent() const;
    int EffectCount() const;
    bool IsBleeding() const;
    /// The body part with that content name, or null.
    BodyPart* FindPart(std::string_view name);
    /// The catalogue effect a grade attaches (bruise .. deadly), or null.
    const HealthEffect* InjuryOf(WoundType type) const;
    /// The values the perks change.
    float BleedingDamage() const;
    bool CanGetInfection() const;
    Random& random();

    // ---- the screen ----
    /// The weight line and icon as they stand, without drift.
    void ShowWeight(int trend);
    /// Builds the effect's row in the list (when the screen exists).
    void CreateEffectRow(HealthEffectPanel& effect);
    /// Shows the "no effects" line exactly when no effect is listed.
    void RefreshEffectList();

    void Update() override;
    const char* TypeName() const override { return "HealthPanel"; }

protected:
    /// The weight, bar and effect list refreshed.
    void OnOpened() override;
    /// A treatment chooser still open closes with it.
    void OnClosing() override;

private:
    int weightTrend_ = 0;
};

}  // namespace dw
