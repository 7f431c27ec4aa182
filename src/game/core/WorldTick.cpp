/*
 * Decides when a world tick is due, what it runs and how sun and rain move in it, without touching
 * the scene. When AdvanceTickCountdown reports a tick, PlanWorldTick turns the clock as it stood
 * before the tick into an ordered list for the caller to carry out. That list grows in stages,
 * minute work, hour work and midnight work, with an early return after each of the first two.
 */
#include "game/core/WorldTick.h"

#include <algorithm>

namespace dw {

bool AdvanceTickCountdown(float& tickTime, float stepSeconds, float timeMod) {
    tickTime -= stepSeconds;
    // Exactly 0 is not yet due. With a timeMod of 2 the countdown restarts at 0.5 s. timeMod must
    // be positive: a negative one would leave the countdown below 0 and make the next step due
    // too.
    if (!(tickTime < 0.0f)) return false;
    tickTime = 1.0f / timeMod;
    return true;
}

float AdvanceSunIntensity(float intensity, int hours, float nightVisionCoef) {
    // Both ends count, so 03:00 to 15:59 gives 780 minutes of brightening, at most 2.145 in all.
    // The cap is tested before the step, so the result may pass 1.2 by less than one step.
    if (hours >= 3 && hours <= 15) {
        if (intensity < 1.2f) intensity += 0.00275f;
    } else if (intensity > nightVisionCoef) {
        intensity -= 0.002775f;
    }
    return intensity;
}

float AdvanceRainIntensity(float rainIntensity, float rainToReach) {
    // At the target the level steps down: with a target of 0.5 it goes 0.5, 0.49, 0.5. The result
    // is not clamped.
    return rainIntensity < rainToReach ? rainIntensity + 0.01f : rainIntensity - 0.01f;
}

const char* TickWorkName(TickWork work) {
    // There is no default case, so compilers can warn when a new TickWork lacks a name. The return
    // after the switch covers values outside the enum.
    switch (work) {
        case TickWork::Sun:
            return "Sun";
        case TickWork::RainLevel:
            return "RainLevel";
        case TickWork::Music:
            return "Music";
        case TickWork::Vehicles:
            return "Vehicles";
        case TickWork::PlayerMinute:
            return "PlayerMinute";
        case TickWork::ClockDisplay:
            return "ClockDisplay";
        case TickWork::ClothesWetness:
            return "ClothesWetness";
        case TickWork::PowerItems:
            return "PowerItems";
        case TickWork::HealthSmallTick:
            return "HealthSmallTick";
        case TickWork::TooltipRefresh:
            return "TooltipRefresh";
        case TickWork::NearObjectsRefresh:
            return "NearObjectsRefresh";
        case TickWork::RecalcInteractables:
            return "RecalcInteractables";
        case TickWork::RecalcZombies:
            return "RecalcZombies";
        case TickWork::UpdateRain:
            return "UpdateRain";
        case TickWork::DustAudio:
            return "DustAudio";
        case TickWork::RainAudio:
            return "RainAudio";
        case TickWork::WindAudio:
            return "WindAudio";
        case TickWork::RandomWorldSound:
            return "RandomWorldSound";
        case TickWork::AdvanceMinute:
            return "AdvanceMinute";
        case TickWork::HourChange:
            return "HourChange";
        case TickWork::WeatherCountdown:
            return "WeatherCountdown";
        case TickWork::NightTemperatureKeys:
            return "NightTemperatureKeys";
        case TickWork::AirDrop:
            return "AirDrop";
        case TickWork::MapSigns:
            return "MapSigns";
        case TickWork::DayNightIcon:
            return "DayNightIcon";
        case TickWork::FoodTick:
            return "FoodTick";
        case TickWork::HealthBigTick:
            return "HealthBigTick";
        case TickWork::HourlyExperience:
            return "HourlyExperience";
        case TickWork::SleepEstimate:
            return "SleepEstimate";
        case TickWork::LoadAds:
            return "LoadAds";
        case TickWork::DayChange:
            return "DayChange";
        case TickWork::SurvivalCounters:
            return "SurvivalCounters";
        case TickWork::Achievements:
            return "Achievements";
        case TickWork::AfternoonTemperatureKey:
            return "AfternoonTemperatureKey";
        case TickWork::DayCounterText:
            return "DayCounterText";
        case TickWork::DailyExperience:
            return "DailyExperience";
        case TickWork::PowerCut:
            return "PowerCut";
        case TickWork::InterstitialAd:
            return "InterstitialAd";
    }
    return "?";
}

bool TickPlan::Contains(TickWork work) const {
    return std::find(begin(), end(), work) != end();
}

// Each work is added at most once and TickWork has 38 values, so a plan fits the 40 places of
// TickPlan, whose Add does no bounds check. Enlarge that array if the enum outgrows it.
TickPlan PlanWorldTick(const TickContext& c) {
    TickPlan plan;
    if (c.scenario != Scenario::Darkness) plan.Add(TickWork::Sun);
    for (TickWork w : {TickWork::RainLevel, TickWork::Music, TickWork::Vehicles,
                       TickWork::PlayerMinute, TickWork::ClockDisplay, TickWork::ClothesWetness,
                       TickWork::PowerItems, TickWork::HealthSmallTick})
        plan.Add(w);
    // A sleeping player skips these. Minute 9 plans the interactables, minute 10 the zombies and
    // minute 11 neither.
    if (!c.playerSleeping) {
        plan.Add(TickWork::TooltipRefresh);
        plan.Add(TickWork::NearObjectsRefresh);
        // Minutes 0, 15, 30 and 45 refresh the interactable objects only.
        if (c.minutes % 3 == 0)
            plan.Add(TickWork::RecalcInteractables);
        else if (c.minutes % 5 == 0)
            plan.Add(TickWork::RecalcZombies);
    }
    plan.Add(TickWork::UpdateRain);
    if (c.scenario == Scenario::Desert) plan.Add(TickWork::DustAudio);
    plan.Add(TickWork::RainAudio);
    plan.Add(TickWork::WindAudio);
    plan.Add(TickWork::RandomWorldSound);
    plan.Add(TickWork::AdvanceMinute);
    // At minute 59 the sum is 60 and the hour work follows; at 58 the plan ends here.
    if (c.minutes + 1 < 60) return plan;

    // The hour being entered, which is 24 and not 0 at midnight; the tests below rely on that.
    const int hour = c.hours + 1;
    plan.Add(TickWork::HourChange);
    plan.Add(TickWork::WeatherCountdown);
    // Reached from 11:59. With an air drop interval of 3, days 3, 6 and 9 get a drop.
    if (hour == 12) {
        plan.Add(TickWork::NightTemperatureKeys);
        // An interval of 0 would divide by zero: it means no air drops.
        if (c.airDropEnabled && c.airDropInterval > 0 && c.days % c.airDropInterval == 0)
            plan.Add(TickWork::AirDrop);
    }
    for (TickWork w : {TickWork::MapSigns, TickWork::DayNightIcon, TickWork::FoodTick,
                       TickWork::HealthBigTick, TickWork::HourlyExperience})
        plan.Add(w);
    if (c.playerSleeping) plan.Add(TickWork::SleepEstimate);
    if (hour == 18) plan.Add(TickWork::LoadAds);
    if (hour < 24) return plan;

    for (TickWork w :
         {TickWork::DayChange, TickWork::SurvivalCounters, TickWork::Achievements,
          TickWork::AfternoonTemperatureKey, TickWork::DayCounterText, TickWork::DailyExperience})
        plan.Add(w);
    // The day counter after the change must pass 1: the first midnight of a game cuts the power.
    if (c.electricityPresent && c.days + 1 > 1) plan.Add(TickWork::PowerCut);
    plan.Add(TickWork::InterstitialAd);
    return plan;
}

}  // namespace dw
