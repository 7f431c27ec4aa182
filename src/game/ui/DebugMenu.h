#pragma once
// The debug panel of the game scene (debug mode on: F1 or the HUD's debug
// button): the scales of time, speed, loot, damage, healing and experience,
// invisibility to zombies and god mode. The scales are not stored: they are
// back to 1 at each game start and on leaving the game.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class GameHud;
class Player;
class Scene;
class ScreenStack;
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
