#pragma once
// The achievements window, in the menu and in the game: the lifetime records
// on the left, the tiles of every achievement on the right (locked ones
// shaded under a lock), and how many are made. The window carries the
// scene's AchievementSystem, which keeps both in step with the record.
#include "engine/scene/ObjectRef.h"
#include "game/ui/GameWindow.h"

namespace dw {

class AchievementSystem;
class Button;
class Scene;
class Text;
struct AchievementContent;

class AchievementScreen : public GameWindow {
public:
    ObjectRef<AchievementSystem> system;
    ObjectRef<Button> CloseButton;
    /// "12 / 50 made".
    ObjectRef<Text> CountText;

    /// Escape (when no screen stack closes it) and the gamepad's B close it.
    void Update() override;
    const char* TypeName() const override { return "AchievementScreen"; }

protected:
    void OnOpened() override;
};

/// Builds the closed window with one tile per achievement of `content`, and
/// its system (started with the scene).
AchievementScreen* CreateAchievementScreen(Scene& scene, const AchievementContent& content);

/// Opens the current scene's achievements window (the main menu's button and
/// the in-game menu call this); nothing when the scene has none.
void OpenAchievements();

}  // namespace dw
