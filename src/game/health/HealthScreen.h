#pragma once
// Builds the health screen (body figure, effect list, weight line), the
// healing panel over it and the HUD's health button.
namespace dw {

class GameHud;
class HealthPanel;
class Scene;
struct HealthContent;

/// Builds the screen's canvas (closed) with its HealthPanel holding the body
/// parts of `content` (which must outlive the scene).
HealthPanel* CreateHealthScreen(Scene& scene, const HealthContent& content);

/// The HUD button (icon ui_icon_health) that opens and closes `panel`.
void CreateHealthHudButton(GameHud& hud, HealthPanel& panel);

}  // namespace dw
