#pragma once
// The world temperature model: the day's temperature curve, whose three keys
// (hours 0, 14 and 24, flat tangents) are redrawn around the scenario's base
// temperatures, and the pull of shelter towards the indoor temperature.
#include <cstdint>

#include "engine/core/Curve.h"
#include "game/core/Scenario.h"

namespace dw {

class Random;

/// Key 1 := (hour 14, `maximumSetting` + a real draw in [-10, 10]). False when
/// the curve has fewer than three keys (nothing changes).
bool RecalculateDailyTemperatureForMidday(Curve& curve, Random& rng, float maximumSetting);
/// One draw v := `minimumSetting` + [-10, 10]; keys 0 and 2 := (hour 0, v) and
/// (hour 24, v), so the curve is continuous across midnight. False as above.
bool RecalculateDailyTemperatureForMidnight(Curve& curve, Random& rng, float minimumSetting);

/// The curve at `hours` + `minutes` / 60.
float CurveTemperatureAt(const Curve& curve, int hours, int minutes);

/// Where the player is, for the temperature they feel.
struct ShelterState {
    bool insideHouse = false;
    bool usingVehicle = false;
    /// The vehicle the player is in or next to has its engine running.
    bool vehicleEngineRunning = false;
    bool betterWindDefenceSkill = false;
};

struct WorldTemperature {
    float celsius = 0.0f;
    /// The interface's wind-defence indicator is shown (the player is sheltered).
    bool windDefenceShown = false;
};

/// The temperature the player feels, given the curve's value `curveCelsius`:
/// heated shelter closes 75 % of the gap to 24 degrees, unheated shelter 25 %;
/// outdoors the wind chills, except in the desert, where it heats.
WorldTemperature CalculateWorldTemperature(float curveCelsius, const ShelterState& shelter,
                                           bool electricityPresent, Scenario scenario,
                                           float mainWind);

}  // namespace dw
