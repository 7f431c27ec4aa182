// The game controller's side of crafting: the panel crafts from the player's
// inventory, is refreshed by every inventory update, gains recipes from the
// crafting perk and experience for read books, learns the books the tooltip
// reads, and knows the start recipes.
#include "game/core/GameController.h"
#include "game/crafting/CraftPanel.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemTooltip.h"
#include "game/items/PlayerInventory.h"
#include "game/skills/SkillsPanel.h"

namespace dw {

void GameController::StartCrafting() {
    CraftPanel* panel = craftPanel.Get();
    if (!panel) return;
    if (playerInventory) {
        panel->inventory = &playerInventory->inventory();
        ObjectRef<CraftPanel> target(panel);
        playerInventory->character().updateCraftPan = [target] {
            if (target) target->UpdateCraftPan();
        };
    }
    panel->GetGeneralXP = [this](float amount) { GainExperience(amount); };
    if (SkillsPanel* skills = skillPanel.Get(); skills && catalogue) {
        const ItemCatalogue* items = catalogue;
        ObjectRef<CraftPanel> target(panel);
        skills->AddCraftingRecipes = [target, items] {
            if (target) target->AddRecipes(items->CraftingRecipes());
        };
    }
    // The tooltip's read button: a book read teaches its recipes and goes on the shelf.
    if (ItemTooltip* shown = tooltip.Get()) {
        ObjectRef<CraftPanel> target(panel);
        shown->readBook = [target](const RecipeBook& book) {
            if (target) target->LearnBook(book, true);
        };
        shown->isBookRead = [target](const RecipeBook& book) {
            return target && target->IsBookReaded(book);
        };
    }
    if (catalogue) panel->StartRecipes = catalogue->StartRecipes();
    panel->InitStartRecipes();
}

}  // namespace dw
