#pragma once
// The craft panel: the recipes the player knows, one CraftingBlock each, and
// the shelf of read recipe books. Recipes come from the start recipes, the
// crafting perk and books; the shelf is also what a save keeps of the books.
// Its state works without the window's widgets (tests, headless runs).
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/crafting/CraftLimits.h"
#include "game/crafting/CraftingBlock.h"

namespace dw {

class GameObject;
class Inventory;
class RecipeBook;
struct Recipes;

class CraftPanel : public Component {
public:
    static constexpr Color32 CanCraftColor{188, 188, 188, 255};
    static constexpr Color32 CannotCraftColor{106, 106, 106, 125};

    /// Builds an empty block under `parent` (its slots and button in place).
    using BlockTemplate = std::function<CraftingBlock*(GameObject& parent)>;

    /// The known recipes in the order they were learnt.
    std::vector<ObjectRef<CraftingBlock>> LearnedRecipes;
    std::vector<const Recipes*> StartRecipes;
    /// Without a template a block has its slots but no widgets.
    BlockTemplate RecipePrefab;
    /// The read books, first come first placed.
    std::array<CraftingSlot, kLearnedBooksSlots> LearnedBooksSlots;
    /// Where blocks are placed; the panel's own object when unset.
    ObjectRef<GameObject> ScrollViewCont;

    // Wiring (any may be missing).
    /// What the blocks craft from and into.
    Inventory* inventory = nullptr;
    /// General experience for reading (the skills panel's GetGeneralXP).
    std::function<void(float)> GetGeneralXP;
    /// After blocks were added (the window lays its list out again).
    std::function<void()> onRecipesAdded;

    /// Items made this run.
    int crafted = 0;

    CraftPanel();

    /// Learns the start recipes; once, at game start.
    void InitStartRecipes() { AddRecipes(StartRecipes); }
    /// A block for each recipe in order, shown and appended, then a refresh.
    /// A recipe already known is added again.
    void AddRecipes(std::span<const Recipes* const> recipes);
    /// Tints every block and lets its button work exactly when it can be made.
    void UpdateCraftPan();
    /// Puts the book in the first empty shelf slot and, with `AddXP`, grants
    /// its experience. The caller learns its recipes. False when the shelf was
    /// full and the book is not recorded (the experience is still granted).
    bool ReadBook(const RecipeBook& recipeBook, bool AddXP);
    /// Any shelf slot holds a book of this kind.
    bool IsBookReaded(const RecipeBook& recipeBook) const;
    /// Reading as the tooltip's read action does it: the book recorded, its
    /// experience granted when `AddXP`, its recipes learnt.
    void LearnBook(const RecipeBook& recipeBook, bool AddXP);

    const char* TypeName() const override { return "CraftPanel"; }
};

}  // namespace dw
