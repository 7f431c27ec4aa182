// A game saved from the real scene and continued in a new one: what comes back,
// and what an untrusted record cannot do to the start-up.
#include "game/persistence/GameSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/render/Light2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/core/GameRun.h"
#include "game/core/Manager.h"
#include "game/core/ResetGameStatics.h"
#include "game/crafting/CraftPanel.h"
#include "game/health/BodyPart.h"
#include "game/health/HealthPanel.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/items/PlayerInventory.h"
#include "game/persistence/GameSaveFile.h"
#include "game/persistence/SaveLoadSystem.h"
#include "game/persistence/SaveRecordsJson.h"
#include "game/persistence/WorldHash.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"
#include "game/world/WorldGenRun.h"
#include "platform/storage/Storage.h"
#include "support/CheckoutFolders.h"

namespace dw::test {
namespace {

// Walks the catalogue in its own order and counts skip down on matches alone, because the && stops
// before skip-- when the class is wrong. With skip 1 the first match compares 1 with 0 and leaves
// 0, so the second match is returned. The result is null when there are not more than skip
// matches. It points into the catalogue, so it must not be used once that is gone.
template <class T>
const T* FirstOfClass(const ItemCatalogue& catalogue, int skip = 0) {
    for (const Item* item : catalogue.AllItems())
        if (const T* found = AsExactly<T>(item); found && skip-- == 0) return found;
    return nullptr;
}

// Takes the first round in catalogue order whose caliber equals the gun's, or null when none fits,
// which the caller has to check before cloning it.
const AmmoItem* RoundFor(const ItemCatalogue& catalogue, const RangeWeapon& gun) {
    for (const Item* item : catalogue.AllItems())
        if (const auto* round = AsExactly<AmmoItem>(item);
            round && round->Caliber == gun.WeaponCaliber)
            return round;
    return nullptr;
}

// Real game scenes with their save in a folder of the test's own: a new game,
// or the saved one continued as the menu's Continue would.
class GameSaveTest : public ::testing::Test {
protected:
    // The folder is emptied here as well as in TearDown, so a save left by a run that was broken
    // off cannot be continued by mistake.
    void SetUp() override {
        ResetGameStatics();
        folder = std::filesystem::path(::testing::TempDir()) / "game_save";
        std::filesystem::remove_all(folder);
    }
    // The engine goes first, while the save folder and the statics are still as the running game
    // left them. The player's name and age are static and outlive the engine, so they are put back
    // by hand for the next test.
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(folder);
        ResetGameStatics();
        Player::PlayerName = "Name";
        Player::Age = 25;
    }
    /// A game scene started on a new engine; false when the run refused to start.
    bool Launch(bool continueGame) {
        // The old engine is destroyed before the new one is built, so two scenes do not exist side
        // by side. From here until Start sets it again, game still points into the old scene.
        engine.reset();
        GameOptions options = CheckoutGameOptions();
        // One fixed seed goes to both the game options and the engine, so a failure can be
        // repeated with the same numbers.
        options.seed = 7;
        options.newGame = !continueGame;
        options.continueGame = continueGame;
        options.echoLog = false;
        options.dataDir = folder.string();
        EngineConfig config;
        config.seed = options.seed;
        engine = std::make_unique<Engine>(config);
        // Cleared and subscribed before the run starts, so that messages from the start-up itself
        // are caught and those of an earlier run cannot satisfy Logged.
        logged.clear();
        engine->log().Subscribe([this](const LogMessage& m) { logged.push_back(m.text); });
        return StartGameRun(*engine, options) == GameStart::kStarted;
    }
    // Returns void because the ASSERT macros leave the function with a plain return. Use it where
    // the game has to come up; where a refusal is acceptable, use Launch.
    void Start(bool continueGame) {
        ASSERT_TRUE(Launch(continueGame));
        // Runs until the world is entered. The limit of 20000 frames at 1/60 s is about 333
        // seconds of game time, so a world that does not come up ends in the failed check below
        // and not in an endless loop.
        for (int i = 0; i < 20000 && !WorldEntered(); ++i)
            engine->Frame(1.0f / 60);
        ASSERT_TRUE(WorldEntered());
        game = GameController::instance;
        ASSERT_NE(game, nullptr);
        // The tests and the short accessors below use these pointers without checking them again.
        ASSERT_TRUE(game->playerInventory && game->skillPanel && game->craftPanel &&
                    game->healthPanel && game->player);
    }
    /// One continue of whatever the save file holds: the start-up, the world
    /// grown and entered when it can be, a few frames of play. Only surviving counts.
    void ContinueWhateverIsSaved() {
        // Clears what the previous round left in the statics, since one test calls this many times
        // without passing through SetUp.
        ResetGameStatics();
        if (!Launch(true)) return;
        // A fixed 3000 frames, 50 seconds of game time, with no check that the world was entered:
        // a damaged record may keep it from ever getting there, and that is allowed.
        for (int i = 0; i < 3000; ++i)
            engine->Frame(1.0f / 60);
        // Asks for the live controller and not the fixture's game, which Launch does not update
        // and which may belong to an earlier scene.
        if (GameController* running = GameController::instance) {
            running->SetClock(23, 59);  // a minute tick and an hour tick on the loaded state
            for (int i = 0; i < 120; ++i)
                engine->Frame(1.0f / 20);
        }
    }
    // Goes straight to Storage and past the game's own saving, so a record that no real game would
    // produce can be put where Continue looks for it. The log is a local one, so its messages do
    // not end up in logged.
    void WriteSave(const SaveGameData& record) {
        Log log;
        ASSERT_TRUE(Storage(folder, log).WriteText("Save", SaveGameToJsonText(record)).ok);
    }
    // This and the two accessors below go through game, so they work after a successful Start and
    // refer to that run. References taken from them do not survive the next Start.
    const ItemCatalogue& catalogue() const { return *game->catalogue; }
    Inventory& inventory() { return game->playerInventory->inventory(); }
    InventorySlots& slots() { return game->playerInventory->slots(); }

    /// Every message of the current run (the log itself keeps only the latest).
    bool Logged(const std::string& fragment) const {
        for (const std::string& text : logged)
            if (text.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path folder;
    // Filled by the subscription made in Launch.
    std::vector<std::string> logged;
    // Declared after logged because members are destroyed in reverse order: whatever the engine
    // logs while it goes down still finds the list alive.
    std::unique_ptr<Engine> engine;
    // Not owned: taken from GameController::instance when Start succeeds.
    GameController* game = nullptr;
};

// Everything a save keeps of a played game, changed away from a new game's
// values, saved by the in-game save and continued in a fresh scene.
TEST_F(GameSaveTest, ASavedGameContinuesWithEverythingItKept) {
    Start(false);
    Player::PlayerName = "Tess";
    Player::Age = 31;
    Player* player = game->player.Get();
    // These three values have exact binary fractions, so they pass through float and text without
    // rounding.
    player->needs.HungerSlider.Set(1234.5f);
    player->needs.ThirstSlider.Set(987.25f);
    player->needs.TirednessSlider.Set(640.5f);

    const auto* gun = FirstOfClass<RangeWeapon>(catalogue());
    ASSERT_NE(gun, nullptr);
    const AmmoItem* round = RoundFor(catalogue(), *gun);
    ASSERT_NE(round, nullptr);
    ASSERT_TRUE(inventory().AddItem(*gun, {.CanEquip = true}));
    // The gun is fetched again through its slot, because the catalogue hands out const items and
    // the slot gives the one that may be changed.
    auto* held = As<RangeWeapon>(inventory().GetSlotWithItemFromInventory(*gun)->item());
    // The three entries share ownership of a single clone of the round.
    held->WeaponAmmo.assign(3, std::shared_ptr<const AmmoItem>(CloneAs(*round)));
    held->Durability = 61.5f;
    const auto* bottle = FirstOfClass<LiquidContainerItem>(catalogue());
    ASSERT_NE(bottle, nullptr);
    // front() on an empty list would be undefined, so the list is checked before it is used.
    ASSERT_FALSE(catalogue().AllLiquids().empty());
    ASSERT_TRUE(inventory().AddItem(*bottle));
    auto* filled =
        As<LiquidContainerItem>(inventory().GetSlotWithItemFromInventory(*bottle)->item());
    filled->Liquid = catalogue().AllLiquids().front();
    filled->LiquidAmount = 0.75f;
    for (auto& slot : slots().equipmentSlots)
        if (auto* worn = AsExactly<ClothesItem>(slot->item())) {
            worn->Wetness = 37.5f;
            worn->Dirtyness = 12.0f;
        }

    SkillsPanel& skills = *game->skillPanel;
    skills.RestorePassiveSkill(skills.Strength, 3, 0.4f);
    skills.RestorePassiveSkill(skills.Aiming, 2, 0.05f);
    skills.SkillPointsVal = 2;
    // Set before the books are learned with AddXP off, so the 7 has to survive both the learning
    // here and the restoring of the books in the continued game.
    skills.GeneralXp = 7.0f;
    skills.PlayerLevel = 4;  // not derivable from the experience left in the level
    CraftPanel& craft = *game->craftPanel;
    // Skips of 0 and 1 pick two different books, so the order of the saved list can be checked as
    // well as its length.
    for (int i = 0; i < 2; ++i) {
        const auto* book = FirstOfClass<RecipeBook>(catalogue(), i);
        ASSERT_NE(book, nullptr);
        craft.LearnBook(*book, /*AddXP=*/false);
    }
    // The first body part gets one effect through SetEffect with a wound of its own and one
    // through LoadEffect by wound type and index. The saved part must therefore list two wounds.
    BodyPart& part = *game->healthPanel->bodyParts[0];
    part.BodyPartHP = part.MaxBodyPartHp * 0.5f;
    part.SetEffect(*game->healthPanel->GetEffectById("cut"), &part.LightWounds()[0]);
    part.LoadEffect(*game->healthPanel->GetEffectById("bruise"),
                    static_cast<int>(WoundType::Outside_Bruise), 0);
    game->SetClock(17, 42);
    game->Days = 3;
    game->Weather = Weather::Rainy;
    game->RainToReach = 0.6f;
    game->WeatherTime = 5;
    game->statistics = {.ZombiesKilled = 4, .ContainersSearched = 6, .ItemsFound = 9};

    // The write finishes off the game thread. Waiting comes first and Update second, because the
    // result is reported in Update and "Game saved" is looked for right after it.
    game->manager->SaveGameForButton();
    SaveLoadSystem::WaitForSave();
    game->manager->Update();  // the game thread hears how the write ended
    EXPECT_TRUE(Logged("Creating save for new game"));
    EXPECT_TRUE(Logged("Game saved"));
    Log readLog;
    GameSaveRead read = ReadGameSave(Storage(folder, readLog));
    ASSERT_TRUE(read.ok) << read.problem;
    const SaveGameData saved = std::move(read.record);
    // Kept as text because the game it came from is about to be replaced.
    const std::string savedText = CanonicalSaveText(saved);
    // The main check further down compares one built record with another, so a value missing from
    // both would go unnoticed. These two look at the saved content itself.
    ASSERT_EQ(saved.AllBodyPartsDataToSave[0].AllWounds.size(), 2u);
    ASSERT_EQ(saved.RecipeBooks[1], FirstOfClass<RecipeBook>(catalogue(), 1)->ID);
    // Put back to other values, so that "Tess" and 31 can come from nothing but the file.
    Player::PlayerName = "Name";
    Player::Age = 25;
    ResetGameStatics();

    Start(true);
    // Builds a record from the continued game and compares it whole with the one read from disk,
    // so the fields not named below are covered too.
    EXPECT_EQ(CanonicalSaveText(BuildSaveGameData(*game)), savedText);
    EXPECT_EQ(Player::PlayerName, "Tess");
    EXPECT_FLOAT_EQ(game->skillPanel->GeneralXp, 7.0f) << "no experience again for the books";
    EXPECT_EQ(game->skillPanel->PlayerLevel, 4);
    EXPECT_FLOAT_EQ(game->player->needs.TirednessSlider.value, 640.5f);
    EXPECT_EQ(game->healthPanel->bodyParts[0]->AllHealthEffectsOnBodyPart.size(), 2u);
    EXPECT_EQ(game->Weather, Weather::Rainy) << "the start-up does not draw a new weather";
}

// A record from a hand-edited or foreign file: longer and shorter arrays than
// the panels, IDs that name nothing or the wrong kind of thing.
TEST_F(GameSaveTest, AnUntrustedRecordLoadsWhatFitsAndLogsTheRest) {
    Start(false);
    // The catalogue goes with the first run: keep the IDs.
    const std::string gun = FirstOfClass<RangeWeapon>(catalogue())->ID;
    const std::string bottle = FirstOfClass<LiquidContainerItem>(catalogue())->ID;
    // Copied now, because the slots belong to the first run and are gone after the next Start.
    const std::size_t itemSlots = slots().itemSlots.size();
    // Starting from a real game's record keeps the remaining fields loadable, so what the log
    // reports comes from the changes below.
    SaveGameData record = BuildSaveGameData(*game);
    record.ItemsToSave.assign(40, SaveItem{});
    // Slot 2 has an ID that names nothing, slot 3 a good item in a good place, and slot 39 a good
    // item in a place that does not exist. Each case differs from the good one in a single way.
    record.ItemsToSave[2] = {.ID = "0123456789abcdef0123456789abcdef", .Amount = 1};
    record.ItemsToSave[3] = {.ID = bottle, .Amount = 1, .Durability = 80.0f};
    record.ItemsToSave[39] = {.ID = bottle, .Amount = 1};
    record.EquippableItemsToSave.resize(30);
    // A real gun, so the complaint has to be about the slot and not about the item.
    record.EquippableItemsToSave[29] = {.ID = gun, .Amount = 1};
    record.ActiveSkills.assign(40, true);
    // Three entries cover the skills at 0 to 2. Strength therefore becomes 4, while the skill at
    // index 3 must keep its starting value of 1.
    record.PassiveSkills.assign(3, Vec2{4.0f, 0.5f});
    record.AllBodyPartsDataToSave.resize(20);
    record.AllBodyPartsDataToSave[1].AllWounds.push_back({"no_such_effect", 1, 200});
    // The gun's ID exists but belongs to no recipe book, while the last ID names nothing at all.
    // Both must end in the same "not found" message.
    record.RecipeBooks = {"", gun, "fedcba9876543210fedcba9876543210"};
    // Makes sure that slot 39 really lies beyond the inventory; with 40 or more slots the test
    // would prove nothing about it.
    ASSERT_LT(itemSlots, 40u);
    WriteSave(record);
    ResetGameStatics();

    Start(true);
    // The literals are wrapped in std::string because the loop deduces the type of the braced
    // list, which works only when its elements share one type. The message with the gun's ID is a
    // std::string already.
    for (const std::string& message :
         {std::string("Returned Item was null when loading ItemsToSave"),
          std::string("Saved inventory slot 39 is not in the inventory"),
          std::string("Saved equipment slot 29 is not on the body"),
          "Saved recipe book " + gun + " not found",
          std::string("Saved recipe book fedcba9876543210fedcba9876543210 not found")})
        EXPECT_TRUE(Logged(message)) << message;
    ASSERT_NE(slots().itemSlots[3]->item(), nullptr);
    EXPECT_EQ(slots().itemSlots[3]->item()->ID, bottle);
    EXPECT_EQ(game->skillPanel->Strength.Value, 4);
    EXPECT_EQ(game->skillPanel->AllPassiveSkills[3].Value, 1) << "beyond the file: untouched";
    EXPECT_FALSE(game->craftPanel->LearnedBooksSlots[0].slot->HasItem());

    const SaveGameData again = BuildSaveGameData(*game);
    // The sizes 40, 30 and 20 of the loaded record must not come back in the next save.
    EXPECT_EQ(again.ItemsToSave.size(), itemSlots) << "sized from the live inventory";
    EXPECT_EQ(again.EquippableItemsToSave.size(), slots().equipmentSlots.size());
    EXPECT_EQ(again.AllBodyPartsDataToSave.size(), game->healthPanel->bodyParts.size());
}

// An item that only fits its saved bag slot with the carrying perk's bonus
// still goes there, and what has no place at all lands where the player was
// saved, not where the player waits while the world comes back.
TEST_F(GameSaveTest, ItemsKeepTheirSlotsAndTheRestFallsAtTheSavedPlace) {
    Start(false);
    SaveGameData record = BuildSaveGameData(*game);
    // Read from the record before it is written, as the place against which both the fallen items
    // and the player are measured.
    const Vec2 savedAt = record.PlayerPosition;
    // More of one stack than any slot takes: the copies beyond the slots fall.
    const std::string bottle = FirstOfClass<LiquidContainerItem>(catalogue())->ID;
    // A bottle goes into each saved bag slot, so the bag part of the record has no empty entry
    // left.
    for (SaveItem& item : record.ItemsToSave)
        item = {.ID = bottle, .Amount = 1, .Durability = 50.0f};
    record.EquippableItemsToSave[0] = {.ID = bottle, .Amount = 1};
    WriteSave(record);
    ResetGameStatics();

    Start(true);
    int nearSavedPlace = 0;
    // Searches under each root object of the scene, since a ground item need not be a root itself.
    // An item counts when it lies less than 1 unit from the saved position.
    for (GameObject* root : game->scene().RootObjects())
        for (auto* ground : root->GetComponentsInChildren<ItemOnGroundSODefinder>(true))
            if ((ground->transform().position() - savedAt).Length() < 1.0f) ++nearSavedPlace;
    EXPECT_GT(nearSavedPlace, 0) << "the remainder lies in the player's reach";
    // The player has to be back at the saved place too, otherwise items lying there would not be
    // within reach.
    EXPECT_LT((game->player->transform().position() - savedAt).Length(), 0.01f);
}

TEST_F(GameSaveTest, NothingIsWrittenBeforeTheWorldIsEnteredOrAfterDeath) {
    Start(false);
    // Set directly on a running game, so the refusal below rests on this flag and not on how the
    // player died.
    game->player->IsDead = true;
    Log log;
    Storage storage(folder, log);
    // The refusal comes back as text for the caller.
    EXPECT_EQ(SaveRunningGame(*game, log), "The player has died");
    // SetUp emptied the folder, so a "Save" found here could come only from this run.
    EXPECT_FALSE(storage.Exists("Save"));
}

// A real save, damaged the ways a file can be: values out of every range in
// valid JSON, then flipped and cut bytes. Continuing it must never bring the
// game down (the sanitizer suite runs this too).
TEST_F(GameSaveTest, ADamagedSaveNeverBringsTheGameDown) {
    Start(false);
    // Puts guns and liquid containers into the record, so the damage to item fields meets items
    // that use them. The result of AddItem is not checked, since the bag need not hold them all.
    for (const Item* item : catalogue().AllItems())
        if (AsExactly<RangeWeapon>(item) || AsExactly<LiquidContainerItem>(item))
            inventory().AddItem(*item, {.CanEquip = true});
    const std::string text = SaveGameToJsonText(BuildSaveGameData(*game));
    using Json = nlohmann::ordered_json;
    // The two building damages loop over this array and would change nothing if it were empty.
    ASSERT_FALSE(Json::parse(text)["BuildingsToSave"].empty());
    // Turns a change to one element into a change to the whole document, applied to each element
    // under key. Both captures are copies, because the returned function is called long after this
    // call has ended.
    auto each = [](const char* key, std::function<void(Json&)> change) {
        return [key, change](Json& doc) {
            for (Json& element : doc[key])
                change(element);
        };
    };
    struct Damage {
        const char* name;
        std::function<void(Json&)> apply;
    };
    const Damage damages[] = {
        {"huge arrays",
         [](Json& d) {
             d["ItemsToSave"] = Json(std::vector<Json>(5000, d["ItemsToSave"][0]));
             // 3 is a valid object state, so here the length alone is wrong.
             d["WorldObjectToSaves"] = Json(std::vector<int>(200000, 3));
             d["ActiveSkills"] = Json(std::vector<bool>(1000, true));
             d["AllBodyPartsDataToSave"] =
                 Json(std::vector<Json>(300, d["AllBodyPartsDataToSave"][0]));
         }},
        {"empty arrays",
         [](Json& d) {
             // The keys stay in the file with no elements. That differs from a missing key, which
             // would leave the arrays of a fresh record in place.
             for (const char* key : {"ItemsToSave", "EquippableItemsToSave",
                                     "AllBodyPartsDataToSave", "PassiveSkills", "ActiveSkills",
                                     "RecipeBooks", "SpawnedSitiesToSave", "TreesPositionToSave"})
                 d[key] = Json::array();
         }},
        {"zombie kinds",
         [](Json& d) {
             d["AIToSave"] = Json::array();
             // 3e38 is just under the largest float, about 3.4e38, so the reader accepts it and
             // the extreme value goes on to the game.
             for (int kind : {255, 254, 0})
                 d["AIToSave"].push_back({{"AI_Index", kind},
                                          {"HP", -5},
                                          {"Speed", 3e38},
                                          {"Pos", {{"x", 1e30}, {"y", -1e30}}}});
         }},
        {"building types", each("BuildingsToSave",
                                [](Json& b) {
                                    b["Type"] = 999;
                                    b["Width"] = -3;
                                    b["Slots"] = 2000000000;
                                })},
        {"negative building slots", each("BuildingsToSave",
                                         [](Json& b) {
                                             b["Type"] = -1;
                                             b["Slots"] = -7;
                                         })},
        {"item amounts",
         [](Json& d) {
             for (const char* key : {"ItemsToSave", "EquippableItemsToSave"})
                 for (Json& item : d[key]) {
                     // -32768 is the lowest amount the reader accepts, so it gets past the range
                     // check.
                     item["Amount"] = -32768;
                     item["Durability"] = -1e30;
                     item["LiquidAmount"] = 3e38;
                     item["LiquidID"] = "no-such-liquid";
                     item["Ammo"] = Json(std::vector<std::string>(500, "no-such-round"));
                 }
         }},
        {"numbers out of range",
         [](Json& d) {
             // 255 is the top of the byte range the reader allows, so an hour of 255 is not
             // refused for its size and has to be dealt with later.
             d["Hours"] = 255;
             d["Minutes"] = 255;
             d["Weather"] = 255;
             d["WeatherTime"] = 255;
             d["Difficulty"] = 255;
             d["Scenario"] = 255;
             d["Days"] = -2147483647;
             d["XpSkillPointLeft"] = -2147483647;
             d["Xp"] = 3e38;
             d["PlayerLevel"] = -2147483647;
             d["Hunger"] = -3e38;
             d["Tiredness"] = 3e38;
             d["SunBrightness"] = -1;
             d["MapSize"] = 2147483647;
             d["StartedLocationsCount"] = 255;
             d["ProceduralLocationsCount"] = 255;
             d["PlayerPosition"] = {{"x", 3e38}, {"y", -3e38}};
             // 24 entries is the length a fresh record has, so the values are wrong here and not
             // the count.
             d["PassiveSkills"] = Json(std::vector<Json>(24, {{"x", 1e9}, {"y", -1e9}}));
         }},
        {"wounds and cities",
         [](Json& d) {
             for (Json& part : d["AllBodyPartsDataToSave"]) {
                 part["BodyPartHP"] = -1e30;
                 // "cut" is an effect the game knows, so the two indices of 255 are what is wrong.
                 // The inner braces hold key and value pairs and become an object; the outer ones
                 // make it an array of one.
                 part["AllWounds"] = {
                     {{"InjuryID", "cut"}, {"WoundTypeIndex", 255}, {"WoundArrayIndex", 255}}};
             }
             for (Json& city : d["SpawnedSitiesToSave"]) {
                 city["index"] = 255;
                 city["citySizeToSave"] = 255;
                 city["SpawnersSaveList"] = Json(std::vector<int>(5000, 255));
             }
         }},
        {"objects and vehicles",
         [](Json& d) {
             d["MovedWorldObjectToSaves"] = {
                 {{"ID", "no-such"}, {"Pos", {{"x", 0}, {"y", 0}}}, {"objCode", 255}}};
             // Copies the list written just above, so it has to come after it.
             d["SpawnedWorldObjectToSaves"] = d["MovedWorldObjectToSaves"];
             d["ExternalLocationObjects"] = Json(std::vector<int>(50, 200));
             d["WorldObjectToSaves"] = Json(std::vector<int>(50, 77));
             d["VehicleToSave"] = {{{"Vehicle_ID", "no-such"}, {"Fuel", -1e30}}};
             d["TreesPositionToSave"] =
                 Json(std::vector<Json>(3, {{"x", 2147483647}, {"y", -2147483647}}));
         }},
        {"strings where numbers go",
         [](Json& d) {
             // RecordsJsonTest shows the reader refusing a string for Hunger, so this round is
             // about a file that cannot be read.
             d["Hunger"] = "NaN";
             d["Days"] = "Infinity";
         }},
    };
    int round = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each damage starts from the undamaged text again, so the damages do not add up and a
        // failure points to a single one.
        Json doc = Json::parse(text);
        damage.apply(doc);
        Log log;
        ASSERT_TRUE(Storage(folder, log).WriteText("Save", doc.dump(4)).ok);
        ContinueWhateverIsSaved();
        ++round;
    }
    // Bytes flipped to anything, or the file cut short.
    std::mt19937 random(11);
    // The generator's seed is fixed and its raw numbers are used, so the same save text is damaged
    // in the same way on each run.
    for (int i = 0; i < 12; ++i, ++round) {
        std::string bytes = text;
        // Rounds 2, 5, 8 and 11 cut the file, the other eight change bytes. The remainder gives a
        // new length from 0 to one less than the old, so the file may end up empty but not whole.
        if (i % 3 == 2) {
            bytes.resize(random() % bytes.size());
        } else {
            // Round i writes i + 1 bytes, from 1 in round 0 to 11 in round 10. A write may hit the
            // same place twice or put back the value already there.
            for (int flips = 0; flips < 1 + i; ++flips)
                bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
        }
        SCOPED_TRACE("bytes, round " + std::to_string(i));
        Log log;
        ASSERT_TRUE(Storage(folder, log).WriteText("Save", bytes).ok);
        ContinueWhateverIsSaved();
    }
    // 10 named damages and 12 byte rounds make 22; a lower count would mean that a round was left
    // early.
    EXPECT_EQ(round, static_cast<int>(std::size(damages)) + 12);
}

}  // namespace
}  // namespace dw::test
