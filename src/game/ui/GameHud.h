#pragma once
// The in-game HUD readouts the world tick and the weather drive: the clock,
// day counter, temperature and wind texts, the weather, day and night icons,
// the wind arrow and the shelter indicator, plus the button groups that the
// interface settings show or hide. The scene builder creates and wires it.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/WeatherRules.h"

namespace dw {

class GameHud : public Component {
public:
    // Button groups and single buttons shown or hidden by the settings.
    std::vector<ObjectRef<GameObject>> OnlyMobileButtons;
    std::vector<ObjectRef<GameObject>> OnlyDebugButtons;
    ObjectRef<GameObject> DebugButton;
    ObjectRef<GameObject> DoorButton;

    // Icons.
    ObjectRef<GameObject> CloundIcon, VeryCloundIcon, LightRainyIcon, NormalRainyIcon,
        HeavyRainyIcon, SnowfallIcon, DustStormIcon, SnowStormIcon;
    ObjectRef<GameObject> DayIcon, NightIcon;
    ObjectRef<GameObject> WindDefense;
    ObjectRef<GameObject> WindArrow;

    void SetGameTime(const std::string& text) { gameTime_ = text; }
    void SetDayCount(const std::string& text) { dayCount_ = text; }
    void SetTemperature(const std::string& text) { temperature_ = text; }
    void SetWindStrength(const std::string& text) { windStrength_ = text; }
    /// Hides all eight weather icons, then shows the one for `icon` (none for None).
    void ShowWeatherIcon(WeatherIcon icon);
    void ShowDayIcon(bool day);
    void ShowWindDefense(bool shown);
    /// Turns the wind arrow to `degrees`.
    void SetWindDirection(float degrees);

    const std::string& gameTime() const { return gameTime_; }
    const std::string& dayCount() const { return dayCount_; }
    const std::string& temperature() const { return temperature_; }
    const std::string& windStrength() const { return windStrength_; }

    const char* TypeName() const override { return "GameHud"; }

private:
    std::string gameTime_, dayCount_, temperature_, windStrength_;
};

}  // namespace dw
