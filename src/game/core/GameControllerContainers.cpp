// The game controller's side of the containers: the running game's roll
// factors, drops and message line for a search, and the new world's containers
// coming to life at world entry (after generation, so the world's own draws
// stay as they were).
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/items/GroundDrop.h"
#include "game/items/Item.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"
#include "game/world/Looting.h"
#include "game/world/MapController.h"

namespace dw {

ContainerServices GameController::ContainerRules() {
    ContainerServices services;
    services.factors.ItemSpawnChanceMod = statics.ItemSpawnChanceMod;
    services.factors.LootSpawnrateDifficultyMod = statics.LootSpawnrateDifficultyMod;
    if (const SkillsPanel* skills = skillPanel.Get())
        services.factors.searching = skills->Searching.Value;
    services.factors.statistics = &statistics;
    services.random = &engine().random();
    services.drop = [](std::unique_ptr<Item> item, GameObject& at, Vec2 offset) {
        DropOnGround(std::move(item), at, offset);
    };
    ObjectRef<Player> shown = player;
    services.message = [shown](const std::string& text) {
        if (Player* p = shown.Get()) p->ThrowMessage(text, Color::White());
    };
    return services;
}

int GameController::StartContainers() {
    // Containers inside buildings sit in hidden interiors: every one is looked at.
    std::vector<Looting*> containers;
    for (Component* c : scene().AllComponents())
        if (auto* loot = dynamic_cast<Looting*>(c); loot && !loot->IsDestroyRequested())
            containers.push_back(loot);
    // A restored game takes the containers' states from the save.
    if (MapController::NeedToLoadGame()) return static_cast<int>(containers.size());
    const ContainerServices services = ContainerRules();
    for (Looting* container : containers)
        StartContainer(*container, services);
    return static_cast<int>(containers.size());
}

}  // namespace dw
