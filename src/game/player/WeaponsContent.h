#pragma once
// How shooting looks: data/tuning/weapons.json names each projectile template
// an ammunition item fires (its sprite, size, whether it can hurt the player),
// the spent shells, and the muzzle flash.
#include <map>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Color.h"
#include "game/player/Bullet.h"

namespace dw {

class ContentSource;

struct MuzzleFlashLook {
    std::string sprite = "muzzle_flash_0";
    float seconds = 0.06f;
    /// Metres in front of the player where the flash sits.
    float reach = 0.3f;
    float lightRadius = 2.5f;
    float lightIntensity = 1.2f;
    Color lightColor{1.0f, 0.82f, 0.5f, 1.0f};
};

struct WeaponsContent {
    /// By projectile name (an ammunition item's `Projectile`).
    std::map<std::string, ProjectileLook> projectiles;
    std::string shellSprite = "bullet_shell";
    /// Shells of rounds firing more than one projectile (shotgun shells).
    std::string multiProjectileShellSprite = "bullet_shell_shotgun";
    MuzzleFlashLook muzzleFlash;

    /// The named projectile, or the default look for an unknown name.
    const ProjectileLook& Projectile(const std::string& name) const;
};

/// Reads data/tuning/weapons.json; problems are recorded in `errors`.
WeaponsContent LoadWeaponsContent(const ContentSource& source, ContentErrors& errors);

}  // namespace dw
