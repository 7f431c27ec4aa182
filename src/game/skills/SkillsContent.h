#pragma once
// The authored content of the skills screen, read from data/skills.json: the
// passive skills' captions (in their fixed save order), the perk entries
// (operation, name, description, icon, group, prerequisites) and the screen's
// own texts. The format is described in data/README.md.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentSource.h"

namespace dw {

/// The passive skills in their fixed order: the save refers to them by index.
inline constexpr std::array<std::string_view, 24> kPassiveSkillNames = {"Strength",
                                                                        "Athletics",
                                                                        "Fortitude",
                                                                        "Searching",
                                                                        "LockPicking",
                                                                        "Stealth",
                                                                        "CarDriving",
                                                                        "TemperatureDurability",
                                                                        "Metabolism",
                                                                        "Boxing",
                                                                        "BluntWeapons",
                                                                        "Axes",
                                                                        "ShortSharpWeapons",
                                                                        "LongSharpWeapons",
                                                                        "Spears",
                                                                        "Aiming",
                                                                        "Reloading",
                                                                        "WeaponHandling",
                                                                        "Pistols",
                                                                        "SubmachineGun",
                                                                        "Rifles",
                                                                        "MachineGuns",
                                                                        "SniperRifles",
                                                                        "Shotguns"};

struct PerkDefinition {
    /// The perk operation it applies (also its scene object's name).
    std::string operation;
    std::string name;
    std::string description;
    /// Sprite name of its icon.
    std::string icon;
    /// The row of the screen it sits in.
    std::string group;
    /// Indices of earlier perks that must be researched first.
    std::vector<int> prerequisites;
};

struct SkillsTexts {
    std::string title = "Skills";
    std::string passiveSkills = "Passive skills";
    std::string perks = "Perks";
    /// "{0}" is the player level.
    std::string level = "Level {0}";
    std::string noSkillPoints = "No skill points left";
    std::string apply = "Learn";
};

struct SkillsContent {
    static constexpr const char* kFile = "skills.json";

    /// Captions of the passive skills, in kPassiveSkillNames order.
    std::array<std::string, kPassiveSkillNames.size()> passiveLabels;
    /// In file order, which is the save order.
    std::vector<PerkDefinition> perks;
    SkillsTexts texts;

    /// Reads kFile; every problem is recorded with its file and key path. A
    /// broken perk entry is left out, and the game refuses to start.
    static SkillsContent Load(const ContentSource& source, ContentErrors& errors);
    static SkillsContent Parse(const ContentFile& file, ContentErrors& errors);
};

}  // namespace dw
