#pragma once
// The five need bars at the HUD's top left (health, hunger, thirst, tiredness,
// endurance): each a skinned slider that shows one of the player's need values
// every frame, with the "LowVal" warning look, an icon and its trend arrow.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/player/PlayerNeeds.h"

namespace dw {

class GameHud;
class Image;
class Player;
class Slider;
class StatBar;

/// Keeps one slider showing one need of the player: range, value and the
/// warning look while the need's LowVal flag is up.
class NeedBar : public Component {
public:
    ObjectRef<Player> player;
    /// Which of the player's needs this bar shows.
    StatBarValue PlayerNeeds::*need = nullptr;
    ObjectRef<dw::Slider> slider;
    ObjectRef<Image> fill, icon;

    /// Copies the need into the slider and shows or clears the warning look.
    void Sync();
    void Start() override { Sync(); }
    void Update() override { Sync(); }
    const char* TypeName() const override { return "NeedBar"; }
};

class HudBars : public Component {
public:
    ObjectRef<StatBar> HpSlider, HungerSlider, ThirstSlider, TirednessSlider, EnduranceSlider;

    /// The trend arrows of hunger, thirst, tiredness and endurance (once a game minute).
    void UpdateNeedsTrends();
    /// The trend arrow of the health bar (the health system's minute).
    void UpdateHealthTrend();
    const char* TypeName() const override { return "HudBars"; }
};

/// Builds the bars panel on the HUD canvas, bound to `player`'s needs.
HudBars* CreateHudBars(GameHud& hud, Player& player);

}  // namespace dw
