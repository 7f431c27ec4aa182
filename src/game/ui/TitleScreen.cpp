/*
 * Builds the menu canvas and connects it to the manager in both directions. Clicks on the buttons
 * call the manager to start, open or quit, and the manager calls back to enable or disable
 * Continue. New game and Continue share one handler, which asks for the scene and then gives the
 * manager's loading state to the cover. The callbacks hold ObjectRefs and test them at each call,
 * because they may run long after this builder has returned.
 */
#include "game/ui/TitleScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Manager.h"
#include "game/ui/LoadingScreen.h"

namespace dw {

namespace {

// Same values as skin::kLight, but a separate constant: a change to the palette there does not
// reach this menu.
constexpr Color kLight{0.93f, 0.92f, 0.88f, 1};

// Places the button by its offset from the parent's centre, with y growing downwards. The buttons
// are 56 high and the callers space them 70 apart, which leaves gaps of 14.
Button* MenuButton(GameObject& parent, const char* name, const char* label, float y) {
    Button* button = CreateButton(parent, name, label);
    auto* image = button->gameObject().GetComponent<Image>();
    image->sprite = "ui_button_normal";
    image->type = Image::Type::Sliced;
    button->sprites.highlighted = "ui_button_hover";
    button->sprites.pressed = "ui_button_pressed";
    button->sprites.disabled = "ui_button_disabled";
    image->rectTransform()->SetFixedSize({0.5f, 0.5f}, {300, 56}, {0, y});
    // Called without includeInactive, unlike the lookup in skin::SkinnedButton, so the parent has
    // to be active while the menu is built. The result is used unchecked.
    auto* text = button->gameObject().GetComponentInChildren<Text>();
    text->fontSize = 24;
    text->color = kLight;
    return button;
}

}  // namespace

TitleScreen* CreateTitleScreen(Scene& scene, Manager& manager) {
    Canvas* canvas = CreateCanvas(scene, "Menu");
    GameObject& root = canvas->gameObject();
    auto* title = root.AddComponent<TitleScreen>();

    Image* cover = CreateImage(root, "Background", "cover_plain", Color(0.75f, 0.75f, 0.75f, 1));
    cover->raycastTarget = false;
    cover->rectTransform()->StretchToParent();

    Image* logo = CreateImage(root, "Title", "logo_title");
    logo->raycastTarget = false;
    logo->preserveAspect = true;
    logo->rectTransform()->SetFixedSize({0.5f, 0.5f}, {658, 128}, {0, -170});

    title->NewGameButton = MenuButton(root, "NewGameButton", "New game", -30);
    title->ContinueButton = MenuButton(root, "ContinueButton", "Continue", 40);
    title->QuitButton = MenuButton(root, "QuitButton", "Quit", 110);
    // A damaged save is kept and not offered: the player reads why under Continue.
    if (!manager.saveProblem.empty()) {
        // The message is copied once, while the screen is built. A problem the manager records
        // later does not appear on this screen.
        Text* problem = CreateText(root, "SaveProblem", manager.saveProblem, 18);
        problem->color = Color(0.85f, 0.2f, 0.15f, 1);
        problem->raycastTarget = false;
        problem->align = TextAlign::Center;
        problem->rectTransform()->SetFixedSize({0.5f, 0.5f}, {900, 28}, {0, 180});
    }
    title->loadingScreen = CreateLoadingScreen(root);

    ObjectRef<TitleScreen> self(title);
    ObjectRef<Manager> owner(&manager);
    auto open = [self, owner](bool fresh) {
        if (!self || !owner) return;
        if (fresh)
            owner->CreateNewGameScene();
        else
            owner->OpenGameScene();
        // loading() is read after the scene has been requested, so the cover gets the state of
        // this load and not of an earlier one.
        if (self->loadingScreen) self->loadingScreen->Show(owner->loading());
    };
    title->NewGameButton->onClick.AddListener([open] { open(true); });
    title->ContinueButton->onClick.AddListener([open] { open(false); });
    title->QuitButton->onClick.AddListener([owner] {
        if (owner) owner->QuitApplication();
    });
    // This is a single slot, not a listener list: building another title screen for the same
    // manager replaces the callback. Continue's state is not set here, so it keeps the button's
    // default until the manager calls.
    manager.onContinueButton = [self](bool interactable) {
        if (self && self->ContinueButton) self->ContinueButton->SetInteractable(interactable);
    };
    return title;
}

}  // namespace dw
