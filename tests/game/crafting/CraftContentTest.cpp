// The content rules that keep recipes and books within the craft panel's slots.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/crafting/CraftLimits.h"
#include "game/items/ItemCatalogue.h"
#include "support/ContentErrorsText.h"

namespace dw {
namespace {

// Pads the number to 32 lower-case hex digits, so 50 becomes 30 zeros followed by 32. Different
// numbers give different IDs.
std::string Id(int n) {
    return fmt::format("{:032x}", n);
}

// Numbers the books from 1 to count, so the last one has Id(count). Doubled braces are how fmt
// writes a literal brace.
std::string Books(int count) {
    std::string items;
    for (int n = 1; n <= count; ++n)
        items += fmt::format(R"({}{{"class": "RecipeBook", "ID": "{}", "XpToAdd": 5}})",
                             n > 1 ? "," : "", Id(n));
    return "{\"items\": [" + items + "]}";
}

// Feeds the catalogue from strings in memory and keeps only the errors. The default recipe list is
// empty, so the book tests see errors about books alone.
ContentErrors Load(const std::string& books, const std::string& recipes = R"({"recipes": []})") {
    CatalogueSources sources;
    sources.itemFiles.push_back({"data/items/books.json", books});
    sources.recipes = ContentFile{"data/recipes.json", recipes};
    ContentErrors errors;
    ItemCatalogue::Load(sources, errors);
    return errors;
}

TEST(CraftContentTest, EveryKindOfBookFitsTheShelfOfReadBooks) {
    const int fits = static_cast<int>(kLearnedBooksSlots);
    EXPECT_TRUE(Load(Books(fits)).empty()) << test::Joined(Load(Books(fits)));

    // One book over the limit gives a single error, and it names the book that no longer fits, not
    // the whole file.
    const ContentErrors errors = Load(Books(fits + 1));
    ASSERT_EQ(errors.size(), 1u) << test::Joined(errors);
    EXPECT_EQ(errors[0].file, "data/items/books.json");
    EXPECT_NE(errors[0].entry.find(Id(fits + 1)), std::string::npos) << errors[0].ToString();
    EXPECT_NE(errors[0].message.find("shelf of read books is full"), std::string::npos);
}

TEST(CraftContentTest, ARecipeFitsTheSlotsOfItsBlock) {
    // Each entry repeats the ID of the one book loaded, so the items exist and only the number of
    // entries can be wrong. Repeats still take a slot each.
    auto entries = [](std::size_t count) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i)
            list += fmt::format(R"({}{{"Item": "{}"}})", i ? "," : "", Id(1));
        return "[" + list + "]";
    };
    auto recipe = [&](std::size_t materials, std::size_t results) {
        return fmt::format(R"({{"recipes": [{{"ID": "{}", "Materials": {}, "Results": {}}}]}})",
                           Id(50), entries(materials), entries(results));
    };
    EXPECT_TRUE(Load(Books(1), recipe(kRecipeInputSlots, kRecipeOutputSlots)).empty());

    // Both lists are one entry too long, and both messages are expected: an error in Materials
    // must not stop the check of Results.
    const std::string text =
        test::Joined(Load(Books(1), recipe(kRecipeInputSlots + 1, kRecipeOutputSlots + 1)));
    EXPECT_NE(text.find("data/recipes.json"), std::string::npos) << text;
    EXPECT_NE(text.find(fmt::format("Materials: a recipe block shows at most {} materials",
                                    kRecipeInputSlots)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Results: a recipe block shows at most"), std::string::npos) << text;
}

}  // namespace
}  // namespace dw
