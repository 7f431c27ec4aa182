/*
 * Gives a new game record its starting lists, filled with default elements; a negative tree count
 * becomes an empty list, since casting it to std::size_t would ask for a huge one.
 */
#include "game/persistence/SaveRecords.h"

namespace dw {

SaveGameData::SaveGameData(int maxTreeAmount)
    : ActiveSkills(SaveGameSizes::kActiveSkills, false),
      PassiveSkills(SaveGameSizes::kPassiveSkills),
      RecipeBooks(SaveGameSizes::kRecipeBooks),
      ItemsToSave(SaveGameSizes::kItems),
      EquippableItemsToSave(SaveGameSizes::kEquippableItems),
      AllBodyPartsDataToSave(SaveGameSizes::kBodyParts),
      TreesPositionToSave(static_cast<std::size_t>(maxTreeAmount > 0 ? maxTreeAmount : 0)) {}

}  // namespace dw
