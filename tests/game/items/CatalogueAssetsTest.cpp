// The authored catalogue against the generated assets: every sprite and clip
// an item names must exist, or the slot shows nothing and the weapon is silent.
// Prefab names (ground objects, world objects, projectiles) are not assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/items/ItemCatalogue.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {
namespace {

namespace fs = std::filesystem;
const fs::path kDataDir = fs::path(DUSTWARD_SOURCE_DIR) / "data";
const fs::path kAssets = fs::path(DUSTWARD_BUILD_DIR) / "assets";

struct FrameSize {
    int w = 0, h = 0;
};

/// Every sprite of every atlas page, by name.
std::map<std::string, FrameSize> LoadSprites() {
    std::map<std::string, FrameSize> sprites;
    for (const auto& e : fs::directory_iterator(kAssets / "atlas")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        nlohmann::json page = nlohmann::json::parse(in);
        for (const auto& [name, s] : page.at("sprites").items())
            sprites[name] = {s.at("w").get<int>(), s.at("h").get<int>()};
    }
    return sprites;
}

std::set<std::string> LoadClips() {
    std::ifstream in(kAssets / "sounds" / "sounds.json");
    std::set<std::string> clips;
    if (!in) return clips;
    const nlohmann::json index = nlohmann::json::parse(in);
    for (const auto& [name, clip] : index.items())
        clips.insert(name);
    return clips;
}

/// A name an item refers to, with the field it sits in.
struct Reference {
    const char* field;
    std::string name;
};

std::vector<Reference> SpritesOf(const Item& item) {
    std::vector<Reference> refs{{"ItemIcon", item.ItemIcon}};
    // A device without its own on and off sprites keeps its icon when switched.
    if (const auto* device = As<PowerConsumableItem>(&item)) {
        if (!device->TurnedOnSprite.empty())
            refs.push_back({"TurnedOnSprite", device->TurnedOnSprite});
        if (!device->TurnedOffSprite.empty())
            refs.push_back({"TurnedOffSprite", device->TurnedOffSprite});
    }
    return refs;
}

std::vector<Reference> ClipsOf(const Item& item) {
    std::vector<Reference> refs;
    // Guns are melee weapons too but leave the hit sound unset.
    if (const auto* melee = As<Melee>(&item); melee && !melee->MeleeHitSound.empty())
        refs.push_back({"MeleeHitSound", melee->MeleeHitSound});
    if (const auto* gun = As<RangeWeapon>(&item)) {
        for (const std::string& clip : gun->fireSounds)
            refs.push_back({"fireSounds", clip});
        for (const std::string& clip : gun->reloadSounds)
            refs.push_back({"reloadSounds", clip});
    }
    return refs;
}

class CatalogueAssetsTest : public ::testing::Test {
protected:
    CatalogueAssetsTest()
        : catalogue_(ItemCatalogue::Load(FolderContentSource(kDataDir), errors_)),
          sprites_(LoadSprites()),
          clips_(LoadClips()) {}

    ContentErrors errors_;
    ItemCatalogue catalogue_;
    std::map<std::string, FrameSize> sprites_;
    std::set<std::string> clips_;
};

TEST_F(CatalogueAssetsTest, EverySpriteAnItemNamesIsAnIconInTheAtlas) {
    ASSERT_GT(catalogue_.AllItems().size(), 200u);
    ASSERT_FALSE(sprites_.empty()) << "no atlas pages under " << kAssets;
    for (const Item* item : catalogue_.AllItems()) {
        for (const Reference& ref : SpritesOf(*item)) {
            auto it = sprites_.find(ref.name);
            if (it == sprites_.end()) {
                ADD_FAILURE() << item->Name << ": " << ref.field << " \"" << ref.name
                              << "\" is not in the atlas";
                continue;
            }
            // A world sprite named by mistake would be squeezed into the slot.
            EXPECT_TRUE(it->second.w == 64 && it->second.h == 64)
                << item->Name << ": " << ref.field << " \"" << ref.name << "\" is " << it->second.w
                << "x" << it->second.h << ", not a 64x64 icon";
        }
    }
}

TEST_F(CatalogueAssetsTest, EveryClipAnItemNamesIsASound) {
    ASSERT_FALSE(clips_.empty()) << "no sounds.json under " << kAssets;
    for (const Item* item : catalogue_.AllItems())
        for (const Reference& ref : ClipsOf(*item))
            EXPECT_TRUE(clips_.count(ref.name))
                << item->Name << ": " << ref.field << " \"" << ref.name << "\" is not a sound clip";
}

TEST_F(CatalogueAssetsTest, EveryGunHasAShotAndAReloadSound) {
    for (const Item* item : catalogue_.AllItems()) {
        const auto* gun = As<RangeWeapon>(item);
        if (!gun) continue;
        EXPECT_FALSE(gun->fireSounds.empty()) << item->Name << " fires silently";
        EXPECT_FALSE(gun->reloadSounds.empty()) << item->Name << " reloads silently";
    }
}

}  // namespace
}  // namespace dw
