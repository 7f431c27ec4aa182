/*
 * Builds the menu canvas with its main page and new-game page, and connects their controls to
 * Menu's static setters, to the Manager and to the page switching. CreateMenuScreen makes both
 * pages first; the page builders store the controls in fields of MenuScreen and Menu, because the
 * click handlers and Start reach them through those fields. Start then runs StartMenu and pushes
 * the current difficulty and scenario through the setters. The scenario buttons and the sandbox's
 * level lists are filled from Menu::tables while building, so ApplyMenuOptions has to run before
 * the screen is created for them to have entries.
 */
#include "game/ui/MenuScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/core/GameOptions.h"
#include "game/core/Manager.h"
#include "game/ui/AchievementScreen.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/Menu.h"
#include "game/ui/MenuFocus.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/SettingsScreen.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;
using menu::kRowHeight;

constexpr Vec2 kMenuButton{320, 58};
// Three columns of 370 with gaps of 24 fill the width: they begin at 24, 418 and 812, and the last
// ends at 1182 of 1210. The sandbox column is the tallest, its last row ending at 612 of 632.
constexpr Vec2 kNewGameSize{1210, 632};
constexpr float kColumnWidth = 370;
constexpr float kWorldLeft = 24, kDifficultyLeft = 418, kSandboxLeft = 812;
constexpr const char* kVersionWarning =
    "The saved game was made by another version of Dustward; it can still be continued.";
// The index is the difficulty number given to Menu::SetDifficulty and also the entry order of the
// sandbox preset list, so reordering the names changes what both select.
constexpr const char* kDifficultyNames[] = {"Custom", "Easy", "Normal", "Hard", "Apocalyptic"};
constexpr int kNormalDifficulty = 2;
constexpr Color kUnavailableTint{0.55f, 0.55f, 0.55f, 0.7f};

void BuildMainPage(MenuScreen& screen, Menu& m, GameObject& page) {
    Image* logo = CreateImage(page, "Title", "logo_title");
    logo->raycastTarget = false;
    logo->preserveAspect = true;
    logo->rectTransform()->SetFixedSize({0.5f, 0.5f}, {658, 128}, {0, -200});
    const char* names[] = {"NewGameButton", "ContinueButton", "SettingsButton",
                           "AchievementsButton", "QuitButton"};
    const char* captions[] = {"New game", "Continue", "Settings", "Achievements", "Quit"};
    // Pointers to members let one loop fill five different fields. The three arrays are matched by
    // index, so a new button needs an entry at the same place in each, and a higher loop bound.
    ObjectRef<Button> MenuScreen::*fields[] = {
        &MenuScreen::NewGameButton, &MenuScreen::ContinueButton, &MenuScreen::SettingsButton,
        &MenuScreen::AchievementsButton, &MenuScreen::QuitButton};
    auto* ring = page.AddComponent<MenuFocusRing>();
    for (int i = 0; i < 5; ++i) {
        Button* button = menu::MenuButton(page, names[i], captions[i], {0, 0}, kMenuButton,
                                          i == 0 ? "ui_button_green" : "ui_button_normal");
        // MenuButton places by the top-left corner, so the button is placed again here by its
        // centre. The centres run from -60 to 204 in steps of 66, which leaves 8 between buttons
        // 58 tall.
        button->gameObject().GetComponent<RectTransform>()->SetFixedSize({0.5f, 0.5f}, kMenuButton,
                                                                         {0, -60.0f + i * 66.0f});
        screen.*fields[i] = button;
        ring->items.push_back(button);
    }
    // This has to follow the loop, which is where the screen's field gets its button.
    m.ContinueButton = screen.ContinueButton;
    Text* warning = CreateText(page, "GameVersionWarningText", kVersionWarning, 17);
    warning->color = kWarning;
    warning->rectTransform()->SetFixedSize({0.5f, 1}, {900, 30}, {0, -70});
    warning->gameObject().SetActive(false);
    m.GameVersionWarningText = warning;
    Text* version =
        CreateText(page, "VersionNumberText", std::string("Version ") + kApplicationVersion, 16);
    version->color = kDim;
    version->align = TextAlign::Right;
    // In the corner margin the HUD keeps too.
    version->rectTransform()->SetFixedSize({1, 1}, {300, 30}, {-16, -8});
    m.VersionNumberText = version;
}

void BuildWorldColumn(Menu& m, GameObject& w) {
    menu::Heading(w, "WorldHeading", "World", {kWorldLeft, 60}, kColumnWidth);
    Dropdown* size = menu::DropdownRow(w, "MapSizeDropdown", "Map size", {kWorldLeft, 92},
                                       kColumnWidth, {"Small", "Medium", "Large"});
    size->onValueChanged.AddListener([](int v) { Menu::SetMapSize(v); });
    m.MapSizeDropdown = size;
    // Each row ties a slider to the two Menu fields that hold it and its value text, and to the
    // static setter that takes its value. The setters take a float although these sliders move in
    // whole numbers.
    struct Row {
        const char* name;
        const char* caption;
        float min, max;
        ObjectRef<Slider> Menu::*slider;
        ObjectRef<Text> Menu::*counter;
        void (*set)(float);
    };
    const Row rows[] = {
        {"CitiesSlider", "Cities", 1, 50, &Menu::CitiesSlider, &Menu::CitiesCounter,
         &Menu::SetCitiesCount},
        {"RoadLengthSlider", "Road length", 4, 30, &Menu::RoadLengthSlider,
         &Menu::RoadLengthCounter, &Menu::SetRoadLength},
        {"RandomRoadLengthFactorSlider", "Road variety", 0, 80, &Menu::RandomRoadLengthFactorSlider,
         &Menu::RandomRoadLengthFactorCounter, &Menu::SetRandomRoadLengthFactorCounter},
        {"TreesSlider", "Trees", 500, 15000, &Menu::TreesSlider, &Menu::TreesCounter,
         &Menu::SetTreesCount},
    };
    // The dropdown takes the row at 92, so the sliders stand at 132, 172, 212 and 252, and the
    // hint below them at 298.
    float y = 92 + kRowHeight;
    for (const Row& row : rows) {
        Text* counter = nullptr;
        Slider* slider = menu::SliderRow(w, row.name, row.caption, {kWorldLeft, y}, kColumnWidth,
                                         row.min, row.max, true, &counter);
        slider->onValueChanged.AddListener(row.set);
        m.*row.slider = slider;
        m.*row.counter = counter;
        y += kRowHeight;
    }
    Text* hint = Label(w, "WorldHint",
                       "A third of the cities stand at the start; the rest grow at road ends.",
                       {kWorldLeft, y + 6}, {kColumnWidth, 44}, 14, kDim);
    hint->wrap = true;
}

void BuildDifficultyColumn(Menu& m, GameObject& w, MenuFocusRing& ring) {
    menu::Heading(w, "DifficultyHeading", "Difficulty", {kDifficultyLeft, 60}, kColumnWidth);
    for (int i = 0; i < 5; ++i) {
        Button* b = menu::MenuButton(w, kDifficultyNames[i], kDifficultyNames[i],
                                     {kDifficultyLeft, 92.0f + i * 44.0f}, {kColumnWidth, 38});
        b->onClick.AddListener([i] { Menu::SetDifficulty(i); });
        m.difficultyButtons.push_back(b);
        ring.items.push_back(b);
    }
    menu::Heading(w, "ScenarioHeading", "Scenario", {kDifficultyLeft, 318}, kColumnWidth);
    // Read once, while building: without tables, or with an empty list, count is 0 and the heading
    // stands with no buttons under it.
    const std::vector<ScenarioSetting>* scenarios =
        Menu::tables ? &Menu::tables->scenarios : nullptr;
    const int count = scenarios ? static_cast<int>(scenarios->size()) : 0;
    // The buttons share the column with gaps of 6: four scenarios give (370 - 18) / 4 = 88 each,
    // and the last ends at 788, the column's right edge. The test for 0 avoids a division by zero.
    const float width = count > 0 ? (kColumnWidth - 6.0f * (count - 1)) / count : 0;
    for (int i = 0; i < count; ++i) {
        const std::string& name = (*scenarios)[static_cast<std::size_t>(i)].name;
        Button* b = menu::MenuButton(w, name.c_str(), name,
                                     {kDifficultyLeft + i * (width + 6), 350}, {width, 38});
        b->onClick.AddListener([i] { Menu::SetSenario(i); });
        if (auto* text = b->gameObject().GetComponentInChildren<Text>()) text->fontSize = 14;
        m.scenarioButtons.push_back(b);
        ring.items.push_back(b);
    }
    Image* box = CreateImage(w, "NotesBox", "ui_panel_light");
    box->type = Image::Type::Sliced;
    box->raycastTarget = false;
    Place(box->rectTransform(), {kDifficultyLeft, 400}, {kColumnWidth, 140});
    Text* notes = CreateText(box->gameObject(), "DifficultyNotes", "", 16);
    notes->rectTransform()->StretchToParent(14, 10, 14, 10);
    notes->align = TextAlign::Left;
    notes->valign = TextVAlign::Top;
    notes->wrap = true;
    notes->color = kLight;
    m.DifficultyNotes = notes;
}

void BuildSandboxColumn(Menu& m, GameObject& w) {
    menu::Heading(w, "SandboxHeading", "Sandbox", {kSandboxLeft, 60}, kColumnWidth);
    Dropdown* preset =
        menu::DropdownRow(w, "SandboxDifficultyPreset", "Preset", {kSandboxLeft, 92}, kColumnWidth,
                          {std::begin(kDifficultyNames), std::end(kDifficultyNames)});
    preset->onValueChanged.AddListener([](int v) { Menu::SetSandboxDifficultyPreset(v); });
    m.SandboxDifficultyPreset = preset;
    struct FactorRow {
        const char* name;
        const char* caption;
        ObjectRef<Slider> Menu::*slider;
        ObjectRef<Text> Menu::*text;
        void (*set)(float);
    };
    const FactorRow factors[] = {
        {"SandboxAmountOfItemsToSpawnSlider", "Loot", &Menu::SandboxAmountOfItemsToSpawnSlider,
         &Menu::SandboxAmountOfItemsToSpawnText, &Menu::SetSandboxAmountOfSpawnedItems},
        {"SandboxMonstersSpawnRateSlider", "Zombies", &Menu::SandboxMonstersSpawnRateSlider,
         &Menu::SandboxMonstersSpawnRateText, &Menu::SetSandboxOverallMonstersSpawnRate},
        {"SandboxVehiclesSpawnRateSlider", "Vehicles", &Menu::SandboxVehiclesSpawnRateSlider,
         &Menu::SandboxVehiclesSpawnRateText, &Menu::SetSandboxOverallVehicleSpawnRate},
        {"SandboxSkillsGainMultiplierSlider", "Skill gain",
         &Menu::SandboxSkillsGainMultiplierSlider, &Menu::SandboxSkillsGainMultiplierText,
         &Menu::SetSandboxSkillsGainMultiplier},
        {"SandboxItemBreackegeSpeedSlider", "Item wear", &Menu::SandboxItemBreackegeSpeedSlider,
         &Menu::SandboxItemBreackegeSpeedText, &Menu::SetSandboxItemBreakegeSpeed},
    };
    float y = 92 + kRowHeight;
    for (const FactorRow& row : factors) {
        Text* text = nullptr;
        Slider* s = menu::SliderRow(w, row.name, row.caption, {kSandboxLeft, y}, kColumnWidth, 0.5f,
                                    2.0f, false, &text);
        s->onValueChanged.AddListener(row.set);
        m.*row.slider = s;
        m.*row.text = text;
        y += kRowHeight;
    }
    const DifficultyTables* t = Menu::tables;
    // The setter receives the number of the chosen entry, so the order of the captions in the
    // tables decides what a choice means. Without tables the lists are built empty.
    struct LevelRow {
        const char* name;
        const char* caption;
        ObjectRef<Dropdown> Menu::*dropdown;
        std::vector<std::string> options;
        void (*set)(int);
    };
    std::vector<std::string> others;
    if (t)
        for (const OtherDataSet& set : t->otherData)
            others.push_back(set.caption);
    const LevelRow levels[] = {
        {"SandboxZombieSpeed", "Zombie speed", &Menu::SandboxZombieSpeed,
         t ? t->zombieLevelCaptions : std::vector<std::string>{}, &Menu::SetSandboxZombieSpeed},
        {"SandboxZombieStrength", "Zombie strength", &Menu::SandboxZombieStrength,
         t ? t->zombieLevelCaptions : std::vector<std::string>{}, &Menu::SetSandboxZombieStrength},
        {"SandboxZombieAwarness", "Zombie senses", &Menu::SandboxZombieAwarness,
         t ? t->zombieLevelCaptions : std::vector<std::string>{}, &Menu::SetSandboxZombieAwarness},
        {"SandboxPlayerNeeds", "Needs", &Menu::SandboxPlayerNeeds,
         t ? t->playerNeedsCaptions : std::vector<std::string>{}, &Menu::SetSandboxPlayerNeeds},
        {"SandboxPlayerDurability", "Toughness", &Menu::SandboxPlayerDurability,
         t ? t->playerDurabilityCaptions : std::vector<std::string>{},
         &Menu::SetSandboxPlayerDurability},
        {"SandboxOtherDataDifficulty", "Cars and doors", &Menu::SandboxOtherDataDifficulty, others,
         &Menu::SetOtherData},
    };
    // These rows carry on from the factor sliders: five sliders bring y to 332 and six lists to
    // 572, where the two check boxes share one row, half a column each.
    for (const LevelRow& row : levels) {
        Dropdown* d = menu::DropdownRow(w, row.name, row.caption, {kSandboxLeft, y}, kColumnWidth,
                                        row.options);
        d->onValueChanged.AddListener(row.set);
        m.*row.dropdown = d;
        y += kRowHeight;
    }
    Toggle* drops = menu::CheckRow(w, "SandboxEnableAirDrops", "Air drops", {kSandboxLeft, y},
                                   kColumnWidth / 2);
    drops->onValueChanged.AddListener([](bool on) { Menu::EnableAirDrops(on); });
    m.SandboxEnableAirDrops = drops;
    Toggle* cut = menu::CheckRow(w, "SandboxPowerCutOnStart", "No power",
                                 {kSandboxLeft + kColumnWidth / 2, y}, kColumnWidth / 2);
    cut->onValueChanged.AddListener([](bool on) { Menu::DisableElectricityOnStart(on); });
    m.SandboxPowerCutOnStart = cut;
}

void BuildNewGamePage(MenuScreen& screen, Menu& m, GameObject& page) {
    Image* shade = CreateImage(page, "Shade", {}, kShade);
    shade->rectTransform()->StretchToParent();
    Button* close = nullptr;
    GameObject& w = Window(page, "NewGameWindow", "New game", kNewGameSize, &close);
    // The ring sits on the window, inside the page, so it goes inactive with it. Its priority of 1
    // puts it above the main page's ring, which keeps the default of 0.
    auto* ring = w.AddComponent<MenuFocusRing>();
    ring->priority = 1;
    BuildWorldColumn(m, w);
    BuildDifficultyColumn(m, w, *ring);
    BuildSandboxColumn(m, w);
    // Start and Back divide the world column's width: Start takes 222, then comes a gap of 12, and
    // Back gets the remaining 136, ending at 394 like the column above.
    screen.StartButton = menu::MenuButton(w, "StartButton", "Start", {kWorldLeft, 552},
                                          {kColumnWidth * 0.6f, 58}, "ui_button_green");
    screen.BackButton =
        menu::MenuButton(w, "BackButton", "Back", {kWorldLeft + kColumnWidth * 0.6f + 12, 552},
                         {kColumnWidth * 0.4f - 12, 58});
    // The difficulty and scenario buttons are in the ring already, so Start goes in front of them
    // and Back behind. With two scenarios the order is Start, five difficulties, two scenarios,
    // Back, and a first move forward from no focus lands on Start. The sliders, lists and check
    // boxes of the page are not in the ring.
    ring->items.insert(ring->items.begin(), ObjectRef<Selectable>(screen.StartButton.Get()));
    ring->items.push_back(ObjectRef<Selectable>(screen.BackButton.Get()));
    // The handler holds a reference that is tested on each click, not a raw pointer, so a click
    // after the screen is gone does nothing. The window's close button and Back share it.
    ObjectRef<MenuScreen> self(&screen);
    auto back = [self] {
        if (self) self->ShowMainPage();
    };
    close->onClick.AddListener(back);
    screen.BackButton->onClick.AddListener(back);
}

}  // namespace

// The other page is hidden before this one is shown, so the two are not active together during the
// switch; ShowNewGamePage keeps the same order.
void MenuScreen::ShowMainPage() {
    if (newGamePage) newGamePage->SetActive(false);
    if (mainPage) mainPage->SetActive(true);
}

void MenuScreen::ShowNewGamePage() {
    if (mainPage) mainPage->SetActive(false);
    if (newGamePage) newGamePage->SetActive(true);
}

void MenuScreen::Start() {
    if (Menu* m = menu.Get()) {
        m->StartMenu();
        // The choices of the last game stay; the controls show them again.
        const GameStatics& g = GameController::statics;
        // Only 1 to 4 are taken over: 3 stays Hard, while 0 (Custom) or a number outside the list
        // becomes 2, Normal.
        Menu::SetDifficulty(g.DifficultyNumber >= 1 && g.DifficultyNumber <= 4 ? g.DifficultyNumber
                                                                               : kNormalDifficulty);
        Menu::SetSenario(static_cast<int>(g.ScenarioNumber));
        // Calling an empty std::function throws, so an unset one counts as no save. An empty
        // version keeps the warning hidden, as does one equal to the running version.
        const std::string saved = savedGameVersion ? savedGameVersion() : std::string();
        if (m->GameVersionWarningText)
            m->GameVersionWarningText->gameObject().SetActive(!saved.empty() &&
                                                              saved != kApplicationVersion);
    }
}

// The pages must be built before the handlers are added, because the page builders fill in
// NewGameButton, StartButton and the others, which are then used without a test. The manager also
// receives a callback into this screen.
MenuScreen* CreateMenuScreen(Scene& scene, Manager& manager) {
    Canvas* canvas = CreateCanvas(scene, "Menu");
    GameObject& root = canvas->gameObject();
    auto* screen = root.AddComponent<MenuScreen>();
    auto* m = root.AddComponent<Menu>();
    screen->menu = m;

    Image* cover = CreateImage(root, "Background", "cover_plain", Color(0.75f, 0.75f, 0.75f, 1));
    cover->raycastTarget = false;
    cover->rectTransform()->StretchToParent();
    RectTransform* main = CreateWidget(root, "MainPage");
    main->StretchToParent();
    RectTransform* newGame = CreateWidget(root, "NewGamePage");
    newGame->StretchToParent();
    screen->mainPage = &main->gameObject();
    screen->newGamePage = &newGame->gameObject();
    BuildMainPage(*screen, *m, main->gameObject());
    BuildNewGamePage(*screen, *m, newGame->gameObject());
    newGame->gameObject().SetActive(false);
    screen->loadingScreen = CreateLoadingScreen(root);
    screen->settings = CreateSettingsScreen(scene, false);

    ObjectRef<MenuScreen> self(screen);
    ObjectRef<Manager> owner(&manager);
    // Shared by Start and Continue. For a new game PrepareNewGame runs before the scene is
    // created. The cover comes last in both cases, because it is given owner->loading() as it
    // stands after the scene call.
    auto open = [self, owner](bool fresh) {
        if (!self || !owner) return;
        if (fresh) {
            if (Menu* menu = self->menu.Get()) menu->PrepareNewGame();
            owner->CreateNewGameScene();
        } else {
            owner->OpenGameScene();
        }
        if (self->loadingScreen) self->loadingScreen->Show(owner->loading());
    };
    screen->NewGameButton->onClick.AddListener([self] {
        if (self) self->ShowNewGamePage();
    });
    screen->StartButton->onClick.AddListener([open] { open(true); });
    screen->ContinueButton->onClick.AddListener([open] { open(false); });
    screen->SettingsButton->onClick.AddListener([self] {
        if (self && self->settings) self->settings->Open();
    });
    screen->AchievementsButton->onClick.AddListener([] { OpenAchievements(); });
    screen->QuitButton->onClick.AddListener([owner] {
        if (owner) owner->QuitApplication();
    });
    // A damaged save is kept and not offered: the player reads why under Continue.
    if (!manager.saveProblem.empty()) {
        // The text is read once, while the menu is built. It stands from 246 to 274, just under
        // Quit, whose lower edge is at 233.
        Text* problem = CreateText(main->gameObject(), "SaveProblem", manager.saveProblem, 18);
        problem->color = Color(0.85f, 0.2f, 0.15f, 1);
        problem->raycastTarget = false;
        problem->align = TextAlign::Center;
        problem->rectTransform()->SetFixedSize({0.5f, 0.5f}, {900, 28}, {0, 260});
    }
    // The manager is asked at each call and nothing is copied here, so Start sees the version it
    // holds at that moment.
    screen->savedGameVersion = [owner] { return owner ? owner->savedGameVersion : std::string(); };
    // Without a save Continue reads as plainly unavailable: its caption dims with the button.
    screen->ContinueButton->colors.disabled = kUnavailableTint;
    // The manager keeps this callback and can outlive the screen, so the button is looked up
    // through self on every call and a missing one ends it quietly.
    manager.onContinueButton = [self](bool interactable) {
        Button* button = self ? self->ContinueButton.Get() : nullptr;
        if (!button) return;
        button->SetInteractable(interactable);
        if (auto* caption = button->gameObject().GetComponentInChildren<Text>())
            caption->color = interactable ? kLight : kDim;
    };
    return screen;
}

// Only the address of the tables is kept, so they must live as long as Menu uses them. It is
// stored before the setters are called. A negative option leaves its setting as it is, while 0
// counts as a choice.
void ApplyMenuOptions(const DifficultyTables& tables, const GameOptions& options) {
    Menu::tables = &tables;
    if (options.difficulty >= 0) Menu::SetDifficulty(options.difficulty);
    if (options.scenario >= 0) Menu::SetSenario(options.scenario);
}

}  // namespace dw
