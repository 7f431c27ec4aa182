/*
 * Creates the tooltip and the container chooser, then fills in the references and callbacks they
 * act through. The two steps are separate because connecting needs the player's inventory:
 * BuildItemTooltip has to run first, and ConnectItemTooltip does nothing until both tooltip and
 * inventory exist.
 */
#include "game/items/TooltipWiring.h"

#include "game/core/GameController.h"
#include "game/health/HealthPanel.h"
#include "game/items/CommonItemsPanel.h"
#include "game/items/ItemTooltip.h"
#include "game/items/OnGroundSlotsPanel.h"
#include "game/items/PlayerInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerConsumption.h"
#include "game/ui/AchievementSystem.h"

namespace dw {

void BuildItemTooltip(Scene& scene, GameController& controller) {
    ItemTooltip* tooltip = CreateItemTooltip(scene);
    CommonItemsPanel* panel = CreateCommonItemsPanel(scene);
    tooltip->commonItemsPanel = panel;
    controller.tooltip = tooltip;
    controller.commonItemsPanel = panel;
}

void ConnectItemTooltip(GameController& controller) {
    ItemTooltip* tooltip = controller.tooltip.Get();
    PlayerInventory* carried = controller.playerInventory.get();
    if (!tooltip || !carried) return;
    tooltip->inventory = &carried->inventory();
    tooltip->screens = controller.screens;
    tooltip->inventoryHooks = carried;
    if (CommonItemsPanel* panel = controller.commonItemsPanel.Get()) {
        panel->inventory = &carried->inventory();
        panel->inventoryHooks = carried;
        panel->screens = controller.screens;
    }
    if (OnGroundSlotsPanel* ground = controller.onGroundSlotsPanel.Get()) {
        // Held as an ObjectRef so the callback can check that the tooltip still exists when it is
        // called.
        ObjectRef<ItemTooltip> shown(tooltip);
        ground->hideTooltip = [shown] {
            if (shown) shown->HideTT();
        };
    }
    Player* player = controller.player.Get();
    // Without a player the inventory and ground links above stay in place, but eating, messages
    // and the vehicle check are not connected.
    if (!player) return;
    ConsumptionHooks hooks;
    // Food and medicine heal every body part by an equal share.
    if (HealthPanel* health = controller.healthPanel.Get()) {
        ObjectRef<HealthPanel> body(health);
        hooks.restoreHealth = [body](float total) {
            // The empty check also guards the division below. A total of 35 over 7 parts heals 5
            // each.
            if (!body || body->bodyParts.empty()) return;
            body->OverallHeal(total / static_cast<float>(body->bodyParts.size()));
            body->UpdateHPInSlider();
        };
    }
    // A plain pointer, unlike the references above: the controller must outlive the hooks that
    // capture it.
    GameController* game = &controller;
    hooks.addKcalConsumed = [game](float kcal) { game->statistics.KCALConsumed += kcal; };
    hooks.updateAchievements = [] { UpdateAchievementsOfScene(true); };
    // The tooltip owns this object and also keeps a raw pointer to it, so the two fields have to
    // be replaced together.
    tooltip->ownedConsumption = std::make_shared<PlayerConsumption>(
        player->needs, carried->inventory(), *carried, std::move(hooks));
    tooltip->consumption = tooltip->ownedConsumption.get();
    ObjectRef<Player> who(player);
    tooltip->throwMessage = [who](const std::string& text, Color color) {
        if (Player* p = who.Get()) p->ThrowMessage(text, color);
    };
    tooltip->playerInVehicle = [who] { return who && who->IsUsingVehicle; };
}

}  // namespace dw
