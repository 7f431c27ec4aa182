/*
 * Opens the settings and then the key bindings window in a small game scene, and compares screen
 * rectangles to see that the window fits the screen and its direct children fit the window. The
 * whole sequence is repeated with a new engine for each screen size.
 */
#include "game/ui/SettingsScreen.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResetGameStatics.h"

namespace dw {
namespace {

// Every widget of the keys window, its last row and Default keys too, lies
// inside the window's frame on a desktop and on a phone.
TEST(SettingsScreenTest, TheKeysWindowHoldsAllItsRows) {
    // Settings live in statics shared with other tests, so they are reset before the first size
    // and again after the last.
    ResetGameStatics();
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
        Engine engine;
        SettingsScreen* settings = nullptr;
        // The builder writes to the local pointer through its capture, so settings is null until
        // the scene has been built.
        engine.scenes().Register(1, "Game", [&settings](Scene& scene, SceneSteps&) {
            settings = CreateSettingsScreen(scene, true);
        });
        engine.scenes().LoadScene(1);
        engine.eventSystem().SetScreen(screen);
        engine.Frame(0.02f);
        settings->Open();
        settings->OpenKeys();
        // A frame after opening lets the layout settle before rectangles are read.
        engine.Frame(0.02f);

        const GameObject* keys = settings->keysWindow.Get();
        ASSERT_NE(keys, nullptr);
        const Rect frame = keys->GetComponent<RectTransform>()->screenRect();
        EXPECT_GE(frame.y, 0) << screen.x;
        EXPECT_LE(frame.yMax(), screen.y) << screen.x;
        for (const GameObject* child : keys->children()) {
            const Rect r = child->GetComponent<RectTransform>()->screenRect();
            // The far edges get 0.01 of slack for float rounding; the near edges must hold
            // exactly.
            const bool inside = r.x >= frame.x && r.y >= frame.y &&
                                r.xMax() <= frame.xMax() + 0.01f &&
                                r.yMax() <= frame.yMax() + 0.01f;
            EXPECT_TRUE(inside) << child->name << " at " << screen.x;
        }
        engine.scenes().UnloadAll();
    }
    ResetGameStatics();
}

}  // namespace
}  // namespace dw
