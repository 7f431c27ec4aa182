#pragma once
// The skills screen's component and the owner of the player's skill state:
// the passive skills that grow by use, the general experience with the player
// level and skill points it gives, and the perks bought with those points.
// Everything here works without the screen's widgets (tests, headless runs);
// the widgets, when built, only show the state.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/skills/ActiveSkill.h"
#include "game/skills/PassiveSkill.h"
#include "game/skills/SkillsContent.h"

namespace dw {

class Image;
class Light2D;
class SkillTooltip;
class Text;
struct PerkTargets;

class SkillsPanel : public Component {
public:
    static constexpr float PASSIVE_SKILL_XP_GAIN_MOD = 1.0f;
    /// Experience one more player level needs, times the current level.
    static constexpr float NEW_LEVEL_XP_STEP = 20.0f;
    /// The colour of a skill-up message.
    static constexpr Color32 kImprovedColor{0, 255, 0, 255};

    std::array<PassiveSkill, kPassiveSkillNames.size()> AllPassiveSkills;
    // The named passive skills, in the save order of AllPassiveSkills.
    PassiveSkill& Strength = AllPassiveSkills[0];
    PassiveSkill& Athletics = AllPassiveSkills[1];
    PassiveSkill& Fortitude = AllPassiveSkills[2];
    PassiveSkill& Searching = AllPassiveSkills[3];
    PassiveSkill& LockPicking = AllPassiveSkills[4];
    PassiveSkill& Stealth = AllPassiveSkills[5];
    PassiveSkill& CarDriving = AllPassiveSkills[6];
    PassiveSkill& TemperatureDurability = AllPassiveSkills[7];
    PassiveSkill& Metabolism = AllPassiveSkills[8];
    PassiveSkill& Boxing = AllPassiveSkills[9];
    PassiveSkill& BluntWeapons = AllPassiveSkills[10];
    PassiveSkill& Axes = AllPassiveSkills[11];
    PassiveSkill& ShortSharpWeapons = AllPassiveSkills[12];
    PassiveSkill& LongSharpWeapons = AllPassiveSkills[13];
    PassiveSkill& Spears = AllPassiveSkills[14];
    PassiveSkill& Aiming = AllPassiveSkills[15];
    PassiveSkill& Reloading = AllPassiveSkills[16];
    PassiveSkill& WeaponHandling = AllPassiveSkills[17];
    PassiveSkill& Pistols = AllPassiveSkills[18];
    PassiveSkill& SubmachineGun = AllPassiveSkills[19];
    PassiveSkill& Rifles = AllPassiveSkills[20];
    PassiveSkill& MachineGuns = AllPassiveSkills[21];
    PassiveSkill& SniperRifles = AllPassiveSkills[22];
    PassiveSkill& Shotguns = AllPassiveSkills[23];

    /// In the save order (the authored order of data/skills.json).
    std::vector<ActiveSkill> ActiveSkills;
    Color32 ReserchedColor{68, 255, 0, 255};
    ObjectRef<SkillTooltip> skillTooltip;
    /// Shown by the extra-hand-slot perk.
    ObjectRef<GameObject> AdditionalHandSlot;
    ObjectRef<Text> GeneralXPText, SkillPoints, PlayerLevelText;
    ObjectRef<Image> GeneralXPFill;

    int PlayerLevel = 1;
    float GeneralXp = 0.0f;
    int SkillPointsVal = 0;
    float XPGainMod = 1.0f;

    // Wiring, set by the game controller (any may be missing).
    /// What the perks change; perks change nothing without it.
    PerkTargets* perkTargets = nullptr;
    ObjectRef<Light2D> SunLight;
    /// The message line: text, colour, seconds to wait before showing it.
    std::function<void(std::string, Color32, float)> ThrowMessage;
    /// Refreshes the inventory (levels and perks feed carry weight and speed).
    std::function<void()> UpdateInventorySystem;
    /// Adds the crafting perk's recipes to the craft panel.
    std::function<void()> AddCraftingRecipes;

    /// Takes the captions and perk entries of the content (state starts fresh).
    void SetContent(const SkillsContent& content);

    /// Game start, once: the labels, the perk buttons and the passive skills
    /// shown; in a loaded game the researched perks are applied again.
    void InitSkillPanel();
    /// Shows the state again (the screen opening); applies nothing.
    void RefreshSkillPanel();
    void UpdateAllPassiveSkills();
    /// Shows the skill's level and progress on its widgets.
    void UpdatePassiveSkill(PassiveSkill& skill);
    /// Makes every perk button interactable and tinted as its state says; an
    /// unresearched perk with a missing prerequisite is locked. While a saved
    /// game loads (InitSkillPanel), each researched perk's operation is applied
    /// again, without spending a point.
    void ActiveSkillsUpdate();

    /// Adds progress `val` to `skill` (before the difficulty factor, and the
    /// debug factor when `UseDebugModifier`), slower at higher levels; a full
    /// bar raises the level, shows the green message after `OnUpgradeDelay`
    /// seconds and applies the excess again. A non-finite progress is ignored.
    void ChangePassiveSkillVal(PassiveSkill& skill, float val, float OnUpgradeDelay = 0.0f,
                               bool UseDebugModifier = true);
    /// A restored skill: the level at least 1, the fill clamped to 0..1 (0 when not finite).
    void RestorePassiveSkill(PassiveSkill& skill, int level, float fill);

    /// Adds experience (rounded to a whole number after the factors); each
    /// threshold crossed gives a level and a skill point. A non-finite amount is ignored.
    void GetGeneralXP(float XPAmount);
    /// The experience the current level needs: PlayerLevel × 20.
    float CalculateMaxXPForNextLevel() const;
    /// One more skill point (debug menu).
    void DebugGetSkillPoint();
    /// Refreshes the skill-point, level and experience labels.
    void UpdateStats();

    bool IsReserchedAllActiveSkills() const;
    /// Every prerequisite of perk `index` is researched.
    bool IsUnlocked(int index) const;
    /// Perk `index` may be bought now: unresearched, unlocked, a point left.
    bool CanApply(int index) const;
    /// The perk applying `operation`, or -1.
    int FindActiveSkill(std::string_view operation) const;

    /// Runs the perk operation `tagToUnlock`, spending a point when
    /// `needSkillPoint` (refused with none left); marks nothing. False when refused.
    bool FunctionSwitcher(const std::string& tagToUnlock, bool needSkillPoint);
    /// The tooltip's apply button: buys the perk shown there. Refused (false)
    /// when it is researched already, locked, or no point is left.
    bool FunctionSwitcher(bool needSkillPoint);
    /// Buys perk `index` as the apply button does.
    bool ApplyActiveSkill(int index, bool needSkillPoint);

    const char* TypeName() const override { return "SkillsPanel"; }

private:
    /// Set only during InitSkillPanel of a loaded game: later refreshes of the
    /// buttons must not apply the perks again (their effects would add up).
    bool loadingSavedGame_ = false;
    void ShowMessage(std::string text, Color32 color, float delay);
    void RefreshTooltip();
};

}  // namespace dw
