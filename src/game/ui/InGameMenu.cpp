/*
 * Runs the in-game menu: opening and closing it, saving from it and moving between it and the
 * settings. Open shows the window, stops time and registers a close callback with the screen
 * stack; Close undoes all three. Save starts a background write, and Update polls ShowSaveOutcome
 * until the manager's count of ended saves moves. LateUpdate records whether the stack is empty,
 * and the next Update needs that to decide what the menu key means. CreateInGameMenu builds and
 * wires the widgets, and BuildGameMenus adds the debug menu and ties the menus to the player's
 * keys.
 */
#include "game/ui/InGameMenu.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/player/KeyBindings.h"
#include "game/player/Player.h"
#include "game/ui/DebugMenu.h"
#include "game/ui/GameHud.h"
#include "game/ui/MenuFocus.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/SettingsScreen.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

constexpr int kSortOrder = 550;
constexpr Vec2 kWindowSize{420, 400};
constexpr Vec2 kButtonSize{340, 58};

}  // namespace

void InGameMenu::Open() {
    // Together with the same kind of test in Close, this pairs each StopTime with one UnStopTime,
    // however often either method is called.
    if (isOpen()) return;
    // The old outcome is cleared, but a save still running keeps its "Saving..." text when the
    // menu is reopened.
    if (SaveStatus && waitingForSave_ < 0) SaveStatus->text.clear();
    if (window) window->SetActive(true);
    if (GameController* c = GameController::instance) c->StopTime();
    if (screens) {
        ObjectRef<InGameMenu> self(this);
        screens->Opened(this, [self] {
            if (self) self->Close();
        });
    }
}

void InGameMenu::Close() {
    if (!isOpen()) return;
    if (window) window->SetActive(false);
    if (screens) screens->Closed(this);
    if (GameController* c = GameController::instance) c->UnStopTime();
}

bool InGameMenu::isOpen() const {
    return window && window->activeSelf();
}

void InGameMenu::Save() {
    Manager* manager = Manager::instance;
    // A save still being waited for blocks a second one, even if Save is called by something other
    // than the disabled button.
    if (!manager || !manager->saveGame || waitingForSave_ >= 0) return;
    // The write runs in the background: the button waits for its outcome.
    if (SaveAndQuitButton) SaveAndQuitButton->SetInteractable(false);
    if (SaveStatus) SaveStatus->text = "Saving...";
    // The count must be read before the save is asked for. If it is 3 here and the save ends
    // inside the call, it is already 4 when ShowSaveOutcome compares; read afterwards, it would be
    // 4 on both sides and the wait would go on.
    waitingForSave_ = manager->savesReported;
    manager->SaveGameForButton();
    ShowSaveOutcome();
}

void InGameMenu::ShowSaveOutcome() {
    const Manager* manager = Manager::instance;
    if (waitingForSave_ < 0 || !manager || manager->savesReported == waitingForSave_) return;
    waitingForSave_ = -1;
    if (SaveAndQuitButton) SaveAndQuitButton->SetInteractable(true);
    if (SaveStatus)
        SaveStatus->text =
            manager->lastSaveOk ? std::string("Game saved") : manager->lastSaveReport;
}

void InGameMenu::LeaveForMainMenu() {
    if (Manager* manager = Manager::instance) manager->CloseGameScene();
}

void InGameMenu::Update() {
    // Polled even while the menu is closed, so a save that ends after the player resumes still
    // frees the button.
    ShowSaveOutcome();
    const Player* p = GameController::instance ? GameController::instance->player.Get() : nullptr;
    const Key key = p ? p->keys.Row(PlayerAction::ToggleMenu).key : Key::Escape;
    // An open window (this menu included) is closed by the window stack.
    if (engine().input().GetKeyDown(key) && nothingWasOpen_ && !isOpen()) Open();
}

void InGameMenu::LateUpdate() {
    // Taken after the updates, so the key press that closes the last window still finds false here
    // in that frame's Update and does not open the menu at once.
    nothingWasOpen_ = !screens || screens->empty();
}

InGameMenu* CreateInGameMenu(Scene& scene, ScreenStack* screens, GameHud* hud) {
    Canvas* canvas = CreateCanvas(scene, "InGameMenuCanvas");
    canvas->sortOrder = kSortOrder;
    GameObject& root = canvas->gameObject();
    auto* menu = root.AddComponent<InGameMenu>();
    menu->screens = screens;

    RectTransform* page = CreateWidget(root, "InGameMenu");
    page->StretchToParent();
    Image* shade = CreateImage(page->gameObject(), "Shade", {}, skin::kShade);
    shade->rectTransform()->StretchToParent();
    Button* close = nullptr;
    GameObject& w = skin::Window(page->gameObject(), "MenuWindow", "Menu", kWindowSize, &close);
    // `window` is the page, not the canvas root that carries this component, so hiding the menu
    // leaves the root active and its Update can still listen for the key.
    menu->window = &page->gameObject();
    ObjectRef<InGameMenu> self(menu);
    // (420 - 340) / 2 = 40 centres the buttons. They step down by 70 with a height of 58, so the
    // last ends at 338, above the status line at 348.
    const float left = (kWindowSize.x - kButtonSize.x) / 2;
    menu->ResumeButton =
        menu::MenuButton(w, "ResumeButton", "Resume", {left, 70}, kButtonSize, "ui_button_green");
    menu->SaveAndQuitButton = menu::MenuButton(w, "SaveButton", "Save", {left, 140}, kButtonSize);
    menu->SettingsButton =
        menu::MenuButton(w, "SettingsButton", "Settings", {left, 210}, kButtonSize);
    menu->MainMenuButton =
        menu::MenuButton(w, "MainMenuButton", "Main menu", {left, 280}, kButtonSize);
    menu->SaveStatus = skin::Label(w, "SaveStatus", "", {0, 348}, {kWindowSize.x, 26}, 18,
                                   skin::kDim, TextAlign::Center);
    // The listeners hold an ObjectRef and test it, so a click after the menu is gone does nothing.
    auto resume = [self] {
        if (self) self->Close();
    };
    close->onClick.AddListener(resume);
    menu->ResumeButton->onClick.AddListener(resume);
    menu->SaveAndQuitButton->onClick.AddListener([self] {
        if (self) self->Save();
    });
    menu->MainMenuButton->onClick.AddListener([self] {
        if (self) self->LeaveForMainMenu();
    });
    auto* ring = w.AddComponent<MenuFocusRing>();
    ring->priority = kSortOrder;
    for (Button* b : {menu->ResumeButton.Get(), menu->SaveAndQuitButton.Get(),
                      menu->SettingsButton.Get(), menu->MainMenuButton.Get()})
        ring->items.push_back(b);

    SettingsScreen* settings = CreateSettingsScreen(scene, true);
    settings->screens = screens;
    menu->settings = settings;
    // The settings take the menu's place and give it back when closed.
    menu->SettingsButton->onClick.AddListener([self] {
        if (!self || !self->settings) return;
        // Only the window is hidden. Going through Close would restart time and take the menu off
        // the stack, which onClosed relies on.
        if (self->window) self->window->SetActive(false);
        self->settings->Open();
    });
    // The menu comes back only if the stack still lists it; if it has left the stack meanwhile, it
    // stays hidden.
    settings->onClosed = [self] {
        if (self && self->window && self->screens && self->screens->IsOpen(self.Get()))
            self->window->SetActive(true);
    };
    page->gameObject().SetActive(false);

    if (hud) {
        Button* open = hud->AddWindowButton("MenuButton", "ui_icon_menu");
        open->onClick.AddListener([self] {
            if (self) self->Open();
        });
    }
    return menu;
}

void BuildGameMenus(Scene& scene, ScreenStack* screens, GameHud* hud, Player* player) {
    InGameMenu* menu = CreateInGameMenu(scene, screens, hud);
    CreateDebugMenu(scene, screens, hud, player);
    if (!player) return;
    player->keys.ApplySaved(GameController::saveSettingsData.KeyBindings);
    ObjectRef<InGameMenu> open(menu);
    // isOpen is false while the settings stand in for the menu's window, so both are asked.
    player->isMenuOpen = [open] {
        return open && (open->isOpen() || (open->settings && open->settings->isOpen()));
    };
}

}  // namespace dw
