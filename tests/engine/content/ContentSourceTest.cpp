/*
 * Checks which relative paths a content source accepts and how the in-memory source lists folders
 * and reports absent files. Files are added under plain paths and come back with "data/" in front,
 * the same form the error texts use.
 */
#include "engine/content/ContentSource.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(ContentSourceTest, PlainPathsOnly) {
    for (const char* good : {"a.json", "items/food.json"})
        EXPECT_TRUE(ContentSource::IsPlainPath(good)) << good;
    // Refused are empty, rooted and backslashed paths, and those with an empty, "." or ".."
    // segment, even where the dots might cancel out.
    for (const char* bad : {"", "/etc/passwd", "../x.json", "items/../../x", "a//b", "a\\b", "./a"})
        EXPECT_FALSE(ContentSource::IsPlainPath(bad)) << bad;
}

TEST(ContentSourceTest, FoldersListTheirJsonFilesInOrderAndMissingOnesAreErrors) {
    MemoryContentSource source;
    source.Add("items/b.json", "{}");
    source.Add("items/a.json", "[]");
    source.Add("items/notes.txt", "");
    source.Add("items/sub/c.json", "{}");
    ContentErrors errors;
    // b.json was added first, so the result must be sorted by name. The text file and the file in
    // the subfolder are left out.
    std::vector<ContentFile> files = source.ReadFolder("items", errors);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "data/items/a.json");
    EXPECT_EQ(files[1].name, "data/items/b.json");
    EXPECT_TRUE(errors.empty());

    EXPECT_FALSE(source.ReadFile("liquids.json", errors));
    EXPECT_TRUE(source.ReadFolder("world", errors).empty());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "data/liquids.json: cannot be read");
    EXPECT_EQ(errors[1].ToString(), "data/world: cannot be listed");
    // Takes no error list: absence is a normal answer here, whereas ReadFile above records it.
    EXPECT_FALSE(source.ReadIfPresent("recipes.json"));
}

}  // namespace
}  // namespace dw
