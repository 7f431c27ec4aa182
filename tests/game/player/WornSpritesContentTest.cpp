// The worn-sprites file: a record naming what does not exist is a located load
// error, and the shipped file holds together with the shipped items and sprites.
#include "game/player/WornSpritesContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/ContentSource.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/SlotLayout.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// Both IDs are spliced into the catalogue and into the records below, which is what makes a record
// point at an existing item.
constexpr const char* kCap = "00000000000000000000000000000001";
constexpr const char* kLamp = "00000000000000000000000000000002";

// Two items are enough for the reference checks: clothing for the helmet slot that cannot carry a
// light, and a powered device for the melee slot that can.
ItemCatalogue SmallCatalogue() {
    MemoryContentSource source;
    source.Add("items/test.json", std::string(R"({"items": [
        {"class": "ClothesItem", "ID": ")") +
                                      kCap +
                                      R"(", "Name": "Cap", "EquipmentType": "Helmet"},
        {"class": "PowerConsumableItem", "ID": ")" +
                                      kLamp + R"(", "Name": "Torch", "EquipmentType": "Melee"}]})");
    ContentErrors ignored;  // the other catalogue files are not needed here
    return ItemCatalogue::Load(source, ignored);
}

// The order of the array gives the slot index: Helmet is 0 and Melee is 1, which the reading test
// relies on.
SlotLayout SmallLayout() {
    ContentErrors errors;
    SlotLayout layout = SlotLayout::Parse({"inventory_slots.json", R"({"equipmentSlots": [
            {"name": "Helmet", "EquipmentType": "Helmet"},
            {"name": "Melee", "EquipmentType": "Melee", "isWeapon": true}]})"},
                                          errors);
    // A function that returns a value cannot use ASSERT, so a failure here is recorded and the
    // layout is returned all the same.
    EXPECT_TRUE(errors.empty());
    return layout;
}

// Stands in for the atlas: a lookup by name plus the frame suffixes an animated renderer needs.
// The set is static so that the lambda can use it without a capture after this function has
// returned.
WornSpriteNames SmallSprites() {
    static const std::set<std::string> known = {"cap", "hair", "beam", "sleeve_walk_0",
                                                "sleeve_walk_1"};
    return {[](const std::string& name) { return known.contains(name); }, {"walk_0", "walk_1"}};
}

// A fragment without its outer braces, so that callers can add slots or another renderer. The
// three renderers take indices 0 to 2, which is why an added one is reported as renderers[3].
constexpr const char* kRenderers = R"("renderers": [
    {"name": "Hair", "layer": "HeadLayer", "order": 20, "sprite": "hair"},
    {"name": "Cap", "layer": "HeadLayer", "order": 24, "sprite": "cap"},
    {"name": "Sleeves", "layer": "TorsoLayer", "frames": "sleeve_"}],
    "objects": [{"name": "Beam", "layer": "TorsoLayer", "sprite": "beam"}])";

// Takes the slots as a JSON member, key included, and joins it to the shared renderers to make a
// whole file. The errors are the result; the content is handed over only when the caller asks for
// it.
ContentErrors Parse(const std::string& slots, WornSpritesContent* out = nullptr) {
    ContentErrors errors;
    const ItemCatalogue items = SmallCatalogue();
    WornSpritesContent content =
        ParseWornSprites({"worn_sprites.json", std::string("{") + kRenderers + ", " + slots + "}"},
                         items, SmallLayout(), SmallSprites(), errors);
    if (out) *out = std::move(content);
    return errors;
}

TEST(WornSpritesContentTest, ReadsRecordsIntoTheirSlots) {
    WornSpritesContent content;
    const ContentErrors errors = Parse(std::string(R"("slots": {
        "Melee": [{"item": ")") + kLamp + R"(", "light": "Beam"}],
        "Helmet": [{"item": ")" + kCap + R"(", "on": ["Cap"], "off": ["Hair"]}]})",
                                       &content);
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    ASSERT_EQ(content.renderers.size(), 3u);
    ASSERT_EQ(content.slots.size(), 2u);
    // Slots are told apart by their index and not by their place in the list, so the test does not
    // depend on the order in which they were read.
    for (const WornSlotEntry& slot : content.slots) {
        ASSERT_EQ(slot.records.size(), 1u);
        const WornRecordEntry& record = slot.records[0];
        if (slot.slotIndex == 0) {
            EXPECT_EQ(record.ItemToEquip, kCap);
            EXPECT_EQ(record.spriteToOff, std::vector<std::string>{"Hair"});
        } else {
            EXPECT_EQ(slot.slotIndex, 1);
            EXPECT_EQ(record.LightObject, "Beam");
        }
    }
}

TEST(WornSpritesContentTest, ABrokenReferenceIsALocatedError) {
    // These are strings and not the raw constants because two character pointers cannot be joined
    // with a plus.
    const std::string cap = kCap, lamp = kLamp;
    struct Case {
        std::string slots;
        std::string path;
        std::string message;
    } cases[] = {
        {R"("slots": {"Helmet": [{"item": "0123456789abcdef0123456789abcdef", "on": ["Cap"]}]})",
         "slots.Helmet[0].item", "no item with ID"},
        {R"("slots": {"Melee": [{"item": ")" + cap + R"(", "on": ["Cap"]}]})",
         "slots.Melee[0].item", "never worn in the Melee slot"},
        {R"("slots": {"Boots": [{"item": ")" + cap + R"("}]})", "slots.Boots",
         "no equipment slot named"},
        {R"("slots": {"Helmet": [{"item": ")" + cap + R"(", "on": ["Hat"]}]})",
         "slots.Helmet[0].on[0]", "no renderer named \"Hat\""},
        {R"("slots": {"Helmet": [{"item": ")" + cap + R"(", "arms": "Sleeves"}]})",
         "slots.Helmet[0].arms", "needs \"armsWithWeapon\""},
        {R"("slots": {"Helmet": [{"item": ")" + cap + R"(", "light": "Beam"}]})",
         "slots.Helmet[0].light", "no device"},
        {R"("slots": {"Melee": [{"item": ")" + lamp + R"(", "enable": ["Beam"]}]})",
         "slots.Melee[0].enable", "needs a \"light\""},
        {R"("slots": {"Helmet": [{"item": ")" + cap + R"(", "off": ["Hair"], "hides": []}]})",
         "slots.Helmet[0].hides", ""},
    };
    for (const Case& c : cases) {
        const ContentErrors errors = Parse(c.slots);
        // Each case breaks one thing and must give exactly one error, so a bad reference may not
        // set off further ones. Stopping here also keeps errors[0] below from reading an empty
        // list.
        ASSERT_EQ(errors.size(), 1u) << c.slots;
        EXPECT_EQ(errors[0].file, "worn_sprites.json");
        EXPECT_EQ(errors[0].keyPath, c.path) << errors[0].ToString();
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();
    }
}

TEST(WornSpritesContentTest, AnUnknownSpriteIsALocatedError) {
    struct Case {
        std::string renderer;
        std::string path;
        std::string message;
    } cases[] = {
        {R"({"name": "A", "layer": "HeadLayer", "sprite": "wig"})", "renderers[3].sprite",
         "unknown sprite \"wig\""},
        // Every walk frame of an animated renderer must exist.
        {R"({"name": "A", "layer": "HeadLayer", "frames": "cape_"})", "renderers[3].frames",
         "unknown sprite \"cape_walk_0\""},
        {R"({"name": "A", "layer": "LegLayer", "sprite": "cap"})", "renderers[3].layer",
         "unknown clothes layer"},
        {R"({"name": "Cap", "layer": "HeadLayer", "sprite": "cap"})", "renderers[3].name",
         "named twice"},
    };
    const ItemCatalogue items = SmallCatalogue();
    const SlotLayout layout = SmallLayout();
    for (const Case& c : cases) {
        std::string text = std::string("{") + kRenderers + "}";
        // The first closing of an array followed by a comma is the end of the renderers. Inserting
        // one character later, after the brace but before the bracket, appends the new renderer to
        // that array.
        text.insert(text.find("}],") + 1, ", " + c.renderer);
        ContentErrors errors;
        ParseWornSprites({"worn_sprites.json", text}, items, layout, SmallSprites(), errors);
        // One error is expected even for the cape, where both walk frames are missing: the first
        // missing frame is named and the second is not reported separately.
        ASSERT_EQ(errors.size(), 1u) << c.renderer;
        EXPECT_EQ(errors[0].keyPath, c.path) << errors[0].ToString();
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();
    }
}

// Reads the atlas from the build folder and the data from the source folder, so the atlas must
// have been built first; a missing folder throws and fails the test.
TEST(WornSpritesContentTest, TheShippedFileMatchesTheItemsSlotsAndSprites) {
    std::set<std::string> sprites;
    for (const auto& e : fs::directory_iterator(fs::path(DUSTWARD_BUILD_DIR) / "assets/atlas")) {
        // Only the JSON pages list sprite names; other files in the folder are passed over. Names
        // from all pages go into one set, so it does not matter which page holds a sprite.
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const nlohmann::json page = nlohmann::json::parse(in);
        for (const auto& [name, s] : page.at("sprites").items())
            sprites.insert(name);
    }
    const FolderContentSource source(fs::path(DUSTWARD_SOURCE_DIR) / "data");
    ContentErrors errors;
    const ItemCatalogue items = ItemCatalogue::Load(source, errors);
    const SlotLayout layout = SlotLayout::Load(source, errors);
    // Items and slots must load without errors first, because the same list is passed on and
    // whatever it holds afterwards then belongs to the worn sprites.
    ASSERT_TRUE(errors.empty());
    // The lookup refers to the set above without copying it. The shipped animation has four walk
    // frames, so an animated renderer needs all four here, against two in the small set.
    WornSpriteNames names{[&](const std::string& name) { return sprites.contains(name); },
                          {"walk_0", "walk_1", "walk_2", "walk_3"}};
    const WornSpritesContent content = LoadWornSprites(source, items, layout, names, errors);
    // Reports each error as its own failure, so one run shows everything that is wrong in the
    // shipped file.
    for (const ContentError& e : errors)
        ADD_FAILURE() << e.ToString();
    // A file without any slots would load without errors too, so this keeps the test from passing
    // on nothing.
    EXPECT_FALSE(content.slots.empty());
}

}  // namespace
}  // namespace dw
