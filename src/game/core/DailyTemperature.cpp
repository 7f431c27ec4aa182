/*
 * Redraws the keys of the daily temperature curve, samples the curve by clock time and turns the
 * sample into the temperature the player feels. The midday redraw moves the middle key and the
 * midnight redraw the two ends, so neither disturbs the other's draw.
 */
#include "game/core/DailyTemperature.h"

#include "engine/core/Random.h"
#include "game/core/GameConstants.h"

namespace dw {

namespace {
constexpr float kMiddayHour = 14.0f;
constexpr float kDayHours = 24.0f;

float DrawAround(Random& rng, float base) {
    return base +
           rng.Range(-GameConstants::MAX_TEMPERATURE_RANGE, GameConstants::MAX_TEMPERATURE_RANGE);
}
}  // namespace

bool RecalculateDailyTemperatureForMidday(Curve& curve, Random& rng, float maximumSetting) {
    // Tested before drawing, so a refused call does not advance the random sequence either.
    if (curve.KeyCount() < 3) return false;
    curve.MoveKey(1, {kMiddayHour, DrawAround(rng, maximumSetting), 0.0f, 0.0f});
    return true;
}

bool RecalculateDailyTemperatureForMidnight(Curve& curve, Random& rng, float minimumSetting) {
    if (curve.KeyCount() < 3) return false;
    float v = DrawAround(rng, minimumSetting);
    curve.MoveKey(0, {0.0f, v, 0.0f, 0.0f});
    curve.MoveKey(2, {kDayHours, v, 0.0f, 0.0f});
    return true;
}

float CurveTemperatureAt(const Curve& curve, int hours, int minutes) {
    return curve.Evaluate(static_cast<float>(hours) + static_cast<float>(minutes) / 60.0f);
}

WorldTemperature CalculateWorldTemperature(float c, const ShelterState& shelter,
                                           bool electricityPresent, Scenario scenario,
                                           float mainWind) {
    constexpr float indoor = GameConstants::AvgBuildingTemperatureToReach;
    // The pull works in both directions. At -10 degrees a heated shelter gives -10 + 34 * 0.75 =
    // 15.5 and an unheated one -1.5; at 40 degrees a heated one cools to 28.
    if ((electricityPresent && shelter.insideHouse) ||
        (shelter.usingVehicle && shelter.vehicleEngineRunning))
        return {c + (indoor - c) * GameConstants::BuildingTemperatureIsolationFactor, true};
    if (shelter.insideHouse || shelter.usingVehicle)
        return {c + (indoor - c) * GameConstants::BuildingTemperatureNoElectricityIsolationFactor,
                true};
    if (scenario == Scenario::Desert)
        return {shelter.betterWindDefenceSkill ? c + mainWind * 0.5f : c + mainWind, false};
    return {c - mainWind, false};
}

}  // namespace dw
