/*
 * Drives PrefabLibrary with JSON held in memory. A test writes files into a MemoryContentSource,
 * loads the folder, then checks the names that were accepted, the objects Instantiate puts in the
 * scene, or the text in the engine log. The fixture registers three component loaders and a small
 * layer table before each test, and these decide which keys, types and layer names a file may use.
 * Files have to be written before the load, and Make needs a library, which exists only once
 * LoadAll or the test itself has created one.
 */
#include "engine/scene/PrefabLibrary.h"

#include <gtest/gtest.h>

#include "engine/content/ContentSource.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PrefabFields.h"
#include "engine/scene/SceneTestSupport.h"

namespace dw::test {
namespace {

/// A test-only component with a field of each common kind; it remembers what it
/// held at Awake to show that fields are loaded before the lifecycle starts.
struct Crate : Component {
    int hp = 10;
    float weight = 1;
    std::string label;
    Vec2 offset;
    std::vector<std::string> loot;
    // The prefabs in these tests load hp as 10 or 25, so -1 can only mean that Awake has not run.
    int hpAtAwake = -1;
    void Awake() override { hpAtAwake = hp; }
    const char* TypeName() const override { return "Crate"; }
};

/// A second type whose loader requires a field and one that reads json by hand.
struct Lamp : Component {
    float watts = 0;
};
struct Sloppy : Component {
    int n = 0;
};

class PrefabLibraryTest : public SceneTest {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it has to be called explicitly to keep
        // the fixture's own preparation.
        SceneTest::SetUp();
        // A key absent from the data leaves the member at its initializer, as the weight check in
        // BuildsTheDescribedTree shows. A key that is present but not asked for here is an error,
        // such as 'colr' in the table of bad files.
        registry.Register<Crate>("Crate", [](Crate& c, ContentReader& r, LoadContext&) {
            r.Read("hp", c.hp);
            r.Read("weight", c.weight);
            r.Read("label", c.label);
            r.Read("offset", c.offset);
            r.Read("loot", c.loot);
        });
        // Unlike Crate's fields, watts has no usable default: Require reports the missing key, and
        // the read is then skipped.
        registry.Register<Lamp>("Lamp", [](Lamp& l, ContentReader& r, LoadContext&) {
            if (r.Require("watts")) r.Read("watts", l.watts);
        });
        registry.Register<Sloppy>("Sloppy", [](Sloppy& s, ContentReader& r, LoadContext&) {
            // A missing key becomes a null json value, and get<int> throws on that just as it does
            // on a string. Both cases therefore leave the loader as an exception, which the
            // library has to turn into a "could not be read" message instead of letting it escape.
            const nlohmann::json* n = r.Take("n");
            s.n = (n ? *n : nlohmann::json()).get<int>();  // throws when missing or mistyped
        });
    }

    void Write(const std::string& file, const std::string& text) {
        // Tests pass bare file names. Shown adds the same prefix, so the paths in expected
        // messages match those of the files written here.
        source.Add(kFolder + file, text);
    }
    std::string Shown(const std::string& file) const { return source.Shown(kFolder + file); }
    /// Loads the folder into a fresh library.
    bool LoadAll() {
        // A new library per load means no prefab or refusal carries over from an earlier one. The
        // table of bad files depends on this, as it loads once per row.
        library = std::make_unique<PrefabLibrary>(registry, engine.log(), layers);
        return library->LoadFolder(source, "prefabs");
    }
    // Gives null for a name that was refused or never loaded, so a test can check the result
    // instead of the library. The position is in world space even when a parent is given.
    GameObject* Make(const std::string& name, Vec2 at = {}, GameObject* parent = nullptr) {
        const Prefab* prefab = library->Find(name);
        return prefab ? prefab->Instantiate(*scene, at, 0, parent) : nullptr;
    }

    // The slash serves to join file names; LoadFolder gets the folder name without it.
    inline static const std::string kFolder = "prefabs/";
    MemoryContentSource source;
    ComponentRegistry registry;
    // Knows two names and answers nullopt for the rest, which ends as an "unknown layer" error.
    // Numeric layers don't need an entry: Roof's 3 is accepted although no name maps to it.
    LayerLookup layers = [](std::string_view name) -> std::optional<int> {
        if (name == "Default") return 0;
        if (name == "Zombie") return 8;
        return std::nullopt;
    };
    std::unique_ptr<PrefabLibrary> library;
};

// Two tests build from this text, so a change shifts the expectations of both. What it leaves out
// matters too: the root's Crate has no weight and Roof has no tag, and the checks expect the
// defaults 1 and "Untagged".
constexpr const char* kHouse = R"({
    // Comments are allowed in data files.
    "name": "House",
    "tag": "Building",
    "layer": "Zombie",
    "components": [{"type": "Crate", "hp": 25, "label": "pantry", "offset": [0.5, 1]}],
    "children": [
        {"name": "Roof", "position": [0, 2], "rotation": 90, "scale": [2, 1], "layer": 3,
         "components": [{"type": "Lamp", "watts": 60}]},
        {"name": "Cellar", "active": false, "components": [{"type": "Crate"}],
         "children": [{"name": "Shelf"}]}
    ]
})";

TEST_F(PrefabLibraryTest, BuildsTheDescribedTree) {
    Write("house.json", kHouse);
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(library->Names(), (std::vector<std::string>{"House"}));
    GameObject* house = Make("House", {10, -4});
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->name, "House");
    EXPECT_EQ(house->tag, "Building");
    // "Zombie" in the data, turned into 8 by the fixture's layer table.
    EXPECT_EQ(house->layer, 8);
    EXPECT_EQ(house->transform.position(), (Vec2{10, -4}));
    Crate* pantry = house->GetComponent<Crate>();
    ASSERT_NE(pantry, nullptr);
    EXPECT_EQ(pantry->hp, 25);
    EXPECT_EQ(pantry->hpAtAwake, 25);  // loaded before Awake
    EXPECT_EQ(pantry->label, "pantry");
    EXPECT_EQ(pantry->offset, (Vec2{0.5f, 1}));
    EXPECT_FLOAT_EQ(pantry->weight, 1);  // absent: the default

    ASSERT_EQ(house->children().size(), 2u);
    GameObject* roof = house->children()[0];
    EXPECT_EQ(roof->name, "Roof");
    // Child positions in the data are local, so the house standing at (10, -4) does not show up
    // here.
    EXPECT_EQ(roof->transform.localPosition, (Vec2{0, 2}));
    EXPECT_EQ(roof->transform.localRotation, 90);
    EXPECT_EQ(roof->transform.localScale, (Vec2{2, 1}));
    EXPECT_EQ(roof->layer, 3);
    EXPECT_EQ(roof->tag, "Untagged");
    EXPECT_FLOAT_EQ(roof->GetComponent<Lamp>()->watts, 60);
    GameObject* cellar = house->children()[1];
    EXPECT_FALSE(cellar->activeSelf());
    EXPECT_EQ(cellar->GetComponent<Crate>()->hpAtAwake, -1);  // inactive: not woken
    EXPECT_EQ(cellar->FindChild("Shelf")->parent(), cellar);

    // This adds a third child to the first house, so the count of two has to be checked before it.
    GameObject* second = Make("House", {0, 0}, house);  // another, nested
    EXPECT_NE(second, house);
    EXPECT_EQ(second->parent(), house);
    // Placed at world (0, 0) under a parent at (10, -4) with no rotation or scaling, the local
    // position is (0 - 10, 0 + 4) = (-10, 4).
    EXPECT_EQ(second->transform.localPosition, (Vec2{-10, 4}));
}

TEST_F(PrefabLibraryTest, ReferencesBuildInPlaceWithOverridesWhateverTheFileOrder) {
    // "a_street" names prefabs from files read after it, and one from the same file.
    Write("a_street.json", R"([
        {"name": "Street", "children": [
            {"prefab": "House", "name": "Corner", "position": [5, 0], "tag": "Corner"},
            {"prefab": "House", "position": [-5, 0],
             "components": [{"type": "Lamp", "watts": 5}],
             "children": [{"name": "Mailbox"}]},
            {"prefab": "Lamppost", "active": false}
        ]},
        {"name": "Lamppost", "components": [{"type": "Lamp", "watts": 100}]}
    ])");
    Write("b_house.json", kHouse);
    ASSERT_TRUE(LoadAll());
    // The names come back in alphabetical order, not in the order of loading: Street is in the
    // first file but stands last.
    EXPECT_EQ(library->Names(), (std::vector<std::string>{"House", "Lamppost", "Street"}));
    GameObject* street = Make("Street");
    ASSERT_EQ(street->children().size(), 3u);
    GameObject* corner = street->children()[0];
    EXPECT_EQ(corner->name, "Corner");
    EXPECT_EQ(corner->tag, "Corner");
    EXPECT_EQ(corner->layer, 8);  // from the referenced prefab
    EXPECT_EQ(corner->transform.localPosition, (Vec2{5, 0}));
    EXPECT_EQ(corner->GetComponent<Crate>()->hp, 25);
    // Roof and Cellar come along from House, since this reference adds no children of its own.
    EXPECT_EQ(corner->children().size(), 2u);
    GameObject* plain = street->children()[1];
    EXPECT_EQ(plain->name, "House");  // a reference keeps the prefab's name
    EXPECT_EQ(plain->transform.localPosition, (Vec2{-5, 0}));
    // Components listed in a reference join those of the prefab: the Crate from House stays and
    // the Lamp is added beside it.
    EXPECT_NE(plain->GetComponent<Crate>(), nullptr);
    EXPECT_FLOAT_EQ(plain->GetComponent<Lamp>()->watts, 5);  // added by the reference
    // Two children from House plus the Mailbox that the reference adds.
    EXPECT_EQ(plain->children().size(), 3u);
    EXPECT_NE(plain->FindChild("Mailbox"), nullptr);
    // Lamppost itself says nothing about being active; the reference alone switches this copy off.
    EXPECT_FALSE(street->children()[2]->activeSelf());
    EXPECT_FALSE(library->Find("Lamppost") == nullptr);
}

TEST_F(PrefabLibraryTest, InactiveRootIsBuiltButNotWoken) {
    Write("trap.json", R"({"name": "Trap", "active": false, "components": [{"type": "Crate"}]})");
    // Here the root object is itself a reference, so it takes Trap's components, replaces the name
    // and turns the active flag back on.
    Write("variant.json", R"({"name": "ArmedTrap", "prefab": "Trap", "active": true})");
    ASSERT_TRUE(LoadAll());
    GameObject* trap = Make("Trap");
    EXPECT_FALSE(trap->activeSelf());
    EXPECT_EQ(trap->GetComponent<Crate>()->hpAtAwake, -1);
    trap->SetActive(true);
    // The first activation runs the postponed Awake. The data gives no hp, so it sees the default
    // of 10.
    EXPECT_EQ(trap->GetComponent<Crate>()->hpAtAwake, 10);
    GameObject* armed = Make("ArmedTrap");
    EXPECT_TRUE(armed->activeSelf());
    EXPECT_EQ(armed->name, "ArmedTrap");
    // The variant's flag wins over Trap's, so Awake has already run by the time Make returns, with
    // no SetActive call.
    EXPECT_EQ(armed->GetComponent<Crate>()->hpAtAwake, 10);
}

TEST_F(PrefabLibraryTest, ErrorsNameFileAndKeyPathAndRefuseThePrefab) {
    // Table: file content, the message expected (after "<file>: "). Each file also
    // holds nothing else, so its prefab must be refused while "Good" still loads.
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"name": "A", "children": [{"name": "x"}, {"name": "y"}, {"name": "z"},
             {"name": "w", "components": [{"type": "Crate", "colr": 1}]}]})",
         "/children/3/components/0: unknown key 'colr' in Crate"},
        {R"({"name": "A", "components": [{"type": "Crate", "hp": "ten"}]})",
         "/components/0/hp: expected a whole number, got \"ten\" in Crate"},
        {R"({"name": "A", "children": [{"name": "x", "positon": [1, 2]}]})",
         "/children/0: unknown key 'positon'"},
        {R"({"name": "A", "components": [{"type": "Crat"}]})",
         "/components/0: unknown component type 'Crat'"},
        {R"({"name": "A", "components": [{"hp": 1}]})", "/components/0: missing key 'type'"},
        {R"({"name": "A", "components": {"type": "Crate"}})",
         "/components: expected a list of objects"},
        {R"({"tag": "nameless"})", "/: missing key 'name'"},
        {R"({"name": ""})", "/name: a name must not be empty"},
        {R"({"name": "A", "children": [{"tag": "x"}]})", "/children/0: missing key 'name'"},
        {R"({"name": "A", "children": [7]})", "/children/0: expected an object"},
        {R"({"name": "A", "layer": "Zombi"})", "/layer: unknown layer 'Zombi'"},
        {R"({"name": "A", "layer": 40})", "/layer: layer index 40 is not in 0..31"},
        {R"({"name": "A", "position": [1]})", "/position: expected [x, y], got [1]"},
        {R"({"name": "A", "active": "yes"})", "/active: expected true or false"},
        {R"({"name": "A", "children": [{"prefab": "Ghost"}]})",
         "/children/0: prefab 'Ghost' is never defined"},
        {R"({"name": "A", "components": [{"type": "Lamp"}]})",
         "/components/0: missing key 'watts' in Lamp"},
        {R"({"name": "A", "components": [{"type": "Sloppy", "n": "x"}]})",
         "/components/0: could not be read: "},
        {R"({"name": "Good"})", "/: prefab 'Good' is already defined in "},
        {R"({"name": "A", "prefab": "A"})", "/: prefab reference cycle: A -> A"},
        {"{\"name\": \"A\",\n \"tag\": }", "not valid JSON at line 2, column 9"},
        {R"({"name": "A", "position": [1e400, 0]})",
         "position[0]: not valid JSON: number overflow"},
        {R"({"name": "A", "tag": "x", "tag": "y"})", "tag: duplicate key"},
        {"{\"name\": \"A\", \"children\": " + std::string(40, '[') + std::string(40, ']') + "}",
         "children[0][0][0]"},
        {"[1, 2]", "/0: expected an object"},
        {"42", "/: expected a prefab object or an array of them"},
    };
    for (const Case& c : cases) {
        // Each row starts afresh: a new source drops the previous row's file, and clearing the log
        // keeps an earlier message from satisfying this row's check.
        source = MemoryContentSource();
        Write("good.json", R"({"name": "Good"})");
        Write("x.json", c.text);
        engine.log().Clear();
        EXPECT_FALSE(LoadAll()) << c.text;
        std::string expected = Shown("x.json") + ": " + c.message;
        EXPECT_TRUE(engine.log().Contains(expected))
            << "expected: " << expected << "\nlast: " << engine.log().Messages().front().text;
        EXPECT_EQ(library->Find("A"), nullptr) << c.text;
        // This also holds for the row whose x.json defines "Good" a second time: the duplicate is
        // refused and the first definition stays.
        EXPECT_NE(library->Find("Good"), nullptr) << c.text;
    }
}

TEST_F(PrefabLibraryTest, RefusalSpreadsToWhatRefersToIt) {
    // These two files refer to each other. The cycle is reported once, at the reference in b.json
    // that leads back to Loop1, while a.json gets the ordinary message about referring to a
    // refused prefab.
    Write("a.json", R"({"name": "Loop1", "children": [{"prefab": "Loop2"}]})");
    Write("b.json", R"({"name": "Loop2", "children": [{"prefab": "Loop1"}]})");
    // 1.5 is not a whole number, so Broken is refused. That takes UsesBroken with it, and then
    // UsesUser, which never mentions Broken directly.
    Write("c.json", R"({"name": "Broken", "components": [{"type": "Crate", "hp": 1.5}]})");
    Write("d.json", R"({"name": "UsesBroken", "children": [{"prefab": "Broken"}]})");
    Write("e.json", R"({"name": "UsesUser", "children": [{"prefab": "UsesBroken"}]})");
    // Using the same prefab twice is not a cycle, so this one must load.
    Write("f.json", R"({"name": "Fine", "children": [{"prefab": "Leaf"}, {"prefab": "Leaf"}]})");
    Write("g.json", R"({"name": "Leaf"})");
    EXPECT_FALSE(LoadAll());
    // A false result does not mean an empty library: prefabs untouched by the errors remain
    // usable.
    EXPECT_EQ(library->Names(), (std::vector<std::string>{"Fine", "Leaf"}));
    EXPECT_TRUE(engine.log().Contains(
        Shown("b.json") + ": /children/0: prefab reference cycle: Loop1 -> Loop2 -> Loop1"));
    EXPECT_TRUE(engine.log().Contains(
        Shown("a.json") + ": /children/0: refers to prefab 'Loop2', which was refused"));
    EXPECT_TRUE(engine.log().Contains(
        Shown("d.json") + ": /children/0: refers to prefab 'Broken', which was refused"));
    EXPECT_TRUE(engine.log().Contains(
        Shown("e.json") + ": /children/0: refers to prefab 'UsesBroken', which was refused"));
    // Besides the message with the key path, the log has a line naming the refused prefab and its
    // file.
    EXPECT_TRUE(engine.log().Contains("Prefab 'UsesUser' from " + Shown("e.json") + " refused"));

    // A later load may refer to what loaded before, but not to what was refused.
    EXPECT_TRUE(
        library->Load({{"more.json", R"({"name": "Park", "children": [{"prefab": "Fine"}]})"}}));
    EXPECT_FALSE(
        library->Load({{"late.json", R"({"name": "Late", "children": [{"prefab": "Broken"}]})"}}));
    // Load is handed names and texts directly, so the message begins with the name as given,
    // without the folder.
    EXPECT_TRUE(engine.log().Contains(
        "late.json: /children/0: refers to prefab 'Broken', which was refused"));
    // Instantiating Park follows references across two loads: Park to Fine, and Fine to Leaf.
    EXPECT_NE(Make("Park"), nullptr);
    EXPECT_EQ(library->Find("Late"), nullptr);
}

TEST_F(PrefabLibraryTest, ArrayFilesPointIntoTheArray) {
    // Oak is the second entry of the array, hence the /1 at the front of its path. Its error
    // leaves Pine, from the same file, in the library.
    Write("trees.json",
          R"([{"name": "Pine"}, {"name": "Oak", "components": [{"type": "Crate", "x": 1}]}])");
    EXPECT_FALSE(LoadAll());
    EXPECT_TRUE(
        engine.log().Contains(Shown("trees.json") + ": /1/components/0: unknown key 'x' in Crate"));
    EXPECT_NE(library->Find("Pine"), nullptr);
    EXPECT_EQ(library->Find("Oak"), nullptr);
}

TEST_F(PrefabLibraryTest, FolderProblems) {
    Write("notes.txt", "not a prefab");
    EXPECT_TRUE(LoadAll());  // other files are ignored; an empty library is fine
    EXPECT_TRUE(library->Names().empty());
    EXPECT_EQ(library->Find("notes"), nullptr);

    // A folder that can't be read is a failure, unlike one that merely holds no prefabs. LoadAll
    // always uses the "prefabs" folder, so the library is made by hand here.
    library = std::make_unique<PrefabLibrary>(registry, engine.log());
    EXPECT_FALSE(library->LoadFolder(source, "missing"));
    EXPECT_TRUE(engine.log().Contains("couldn't be read: it is not a folder"));
}

TEST_F(PrefabLibraryTest, LayerNamesNeedATable) {
    Write("a.json", R"({"name": "A", "layer": "Default"})");
    // LoadAll would pass the fixture's table, where "Default" is 0. Without a table no name can be
    // resolved, not even that one.
    library = std::make_unique<PrefabLibrary>(registry, engine.log());
    EXPECT_FALSE(library->LoadFolder(source, "prefabs"));
    EXPECT_TRUE(engine.log().Contains("/layer: unknown layer 'Default'"));
}

}  // namespace
}  // namespace dw::test
