#pragma once
// The screen the run ends on: what the dead player achieved (days, kills,
// loot, distance, calories) and the way back to the main menu.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/RunStatistics.h"
#include "game/persistence/SaveRecords.h"

namespace dw {

class Button;
class GameObject;
class Scene;
class Text;

/// The seven lines of the death statistics, in the order shown.
std::array<std::string, 7> DeathStatisticsLines(int days, const RunStatistics& stats);

/// Beside each line, the lifetime record it is measured against ("Best: 12"),
/// and whether this run holds it (it reached the record, above nothing).
struct DeathRecordLine {
    std::string text;
    bool heldByThisRun = false;
};
std::array<DeathRecordLine, 7> DeathRecordLines(const RunStatistics& stats,
                                                const SaveAchievementData& records);

class DeathScreen : public Component {
public:
    ObjectRef<GameObject> DeathPanel;
    std::array<ObjectRef<Text>, 7> lines;
    std::array<ObjectRef<Text>, 7> recordLines;
    ObjectRef<Button> MenuButton;
    /// The menu button: leave for the main menu.
    std::function<void()> onExitToMenu;

    /// Fills the lines (with the records beside them when given) and shows the panel.
    void ShowDeathStatistics(int days, const RunStatistics& stats,
                             const SaveAchievementData* records = nullptr);
    bool isShown() const;

    const char* TypeName() const override { return "DeathScreen"; }
};

/// The death screen over everything, hidden.
DeathScreen* CreateDeathScreen(Scene& scene);

}  // namespace dw
