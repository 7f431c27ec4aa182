/*
 * Turns the weapons tuning file into a WeaponsContent and answers lookups by projectile name.
 * Loading starts from the structs' default values and overwrites them field by field, so a missing
 * or unreadable file still yields a usable look. Problems are gathered in the error list and do
 * not stop the load.
 */
#include "game/player/WeaponsContent.h"

#include <optional>

#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentSource.h"

namespace dw {

namespace {
constexpr const char* kTuning = "tuning/weapons.json";
}  // namespace

const ProjectileLook& WeaponsContent::Projectile(const std::string& name) const {
    // Static, so the reference handed out for an unknown name stays valid after the return.
    static const ProjectileLook fallback;
    auto it = projectiles.find(name);
    return it == projectiles.end() ? fallback : it->second;
}

WeaponsContent LoadWeaponsContent(const ContentSource& source, ContentErrors& errors) {
    WeaponsContent out;
    std::optional<ContentFile> file = source.ReadFile(kTuning, errors);
    if (!file) return out;
    std::optional<content::Json> doc = content::Parse(*file, errors);
    if (!doc) return out;
    ContentReader root(*doc, errors, file->name);
    if (!root.IsObject()) return out;
    if (const content::Json* list = root.Take("projectiles")) {
        ContentReader projectiles(root, "projectiles", *list);
        if (projectiles.IsObject())
            for (const auto& [name, value] : list->items()) {
                ContentReader entry(projectiles, name, value);
                // An entry that is no object is left out, and its name then gets the fallback
                // look; the other entries are still read.
                if (!entry.IsObject()) continue;
                projectiles.Take(name);
                ProjectileLook look;
                entry.Read("sprite", look.sprite);
                // The two numbers after a field are its permitted range, here 0.001 to 1.
                entry.Read("radius", look.radius, 0.001f, 1.0f);
                entry.Read("canHitPlayer", look.canHitPlayer);
                entry.Read("ammoId", look.ammoId);
                out.projectiles[name] = std::move(look);
            }
    }
    root.Read("shellSprite", out.shellSprite);
    root.Read("multiProjectileShellSprite", out.multiProjectileShellSprite);
    if (const content::Json* flash = root.Take("muzzleFlash")) {
        ContentReader f(root, "muzzleFlash", *flash);
        if (f.IsObject()) {
            // A reference into `out`, so the reads below change the result directly.
            MuzzleFlashLook& look = out.muzzleFlash;
            f.Read("sprite", look.sprite);
            f.Read("seconds", look.seconds, 0.01f, 1.0f);
            f.Read("reach", look.reach, 0.0f, 2.0f);
            f.Read("lightRadius", look.lightRadius, 0.1f, 20.0f);
            f.Read("lightIntensity", look.lightIntensity, 0.0f, 10.0f);
            f.Read("lightColor", look.lightColor);
        }
    }
    return out;
}

}  // namespace dw
