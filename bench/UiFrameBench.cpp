// A frame of a screen full of widgets with the mouse over it: the pointer's
// raycast through the widget tree, which every frame pays while a menu or the
// HUD is up.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

void BM_UiPointerFrame(benchmark::State& state) {
    const int buttons = static_cast<int>(state.range(0));
    dw::Engine engine;
    engine.scenes().Register(0, "Menu", [buttons](dw::Scene& scene, dw::SceneSteps&) {
        dw::GameObject& root = dw::CreateCanvas(scene, "Canvas")->gameObject();
        for (int i = 0; i < buttons; ++i) {
            dw::Button* b = dw::CreateButton(root, "Button" + std::to_string(i), "Label");
            b->gameObject().GetComponent<dw::RectTransform>()->anchoredPosition = {
                static_cast<float>(i % 20) * 30.0f - 300.0f,
                static_cast<float>(i / 20) * 30.0f - 300.0f};
        }
    });
    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    engine.input().SetPointerPosition({5.0f, 5.0f});  // over no button: the whole tree is tried
    for (auto _ : state)
        engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_UiPointerFrame)->Arg(200);

}  // namespace
