#pragma once
// The debug panel of the game scene (debug mode on: F1 or the HUD's debug
// button): the scales of time, speed, loot, damage, healing and experience,
// invisibility to zombies and god mode, and the lists of item and object spawn
// buttons with the amount and durability the items come with. The scales are
// not stored: they are back to 1 at each game start and on leaving the game.
#include <array>
#include <functional>

#include "engine/core/Color.h"

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class GameHud;
class Image;
class Player;
class Scene;
class ScreenStack;
class ScrollView;
class Slider;
class Text;
class Toggle;

class DebugMenu : public Component {
public:
    /// The debug panel of the running game; null outside one.
    static inline DebugMenu* instance = nullptr;

    ObjectRef<GameObject> window;
    ObjectRef<Slider> PhTimeSlider, VirtTimeSlider, SpeedModSlider, DropChanceSlider,
        AttackModSlider, HpRegenSlider, XpGainSlider;
    ObjectRef<Text> PhTimeCounter, VirtTimeCounter, SpeedModCounter, DropChanceCounter,
        AttackModCounter, HpRegenCounter, XpGainCount;
    ObjectRef<Toggle> InvisibilityToggle, GodModeToggle;
    ObjectRef<ScreenStack> screens;
    /// What a spawned item comes with.
    ObjectRef<Text> AmountText, DurabilityText;
    ObjectRef<Slider> AmountSlider, DurabilitySlider;
    /// The two spawn lists, one shown at a time, and the tabs that choose it.
    ObjectRef<ScrollView> ItemSpawnList, ObjectSpawnList;
    ObjectRef<Button> ItemsTabButton, ObjectsTabButton;
    /// The chosen tab's tint, and the other's.
    Color ButtonActiveColor = Color::FromBytes(231, 231, 231, 255);
    Color ButtonNonActiveColor = Color::FromBytes(130, 130, 130, 255);
    /// Builds the spawn lists; run at the first opening, when every list of
    /// the game has been read.
    std::function<void()> buildSpawnLists;

    // Each sets its value, shows it as "X{0}" and moves its slider there.
    static void SetPhysicalTimeScale(Engine& engine, float newValue);
    static void SetVirtualTimeScale(float newValue);
    static void SetPlayerSpeed(float newValue);
    static void SetItemSpawnChance(float newValue);
    static void SetPlayerAttackStrength(float newValue);
    static void SetHpRecoverSpeed(float newValue);
    static void SetXPMultiplier(float newValue);
    static void SetInVisibilityForAI(bool newValue);
    /// All seven scales to 1, then god mode off.
    static void ResetAllDebugSettings(Engine& engine);
    /// "Amount:{0}" and "Durability:{0}%" beside their sliders.
    static void UpdateAmountText(float newValue);
    static void UpdateDurabilityText(float newValue);
    static void ButtonColorSwitchOn(Image& image);
    static void ButtonColorSwitchOff(Image& image);
    /// Shows the item list (or the object list) and tints the tabs to match.
    void ShowItemList(bool items);

    void Open();
    void Close();
    void Flip();
    bool isOpen() const;
    void OnEnable() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "DebugMenu"; }
};

/// Builds the debug panel (closed); `hud` gains the debug button and the
/// player's debug key opens it while debug mode is on.
DebugMenu* CreateDebugMenu(Scene& scene, ScreenStack* screens, GameHud* hud, Player* player);

}  // namespace dw
