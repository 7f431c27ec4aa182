/*
 * Runs the debug panel: static setters write a scale to the engine, the game's statics or the
 * player, then show it on the current panel through DebugMenu::instance. Slider listeners call
 * these same setters, so dragging a slider and resetting from code take one path. CreateDebugMenu
 * builds the widgets, resets the scales and hides the window. The spawn lists are built later, at
 * the first Open. Opening and closing are also reported to the ScreenStack when there is one.
 */
#include "game/ui/DebugMenu.h"

#include <fmt/format.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/items/Rounding.h"
#include "game/player/Player.h"
#include "game/player/PlayerWeapons.h"
#include "game/ui/DebugSpawnLists.h"
#include "game/ui/GameHud.h"
#include "game/ui/MenuFocus.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

// Also serves as the priority of the window's focus ring.
constexpr int kSortOrder = 520;
// The scales on the left, the spawn lists on the right.
constexpr Vec2 kWindowSize{1060, 600};
constexpr float kRowWidth = 512, kLeft = 24;
// The right column starts at 24 + 512 + 24 = 560 and ends at 560 + 476 = 1036, which leaves the
// same 24 margin inside the 1060 wide window as on the left.
constexpr float kSpawnLeft = kLeft + kRowWidth + 24, kSpawnWidth = 476, kSpawnTop = 62;
constexpr float kBottomMargin = 20;

// Null when there is no game or it has no player yet; the setters that need a player check for
// this.
Player* LivePlayer() {
    return GameController::instance ? GameController::instance->player.Get() : nullptr;
}

/// Shows a scale on the panel (when there is one): "X{0}" and the slider.
void Show(ObjectRef<Slider> DebugMenu::*slider, ObjectRef<Text> DebugMenu::*counter, float value) {
    // The member pointers choose which slider and counter to update, so one function serves all
    // seven scales. Without a panel it returns quietly, and the setter's value has been applied
    // all the same.
    DebugMenu* d = DebugMenu::instance;
    if (!d) return;
    if (Text* t = (d->*counter).Get()) t->text = fmt::format("X{}", FormatShortest(value));
    // The setters are themselves called from the slider's change listener, so a notifying SetValue
    // here would run the setter again from inside itself.
    if (Slider* s = (d->*slider).Get()) s->SetValueWithoutNotify(value);
}

}  // namespace

void DebugMenu::SetPhysicalTimeScale(Engine& engine, float newValue) {
    engine.time().timeScale = newValue;
    Show(&DebugMenu::PhTimeSlider, &DebugMenu::PhTimeCounter, newValue);
}

void DebugMenu::SetVirtualTimeScale(float newValue) {
    GameController::statics.TimeMod = newValue;
    Show(&DebugMenu::VirtTimeSlider, &DebugMenu::VirtTimeCounter, newValue);
}

void DebugMenu::SetPlayerSpeed(float newValue) {
    // The speed is kept on the player, so without one only the panel changes.
    if (Player* p = LivePlayer()) p->SpeedMod = newValue;
    Show(&DebugMenu::SpeedModSlider, &DebugMenu::SpeedModCounter, newValue);
}

void DebugMenu::SetItemSpawnChance(float newValue) {
    GameController::statics.ItemSpawnChanceMod = newValue;
    Show(&DebugMenu::DropChanceSlider, &DebugMenu::DropChanceCounter, newValue);
}

void DebugMenu::SetPlayerAttackStrength(float newValue) {
    // The damage factor belongs to the weapons component on the player's object; it is skipped if
    // either is absent.
    if (Player* p = LivePlayer())
        if (auto* weapons = p->gameObject().GetComponent<PlayerWeapons>())
            weapons->AttackDmgMod = newValue;
    Show(&DebugMenu::AttackModSlider, &DebugMenu::AttackModCounter, newValue);
}

void DebugMenu::SetHpRecoverSpeed(float newValue) {
    GameController::statics.HpRegenSpeedMod = newValue;
    Show(&DebugMenu::HpRegenSlider, &DebugMenu::HpRegenCounter, newValue);
}

void DebugMenu::SetXPMultiplier(float newValue) {
    GameController::statics.XPGainMultiplier = newValue;
    Show(&DebugMenu::XpGainSlider, &DebugMenu::XpGainCount, newValue);
}

void DebugMenu::SetInVisibilityForAI(bool newValue) {
    // The toggle means invisible while the player's flag means visible, hence the negation.
    if (Player* p = LivePlayer()) p->IsPlayerVisibleForAI = !newValue;
    if (DebugMenu* d = instance; d && d->InvisibilityToggle)
        d->InvisibilityToggle->SetIsOnWithoutNotify(newValue);
}

// Goes through the setters so that each value and its slider change together. As the setters cope
// with a null instance, it can also run when no panel exists.
void DebugMenu::ResetAllDebugSettings(Engine& engine) {
    SetPhysicalTimeScale(engine, 1);
    SetVirtualTimeScale(1);
    SetPlayerSpeed(1);
    SetItemSpawnChance(1);
    SetPlayerAttackStrength(1);
    SetHpRecoverSpeed(1);
    SetXPMultiplier(1);
    // God mode has no setter of its own, so the flag and its toggle are set here one after the
    // other.
    GameController::statics.GodMode = false;
    if (DebugMenu* d = instance; d && d->GodModeToggle)
        d->GodModeToggle->SetIsOnWithoutNotify(false);
}

void DebugMenu::UpdateAmountText(float newValue) {
    if (DebugMenu* d = instance; d && d->AmountText)
        d->AmountText->text = fmt::format("Amount:{}", FormatShortest(newValue));
}

void DebugMenu::UpdateDurabilityText(float newValue) {
    if (DebugMenu* d = instance; d && d->DurabilityText)
        d->DurabilityText->text = fmt::format("Durability:{}%", FormatShortest(newValue));
}

void DebugMenu::ButtonColorSwitchOn(Image& image) {
    // The tints are fields of the panel, so without one the image keeps its colour.
    if (instance) image.color = instance->ButtonActiveColor;
}

void DebugMenu::ButtonColorSwitchOff(Image& image) {
    if (instance) image.color = instance->ButtonNonActiveColor;
}

void DebugMenu::ShowItemList(bool items) {
    if (ItemSpawnList) ItemSpawnList->gameObject().SetActive(items);
    if (ObjectSpawnList) ObjectSpawnList->gameObject().SetActive(!items);
    // The tab references stay empty until the spawn lists are built, and an empty one is passed
    // over.
    auto tint = [](const ObjectRef<Button>& tab, bool chosen) {
        Image* image = tab ? tab->gameObject().GetComponent<Image>() : nullptr;
        if (!image) return;
        if (chosen)
            ButtonColorSwitchOn(*image);
        else
            ButtonColorSwitchOff(*image);
    };
    tint(ItemsTabButton, items);
    tint(ObjectsTabButton, !items);
}

void DebugMenu::Open() {
    if (buildSpawnLists) {
        // Taken out and cleared before the call, so the lists are built once even if building them
        // leads back to Open. The explicit null is needed because a moved-from std::function is
        // left in an unspecified state.
        auto build = std::move(buildSpawnLists);
        buildSpawnLists = nullptr;
        build();
    }
    if (window) window->SetActive(true);
    if (screens) {
        // The callback tests the reference when it runs instead of trusting a raw this.
        ObjectRef<DebugMenu> self(this);
        screens->Opened(this, [self] {
            if (self) self->Close();
        });
    }
}

void DebugMenu::Close() {
    if (window) window->SetActive(false);
    // The stack's own callback ends up here too, so Closed is also called when it was the stack
    // that asked for the closing.
    if (screens) screens->Closed(this);
}

void DebugMenu::Flip() {
    if (isOpen())
        Close();
    else
        Open();
}

bool DebugMenu::isOpen() const {
    return window && window->activeSelf();
}

void DebugMenu::OnEnable() {
    instance = this;
}

// Clears the pointer only if it still names this panel. Another panel may have taken over through
// OnEnable in the meantime, and it must not be lost.
void DebugMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

DebugMenu* CreateDebugMenu(Scene& scene, ScreenStack* screens, GameHud* hud, Player* player) {
    Canvas* canvas = CreateCanvas(scene, "DebugMenuCanvas");
    canvas->sortOrder = kSortOrder;
    GameObject& root = canvas->gameObject();
    auto* debug = root.AddComponent<DebugMenu>();
    debug->screens = screens;
    Button* close = nullptr;
    GameObject& w = skin::Window(root, "DebugWindow", "Debug", kWindowSize, &close);
    debug->window = &w;
    ObjectRef<DebugMenu> self(debug);
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
    Engine* engine = &scene.engine();
    // Describes one scale: its caption and range, the panel fields that receive its widgets, and
    // the setter its slider calls. A new scale needs a row here and a line in
    // ResetAllDebugSettings.
    struct Row {
        const char* name;
        const char* caption;
        float max;
        ObjectRef<Slider> DebugMenu::*slider;
        ObjectRef<Text> DebugMenu::*counter;
        std::function<void(float)> set;
    };
    // Rows appear from top to bottom in this order. Only the time scale needs a lambda, to supply
    // the engine; the other setters fit the signature directly.
    const Row rows[] = {
        {"PhTimeSlider", "Time scale", 5, &DebugMenu::PhTimeSlider, &DebugMenu::PhTimeCounter,
         [engine](float v) { DebugMenu::SetPhysicalTimeScale(*engine, v); }},
        {"VirtTimeSlider", "Clock speed", 100, &DebugMenu::VirtTimeSlider,
         &DebugMenu::VirtTimeCounter, &DebugMenu::SetVirtualTimeScale},
        {"SpeedModSlider", "Player speed", 5, &DebugMenu::SpeedModSlider,
         &DebugMenu::SpeedModCounter, &DebugMenu::SetPlayerSpeed},
        {"DropChanceSlider", "Loot chance", 10, &DebugMenu::DropChanceSlider,
         &DebugMenu::DropChanceCounter, &DebugMenu::SetItemSpawnChance},
        {"AttackModSlider", "Attack strength", 10, &DebugMenu::AttackModSlider,
         &DebugMenu::AttackModCounter, &DebugMenu::SetPlayerAttackStrength},
        {"HpRegenSlider", "Healing speed", 10, &DebugMenu::HpRegenSlider,
         &DebugMenu::HpRegenCounter, &DebugMenu::SetHpRecoverSpeed},
        {"XpGainSlider", "Experience gain", 10, &DebugMenu::XpGainSlider, &DebugMenu::XpGainCount,
         &DebugMenu::SetXPMultiplier},
    };
    // Starts level with the spawn column and moves down with each row. The toggles and the reset
    // button are placed from its final value, so an added row pushes them down.
    float y = 62;
    for (const Row& row : rows) {
        Text* counter = nullptr;
        Slider* s = menu::SliderRow(w, row.name, row.caption, {kLeft, y}, kRowWidth, 0, row.max,
                                    false, &counter);
        // Copied because the rows are local to this function while the listener lives on with the
        // slider. For example, a drag to 2.37 calls the setter with 2.4, and Show then moves the
        // slider to 2.4 as well.
        auto set = row.set;
        s->onValueChanged.AddListener([set](float v) {
            // Tenths are enough for a debug scale.
            set(static_cast<float>(RoundHalfEven(v, 1)));
        });
        debug->*row.slider = s;
        debug->*row.counter = counter;
        y += menu::kRowHeight;
    }
    debug->InvisibilityToggle =
        menu::CheckRow(w, "InvisibilityToggle", "Invisible to zombies", {kLeft, y + 6}, 260);
    debug->InvisibilityToggle->onValueChanged.AddListener(
        [](bool on) { DebugMenu::SetInVisibilityForAI(on); });
    debug->GodModeToggle =
        menu::CheckRow(w, "GodModeToggle", "God mode", {kLeft + 270, y + 6}, 240);
    debug->GodModeToggle->onValueChanged.AddListener(
        [](bool on) { GameController::statics.GodMode = on; });
    Button* reset = menu::MenuButton(w, "ResetButton", "Reset all", {kLeft, y + 56}, {200, 44});
    reset->onClick.AddListener([engine] { DebugMenu::ResetAllDebugSettings(*engine); });
    auto* ring = w.AddComponent<MenuFocusRing>();
    ring->priority = kSortOrder;
    ring->items = {debug->InvisibilityToggle.Get(), debug->GodModeToggle.Get(), reset, close};
    // Looks up GameController::instance when it runs, at the first opening, not now. The tabs do
    // not exist before that, so they join the focus ring here. The lists may reach down to 600 -
    // 20 = 580.
    debug->buildSpawnLists = [self, focus = ObjectRef<MenuFocusRing>(ring)] {
        if (!self || !self->window) return;
        BuildDebugSpawnLists(*self, *self->window, GameController::instance,
                             {kSpawnLeft, kSpawnTop}, kSpawnWidth, kWindowSize.y - kBottomMargin);
        if (MenuFocusRing* r = focus.Get()) {
            r->items.push_back(self->ItemsTabButton.Get());
            r->items.push_back(self->ObjectsTabButton.Get());
        }
    };
    // Has to precede the reset, which finds its sliders and texts through instance; the widget
    // fields were filled above for the same reason.
    DebugMenu::instance = debug;
    DebugMenu::ResetAllDebugSettings(*engine);
    // Hides the window and not the canvas root that carries the component.
    w.SetActive(false);

    if (hud) {
        Button* open = hud->AddWindowButton("DebugButton", "ui_icon_debug");
        open->onClick.AddListener([self] {
            if (self) self->Flip();
        });
        // A debug button the HUD already has is kept as its reference.
        if (!hud->DebugButton) hud->DebugButton = &open->gameObject();
        // The button's visibility is decided once, here, whereas the key binding below reads
        // DebugMode whenever its condition is asked.
        open->gameObject().SetActive(GameController::statics.DebugMode);
    }
    if (player)
        player->keys.Bind(
            PlayerAction::ToggleDebug,
            [self] {
                if (self) self->Flip();
            },
            [] { return GameController::statics.DebugMode; });
    return debug;
}

}  // namespace dw
