// Hit testing on a busy screen: 200 labelled buttons in three panels and a
// masked scroll list, with the mouse sweeping across them. One benchmark runs
// the raycast alone, the other a whole event-system frame for the pointer
// (the raycast plus hover enter and exit as it crosses buttons).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchScene.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRaycaster.h"

namespace {

constexpr int kGridColumns = 6;

/// A panel at `offset` (from the canvas' top-left) holding a grid of `count` buttons.
void AddButtonPanel(dw::GameObject& canvas, const std::string& name, dw::Vec2 offset, int count) {
    dw::Image* panel = dw::CreateImage(canvas, name);
    panel->rectTransform()->SetFixedSize({0, 0}, {400, 340}, offset);
    for (int i = 0; i < count; ++i) {
        dw::Button* b = dw::CreateButton(panel->gameObject(), name + "Button" + std::to_string(i),
                                         "Label " + std::to_string(i));
        dw::Vec2 cell{static_cast<float>(i % kGridColumns), static_cast<float>(i / kGridColumns)};
        b->gameObject().GetComponent<dw::RectTransform>()->SetFixedSize(
            {0, 0}, {60, 28}, {6.0f + cell.x * 65.0f, 6.0f + cell.y * 33.0f});
    }
}

struct HitScreen {
    dw::Engine engine;
    dw::Scene* scene = nullptr;
    std::vector<dw::Vec2> path;  // the pointer's sweep, in screen pixels

    HitScreen() {
        scene = dw::bench::LoadEmptyScene(engine);
        dw::GameObject& canvas = dw::CreateCanvas(*scene, "Canvas")->gameObject();
        AddButtonPanel(canvas, "Left", {10, 10}, 60);
        AddButtonPanel(canvas, "Middle", {420, 10}, 60);
        AddButtonPanel(canvas, "Bottom", {10, 360}, 30);
        dw::ScrollView* list = dw::CreateScrollView(canvas, "List");
        list->gameObject().GetComponent<dw::RectTransform>()->SetFixedSize({0, 0}, {420, 600},
                                                                           {840, 10});
        dw::GameObject& content = list->content->gameObject();
        for (int i = 0; i < 50; ++i)
            dw::CreateButton(content, "Row" + std::to_string(i), "Row " + std::to_string(i))
                ->gameObject()
                .GetComponent<dw::RectTransform>()
                ->sizeDelta = {0, 36};
        content.GetComponent<dw::ListLayout>()->Arrange();
        engine.eventSystem().SetScreen({1280, 720});
        engine.Frame(0.0f);
        // Diagonal passes over the whole screen, panels, gaps and the list alike.
        for (int pass = 0; pass < 4; ++pass)
            for (int step = 0; step < 128; ++step) {
                float t = static_cast<float>(step) / 127.0f;
                path.push_back(
                    {t * 1280.0f, 20.0f + static_cast<float>(pass) * 170.0f + t * 140.0f});
            }
    }
};

void BM_UiRaycast200Buttons(benchmark::State& state) {
    HitScreen screen;
    const std::vector<dw::Canvas*> canvases =
        screen.engine.eventSystem().CanvasesInDrawOrder(*screen.scene);
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        dw::GameObject* hit = dw::RaycastUi(canvases, screen.path[i]);
        benchmark::DoNotOptimize(hit);
        hits += hit != nullptr;
        i = (i + 1) % screen.path.size();
    }
    state.counters["hit_share"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiRaycast200Buttons);

void BM_UiPointerEvents200Buttons(benchmark::State& state) {
    HitScreen screen;
    dw::EventSystem& events = screen.engine.eventSystem();
    std::size_t i = 0;
    for (auto _ : state) {
        events.ProcessPointers(*screen.scene,
                               {{dw::kMousePointerId, screen.path[i], false, false, {}}});
        i = (i + 1) % screen.path.size();
    }
    benchmark::DoNotOptimize(events.pointer(dw::kMousePointerId));
}
BENCHMARK(BM_UiPointerEvents200Buttons);

}  // namespace
