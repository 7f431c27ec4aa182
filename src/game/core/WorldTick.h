#pragma once
// The rules of the world tick, free of the scene: the countdown that turns
// physics steps into game minutes, the per-minute sun and rain steps, and the
// plan of which work one tick runs, in order, for a given clock.
#include <array>
#include <cstdint>

#include "game/core/Scenario.h"

namespace dw {

/// Counts `tickTime` down by one physics step of `stepSeconds` scaled seconds.
/// True when a tick is due; `tickTime` is then reset to 1 / `timeMod` and the
/// overshoot is discarded.
bool AdvanceTickCountdown(float& tickTime, float stepSeconds, float timeMod);

/// The sun's intensity after one game minute at hour `hours`: it brightens by
/// 0.00275 from 03 to 15 h up to 1.2, and darkens by 0.002775 otherwise while
/// above `nightVisionCoef` (which it may overshoot by one step).
float AdvanceSunIntensity(float intensity, int hours, float nightVisionCoef);

/// The rain level after one game minute: it always moves by 0.01, up while below
/// the target and down otherwise, so at the target it swings around it.
float AdvanceRainIntensity(float rainIntensity, float rainToReach);

/// True between 23:00 and 03:59 (the night music is chosen then).
constexpr bool IsNightHour(int hours) {
    return hours <= 3 || hours >= 23;
}

/// One piece of work of a world tick. The tick runs them in the order planned.
/// GameController::RunWork names every one; those not built yet sit there in
/// one group that does nothing.
enum class TickWork : std::uint8_t {
    // Every minute.
    Sun,
    RainLevel,
    Music,
    Vehicles,
    PlayerMinute,
    ClockDisplay,
    ClothesWetness,
    PowerItems,
    HealthSmallTick,
    TooltipRefresh,
    NearObjectsRefresh,
    RecalcInteractables,
    RecalcZombies,
    UpdateRain,
    DustAudio,
    RainAudio,
    WindAudio,
    RandomWorldSound,
    AdvanceMinute,
    // When the minute reaches 60.
    HourChange,
    WeatherCountdown,
    NightTemperatureKeys,
    AirDrop,
    MapSigns,
    DayNightIcon,
    FoodTick,
    HealthBigTick,
    HourlyExperience,
    SleepEstimate,
    LoadAds,
    // When the hour reaches 24.
    DayChange,
    SurvivalCounters,
    Achievements,
    AfternoonTemperatureKey,
    DayCounterText,
    DailyExperience,
    PowerCut,
    InterstitialAd,
};

const char* TickWorkName(TickWork work);

/// What the plan of one tick depends on: the clock before the tick and a few flags.
struct TickContext {
    int days = 1;
    int hours = 9;
    int minutes = 0;
    Scenario scenario = Scenario::Normal;
    bool playerSleeping = false;
    bool electricityPresent = true;
    bool airDropEnabled = true;
    std::uint8_t airDropInterval = 3;
};

/// The works of one tick in order (a fixed-capacity list: the tick allocates nothing).
class TickPlan {
public:
    void Add(TickWork work) { works_[count_++] = work; }
    const TickWork* begin() const { return works_.data(); }
    const TickWork* end() const { return works_.data() + count_; }
    int size() const { return count_; }
    bool Contains(TickWork work) const;

private:
    std::array<TickWork, 40> works_{};
    int count_ = 0;
};

TickPlan PlanWorldTick(const TickContext& context);

}  // namespace dw
