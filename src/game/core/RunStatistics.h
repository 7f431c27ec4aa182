#pragma once
// The running counters of the current game, all 0 when the scene starts: what
// the achievements compare with the lifetime records and what the death
// screen sums up.
namespace dw {

struct RunStatistics {
    int DaysSurvived = 0;
    int DaysSurvivedNormal = 0;
    int DaysSurvivedHard = 0;
    int DaysSurvivedApoc = 0;
    int ZombiesKilled = 0;
    int ZombiesKilledNoWeap = 0;
    int ZombiesKilledMeleeWeap = 0;
    int ZombiesKilledRangeWeap = 0;
    int ZombiesKilledByCar = 0;
    int ContainersSearched = 0;
    int ItemsFound = 0;
    int DisassambledObjects = 0;
    float KmRun = 0.0f;
    float KCALConsumed = 0.0f;
};

}  // namespace dw
