/*
 * Keeps learned recipes as blocks in the panel and read books on a shelf. LearnBook is the full
 * path: ReadBook shelves a copy and grants experience, AddRecipes builds the blocks, and
 * UpdateCraftPan tints them by whether they can be crafted now. Nothing here watches the
 * inventory, so UpdateCraftPan has to be called again after it changes.
 */
#include "game/crafting/CraftPanel.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/items/Item.h"
#include "game/items/ItemSlot.h"
#include "game/items/Recipes.h"
#include "game/items/SlotWidget.h"

namespace dw {

namespace {

std::unique_ptr<BaseItemSlot> DisplaySlot() {
    auto slot = std::make_unique<BaseItemSlot>();
    slot->Interactable = false;
    slot->parentActive = false;
    return slot;
}

/// A block with its display slots but nothing on screen.
CraftingBlock* BareBlock(GameObject& parent) {
    GameObject* go = parent.scene().CreateGameObject("RecipeBlock", &parent);
    auto* block = go->AddComponent<CraftingBlock>();
    block->SlotsInput.resize(kRecipeInputSlots);
    block->SlotsOutput.resize(kRecipeOutputSlots);
    return block;
}

}  // namespace

CraftPanel::CraftPanel() {
    // Each shelf place gets its slot here, since ReadBook and IsBookReaded use it without a null
    // test.
    for (CraftingSlot& shelf : LearnedBooksSlots)
        shelf.slot = DisplaySlot();
}

void CraftPanel::AddRecipes(std::span<const Recipes* const> recipes) {
    GameObject& parent = ScrollViewCont ? *ScrollViewCont.Get() : gameObject();
    for (const Recipes* recipe : recipes) {
        CraftingBlock* block = RecipePrefab ? RecipePrefab(parent) : BareBlock(parent);
        if (!block) continue;
        // A prefab may bring its own slots; just the missing ones are filled, before UpdateRecipe
        // runs.
        for (auto* list : {&block->SlotsInput, &block->SlotsOutput})
            for (CraftingSlot& s : *list)
                if (!s.slot) s.slot = DisplaySlot();
        block->craftingRecipe = recipe;
        block->inventory = inventory;
        // The callback holds this panel's address, so a block must not call it once the panel is
        // gone.
        block->onCrafted = [this] { ++crafted; };
        block->UpdateRecipe();
        LearnedRecipes.emplace_back(block);
    }
    UpdateCraftPan();
    if (onRecipesAdded) onRecipesAdded();
}

void CraftPanel::UpdateCraftPan() {
    for (std::size_t i = 0; i < LearnedRecipes.size(); ++i) {
        CraftingBlock* block = LearnedRecipes[i].Get();
        if (!block) {
            // A destroyed block stays in the list and is reported on each update, while the others
            // are still refreshed.
            engine().log().Errorf("Error! CraftingBlock[{}] in UpdateCraftPan() is null", i);
            continue;
        }
        // Blocks made by this panel share its inventory, also one set later.
        block->inventory = inventory;
        const bool can = block->CanCraft();
        const Color32 tint = can ? CanCraftColor : CannotCraftColor;
        if (Image* background = block->BackGround.Get())
            background->color = Color::FromBytes(tint.r, tint.g, tint.b, tint.a);
        if (Button* button = block->CraftButton.Get()) button->SetInteractable(can);
    }
}

bool CraftPanel::ReadBook(const RecipeBook& recipeBook, bool AddXP) {
    bool recorded = false;
    for (CraftingSlot& shelf : LearnedBooksSlots) {
        // The first free place takes a copy of the book. Duplicates are not looked for here;
        // IsBookReaded answers that.
        if (shelf.slot->HasItem()) continue;
        shelf.slot->SetItem(recipeBook.Clone());
        if (SlotWidget* widget = shelf.widget.Get()) widget->Refresh();
        recorded = true;
        break;
    }
    if (!recorded)
        engine().log().Warningf("No free learned-book slot: \"{}\" is read but not kept",
                                recipeBook.Name);
    // Experience is granted even when the shelf was full.
    if (AddXP && GetGeneralXP) GetGeneralXP(recipeBook.XpToAdd);
    return recorded;
}

bool CraftPanel::IsBookReaded(const RecipeBook& recipeBook) const {
    for (const CraftingSlot& shelf : LearnedBooksSlots)
        if (const Item* held = shelf.slot->item(); held && held->SameKind(recipeBook)) return true;
    return false;
}

void CraftPanel::LearnBook(const RecipeBook& recipeBook, bool AddXP) {
    // A full shelf does not stop the recipes from being added, but IsBookReaded then finds the
    // book only if one of its kind was shelved earlier.
    ReadBook(recipeBook, AddXP);
    AddRecipes(recipeBook.Recipes);
}

}  // namespace dw
