// The player's minute of needs, sleeping with its fades, and death.
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Task.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/core/UtilsWorld.h"
#include "game/items/CharacterScreen.h"
#include "game/player/Player.h"
#include "game/ui/AchievementSystem.h"
#include "game/ui/DeathScreen.h"
#include "game/ui/HudBars.h"
#include "game/ui/SleepPanel.h"
#include "game/ui/StatBar.h"
#include "game/ui/Vignettes.h"

namespace dw {

namespace {

/// How long the black takes to close in or lift, seconds.
constexpr float kSleepFadeSeconds = 2.0f;
/// The game clock's pace while asleep.
constexpr float kSleepingTimeMod = 50.0f;

/// Until a health system is joined: the hit-point bar stands for the body.
class HpBarBody : public NeedsBody {
public:
    // Keeps a reference to the bar, so the adapter must not outlive it; UpdatePlayer makes one on
    // the stack for a single update.
    explicit HpBarBody(StatBarValue& hp) : hp_(hp) {}
    void OverallDamage(float damage) override { hp_.Add(-damage); }
    void BalancedOverallDamage(float percent) override {
        // The percentage is of the bar's maximum, not of the current value: 10 percent on a bar of
        // 200 removes 20 whatever is left.
        hp_.Add(-hp_.maxValue * percent / 100.0f);
    }
    void OverallHeal(float value) override { hp_.Add(value); }

private:
    StatBarValue& hp_;
};

// Runs across a fade, so it takes object references and looks both up again afterwards. The
// sleeping state and the fast clock start only once the black has closed in.
Task FallAsleep(ObjectRef<Player> player, ObjectRef<SleepPanel> panel, SleepingQuality quality) {
    if (SleepPanel* p = panel.Get()) {
        p->ShowMask();
        co_await Utils::FadeImageIn(p->mask, kSleepFadeSeconds);
    }
    Player* sleeper = player.Get();
    GameController* c = GameController::instance;
    // The player may have died or been destroyed during the fade; sleep then does not begin and
    // the clock keeps its pace.
    if (!sleeper || sleeper->IsDead) co_return;
    if (SleepPanel* p = panel.Get()) p->ShowPanel(quality, c ? c->Hours : 0);
    sleeper->IsSleeping = true;
    GameController::statics.TimeMod = kSleepingTimeMod;
}

// The clock and the sleeping flag are reset before the fade, so the world runs at normal pace
// while the black lifts. The block flag is released last, which keeps a new sleep from starting
// over a fade still running.
Task WakeUp(ObjectRef<Player> player, ObjectRef<SleepPanel> panel) {
    GameController::statics.TimeMod = 1.0f;
    if (Player* p = player.Get()) p->IsSleeping = false;
    if (SleepPanel* p = panel.Get()) {
        p->HidePanel();
        co_await Utils::FadeImageOut(p->mask, kSleepFadeSeconds);
        // Looked up anew because the panel may have been destroyed during the fade.
        if (SleepPanel* still = panel.Get()) still->HideMask();
    }
    if (Player* p = player.Get()) p->IsSleepingBlockActive = false;
}

ObjectRef<SleepPanel> SleepPanelOfGame() {
    GameController* c = GameController::instance;
    return c ? c->sleepPanel : ObjectRef<SleepPanel>{};
}

}  // namespace

// Gathers the state of player and world into one input, lets UpdateNeedsMinute work on the needs
// and the body, then applies the outcome to skills, breath, vignettes and sleep. Without a
// GameController the world values keep the defaults of NeedsMinuteInput.
void Player::UpdatePlayer() {
    // Without a health system nothing else checks the bar: a body already at
    // 0 hit points dies before it could regenerate.
    if (!health) CheckOnDeath();
    if (IsDead) return;
    GameController* c = GameController::instance;
    HudBars* bars = c ? c->hudBars.Get() : nullptr;
    NeedsMinuteInput in;
    in.moving = IsMoving;
    in.sleeping = IsSleeping;
    in.usingVehicle = IsUsingVehicle;
    in.joystickMod = GetJoystickMagnitudeMod();
    in.temperatureDurability = skills.TemperatureDurabilityLevel();
    in.sleepRecoveryModFromQuality = SleepRecoveryModFromQuality;
    if (c) {
        in.worldTemperature = c->WorldTemperature();
        in.temperatureBonus = c->playerStats.TemperatureBonus.Value();
        in.maxColdTemperature = c->perkTargets.MaxColdTemperature;
        in.maxHotTemperature = c->perkTargets.MaxHotTemperature;
        in.sleepRecoveryModFromSkills = c->perkTargets.SleepRecoveryModFromSkills;
    }
    if (bars && bars->HpSlider) in.hpDifference = bars->HpSlider->difference;

    HpBarBody bar(needs.HpSlider);
    // Damage and healing go to the joined health system, or else straight to the hit-point bar.
    NeedsBody& body = health ? *health : bar;
    const NeedsMinuteOutcome out =
        UpdateNeedsMinute(needs, bodyTemperature, PlayerWeight, in, GameController::statics, body);
    if (out.hardinessProgress > 0.0f) skills.TrainTemperatureDurability(out.hardinessProgress);
    if (GameObject* breath = WinterBreathing.Get()) breath->SetActive(out.breathing);
    if (Vignettes* v = c ? c->vignettes.Get() : nullptr) {
        v->SetStrength(Vignette::Cold, out.coldVignette);
        v->SetStrength(Vignette::Hot, out.hotVignette);
        v->SetAlphaByte(Vignette::Sleeping, out.sleepVignette);
    }
    if (bars) bars->UpdateNeedsTrends();
    // The minute itself may have used up the last hit points. Checking before the sleep
    // transitions keeps a player who has just died from waking or falling asleep.
    if (!health) CheckOnDeath();
    if (IsDead) return;
    // IsSleeping is still false while the screen fades to black, so a wake request during that
    // time is ignored.
    if (out.wake && IsSleeping) StopSleeping();
    if (out.fallAsleep && !IsSleepingBlockActive) StartSleeping(out.fallAsleepQuality);
}

// Sets the block flag before starting the coroutine, so a second request during the fade returns
// at once. The flag stays set through the whole sleep until WakeUp clears it.
void Player::StartSleeping(SleepingQuality quality) {
    if (IsDead || IsSleepingBlockActive) return;
    StopPlayer();
    SleepRecoveryModFromQuality = SleepRecoveryModFor(quality);
    IsSleepingBlockActive = true;
    if (GameController* c = GameController::instance)
        if (CharacterScreen* screen = c->character.Get()) screen->Close();
    StartCoroutine(FallAsleep(ObjectRef<Player>(this), SleepPanelOfGame(), quality));
}

void Player::StartSleepingFromButtonInCar() {
    StartSleeping(SleepingQuality::Medium);
}

// Only starts the waking coroutine; the block flag stays set until its fade has ended.
void Player::StopSleeping() {
    StartCoroutine(WakeUp(ObjectRef<Player>(this), SleepPanelOfGame()));
}

void Player::CheckOnDeath() {
    // In god mode the bar may stand at 0 without killing the player.
    if (GameController::statics.GodMode) return;
    if (needs.HpSlider.value <= 0.0f) Death();
}

void Player::Death() {
    if (IsDead) return;
    // Set first so that later calls return at once and the save deletion, achievements and death
    // screen run a single time.
    IsDead = true;
    GameController::TurnOnSafetyBlock();
    engine().audio().SetListenerVolume(0.0f);
    GameController* c = GameController::instance;
    // Without a GameController the player is still marked dead and the sound muted, but the steps
    // below need it.
    if (!c) return;
    if (Manager* m = c->manager.Get(); m && m->deleteSave) m->deleteSave();
    UpdateAchievementsOfScene(true);
    if (DeathScreen* screen = c->deathScreen.Get())
        screen->ShowDeathStatistics(c->Days, c->statistics, &GameController::saveAchievementData);
    c->StopTime();
}

}  // namespace dw
