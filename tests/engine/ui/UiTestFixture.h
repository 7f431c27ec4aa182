#pragma once
// A scene with one 1280×720 canvas at scale 1, and pointer helpers that feed
// the event system directly, for the UI tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace dw::test {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register(0, "Ui", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        scene = engine.activeScene();
        ASSERT_NE(scene, nullptr);
        events().SetScreen({1280, 720});
        canvas = CreateCanvas(*scene, "Canvas");
        root = &canvas->gameObject();
    }

    EventSystem& events() { return engine.eventSystem(); }

    /// An image widget placed by its top-left corner in its parent, in canvas units.
    Image* Box(GameObject& parent, const std::string& name, Rect r) {
        Image* image = CreateImage(parent, name);
        image->rectTransform()->SetFixedSize({0, 0}, {r.w, r.h}, {r.x, r.y});
        return image;
    }
    static Vec2 CentreOf(const Component* c) {
        return c->gameObject().GetComponent<RectTransform>()->screenRect().Center();
    }

    void Pointer(Vec2 at, bool down, int id = kMousePointerId) {
        events().ProcessPointers(*scene, {{id, at, down, false, {}}});
    }
    void Click(Vec2 at) {
        Pointer(at, true);
        Pointer(at, false);
    }
    /// Press at `from`, move there in `steps` frames, release at `to`.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        Pointer(from, true);
        for (int i = 1; i <= steps; ++i)
            Pointer(from + (to - from) * (float(i) / steps), true);
        Pointer(to, false);
    }

    Engine engine;
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
    GameObject* root = nullptr;
};

}  // namespace dw::test
