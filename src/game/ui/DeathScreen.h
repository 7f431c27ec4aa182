#pragma once
// The screen the run ends on: what the dead player achieved (days, kills,
// loot, distance, calories) and the way back to the main menu.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/RunStatistics.h"

namespace dw {

class Button;
class GameObject;
class Scene;
class Text;

/// The seven lines of the death statistics, in the order shown.
std::array<std::string, 7> DeathStatisticsLines(int days, const RunStatistics& stats);

class DeathScreen : public Component {
public:
    ObjectRef<GameObject> DeathPanel;
    std::array<ObjectRef<Text>, 7> lines;
    ObjectRef<Button> MenuButton;
    /// The menu button: leave for the main menu.
    std::function<void()> onExitToMenu;

    /// Fills the lines and shows the panel.
    void ShowDeathStatistics(int days, const RunStatistics& stats);
    bool isShown() const;

    const char* TypeName() const override { return "DeathScreen"; }
};

/// The death screen over everything, hidden.
DeathScreen* CreateDeathScreen(Scene& scene);

}  // namespace dw
