#pragma once
// The in-game HUD readouts the world tick and the weather drive: the clock,
// day counter, temperature and wind texts, the weather, day and night icons,
// the wind arrow and the shelter indicator, the message line, plus the button groups that the
// interface settings show or hide. CreateGameHud builds and wires it.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/WeatherRules.h"

namespace dw {

class Button;
class MessageLine;
class Scene;
class Text;

class GameHud : public Component {
public:
    // Button groups and single buttons shown or hidden by the settings.
    std::vector<ObjectRef<GameObject>> OnlyMobileButtons;
    std::vector<ObjectRef<GameObject>> OnlyDebugButtons;
    ObjectRef<GameObject> DebugButton;
    ObjectRef<GameObject> DoorButton;
    /// Picks up what lies in reach (built with the player's ground controls).
    ObjectRef<Button> GrabButton;
    /// Opens the skills screen (wired by the scene builder).
    ObjectRef<Button> SkillsButton;
    /// Opens and closes the character screen (wired by the scene builder).
    ObjectRef<Button> InventoryButton;
    /// Holds the swap, shoot, reload, scope and grab buttons: none of them
    /// can be used while driving, so entering a vehicle hides the lot.
    ObjectRef<GameObject> WeaponButtonsHandler;

    // Readouts.
    ObjectRef<Text> GameTimeText, DayCountText, TemperatureText, WindStrengthText;
    ObjectRef<GameObject> CloundIcon, VeryCloundIcon, LightRainyIcon, NormalRainyIcon,
        HeavyRainyIcon, SnowfallIcon, DustStormIcon, SnowStormIcon;
    ObjectRef<GameObject> DayIcon, NightIcon;
    ObjectRef<GameObject> WindDefense;
    ObjectRef<GameObject> WindArrow;
    /// The message line (feedback to the player, see MessageLine).
    ObjectRef<MessageLine> messageLine;

    /// A window's button in the HUD's column at the right edge, under the
    /// clock: each one added goes below the last.
    Button* AddWindowButton(const char* name, const char* sprite);
    /// The parent of the weapon and grab buttons (WeaponButtonsHandler, made
    /// on first use to cover the whole HUD).
    GameObject& WeaponButtons();

    /// Shows `text` in `color` on the message line.
    void ThrowMessage(std::string text, Color color);

    void SetGameTime(std::string text) { SetText(GameTimeText, std::move(text)); }
    void SetDayCount(std::string text) { SetText(DayCountText, std::move(text)); }
    void SetTemperature(std::string text) { SetText(TemperatureText, std::move(text)); }
    void SetWindStrength(std::string text) { SetText(WindStrengthText, std::move(text)); }
    /// Hides all eight weather icons, then shows the one for `icon` (none for None).
    void ShowWeatherIcon(WeatherIcon icon);
    void ShowDayIcon(bool day);
    void ShowWindDefense(bool shown);
    /// Turns the wind arrow to `degrees` (counter-clockwise from +x).
    void SetWindDirection(float degrees);

    const char* TypeName() const override { return "GameHud"; }

private:
    int windowButtons_ = 0;
    static void SetText(const ObjectRef<Text>& label, std::string text);
};

/// Builds the HUD canvas (clock and weather panel at the top right) and returns
/// its GameHud. The button groups start empty: the screens that own the buttons
/// add them.
GameHud* CreateGameHud(Scene& scene);

}  // namespace dw
