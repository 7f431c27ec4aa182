#pragma once
// Card locks: a locked door of a better-kept building takes a key card. The
// cards are the KeyCards pool in its authored order; a building of tier 2 takes
// the first, tier 3 the second, and so on. Tier 1 doors (and any beyond the
// last card) stay plain locks that nothing opens. Carrying the card opens the
// door for good; the card is kept.
#include <functional>
#include <vector>

#include "engine/scene/ObjectRef.h"

namespace dw {

class Building;
class Doors;
class Item;

/// The card a building of `tier` takes, or nullptr.
const Item* KeyCardForTier(int tier, const std::vector<const Item*>& cards);

/// Gives every lockable door of every building the card of its building's tier.
/// Derived from the tier alone, so a restored world gets the same locks.
void AssignKeyCardLocks(const std::vector<ObjectRef<Building>>& buildings,
                        const std::vector<const Item*>& cards);

/// Whether the player carries an item of the given kind; set by the game.
using CarriesItem = std::function<bool(const Item&)>;

/// A locked door tried by the player: opens it when it takes a card `carries`
/// finds. True when it opened.
bool TryKeyCard(Doors& door, const CarriesItem& carries);

}  // namespace dw

namespace dw {

class MapController;

/// Once the world is entered: every building's doors take their cards from
/// the game's catalogue, and doors ask the player's inventory for them.
void ConnectKeyCards(MapController& map);

}  // namespace dw
