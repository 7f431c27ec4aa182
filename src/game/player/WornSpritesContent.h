#pragma once
// The authored look of worn equipment on the player figure (data/worn_sprites.json):
// the overlay renderers on the clothes layers, the objects a switched-on lamp
// lights, and per equipment slot the records of which item turns which of them
// on and which it hides. Checked against the items, the slot layout and the
// sprites when it is read.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace dw {

class AnimatorController;
class ContentSource;
class SpriteAtlas;
class ItemCatalogue;
struct ContentFile;
struct SlotLayout;

/// The clothes layers of the figure, drawn over the body; they turn with it.
inline constexpr const char* kClothesLayers[] = {"BackLayer", "TorsoLayer", "HeadLayer"};

/// One overlay renderer: a still sprite, or walk frames that step with the body.
struct WornRendererLook {
    std::string name;
    std::string layer;
    int order = 1;  // above the body, higher on top
    std::string sprite;
    std::string frames;  // a sprite prefix: prefix + each body frame name
};

struct WornLightSpot {
    Vec2 at;  // world units from the object, forward is +y
    float radius = 0.5f;
    float intensity = 1.0f;
};

/// An object kept inactive until a lamp lights it: point lights and/or a sprite.
struct WornObjectLook {
    std::string name;
    std::string layer;
    Vec2 offset;  // world units in the layer, forward is +y
    int order = 1;
    std::string sprite;  // drawn additive and unlit (a beam)
    Color color = Color::White();
    std::vector<WornLightSpot> lights;
};

/// What one item worn in one slot shows: names of renderers and objects.
struct WornRecordEntry {
    std::string ItemToEquip;  // item ID
    std::vector<std::string> spriteToOn, spriteToOff;
    std::string DefaultArms, ArmsWithWeapon;
    std::string LightObject;
    std::vector<std::string> ObjectsToEnable;
};

struct WornSlotEntry {
    int slotIndex = -1;  // into the layout's equipment slots
    std::vector<WornRecordEntry> records;
};

struct WornSpritesContent {
    static constexpr const char* kFile = "worn_sprites.json";
    std::vector<WornRendererLook> renderers;
    std::vector<WornObjectLook> objects;
    std::vector<WornSlotEntry> slots;
};

/// What names the sprites may take: `exists` answers for one sprite, and an
/// animated renderer needs its prefix with every one of `walkFrames`.
struct WornSpriteNames {
    std::function<bool(const std::string&)> exists;
    std::vector<std::string> walkFrames;
};

/// The atlas's sprites (unchecked while it holds none), and every frame of
/// `walk`'s clips (none without it). `atlas` must outlive the result.
WornSpriteNames WornSpriteNamesOf(const SpriteAtlas& atlas, const AnimatorController* walk);

WornSpritesContent ParseWornSprites(const ContentFile& file, const ItemCatalogue& items,
                                    const SlotLayout& layout, const WornSpriteNames& sprites,
                                    ContentErrors& errors);
/// Reads kFile from `source`; a missing file is an error.
WornSpritesContent LoadWornSprites(const ContentSource& source, const ItemCatalogue& items,
                                   const SlotLayout& layout, const WornSpriteNames& sprites,
                                   ContentErrors& errors);

}  // namespace dw
