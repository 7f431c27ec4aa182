#pragma once
// The sound families, one file each; every function adds its clips to the set.
#include "ClipSet.h"

namespace dw::sound {

void AddWeaponSounds(ClipSet& set);    // shots, reloads, empty click, impacts, melee
void AddCreatureSounds(ClipSet& set);  // zombies, bomber explosion, distant world noises
void AddWorldSounds(ClipSet& set);     // footsteps, doors, containers, items, eating, scenery
void AddVehicleSounds(ClipSet& set);   // car doors, engine start and idle, horn, crash, air drop
void AddAmbientLoops(ClipSet& set);    // rain, wind, sand storm, snow storm, power cut
void AddUiSounds(ClipSet& set);        // click, notification, level up
void AddMusicTracks(ClipSet& set);     // day and night music

}  // namespace dw::sound
