/*
 * Shows short-lived damage figures on the HUD that stay with a point in the world. Show creates a
 * label and remembers its world position and age; LateUpdate ages the entries, removes the expired
 * ones and has Place project the rest through the camera again, so they keep their spot when the
 * view moves.
 */
#include "game/player/DamageNumbers.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace dw {

namespace {

constexpr Vec2 kLabelSize{80.0f, 34.0f};
/// Over the zombie's head rather than on its middle (world units).
constexpr float kAboveZombie = 0.25f;

}  // namespace

void DamageNumbers::Show(Vec2 at, int value) {
    Text* label = CreateText(gameObject(), "DamageNumber", std::to_string(value), 30.0f);
    label->bold = true;
    label->outline = true;
    label->align = TextAlign::Center;
    label->wrap = false;
    label->color = Color::FromBytes(255, 236, 120, 255);
    RectTransform* rect = label->rectTransform();
    // Anchored to the layer's (0, 0) corner, so that Place can use a scaled screen position
    // directly as the offset.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = kLabelSize;
    numbers_.push_back({label, {at.x, at.y + kAboveZombie}, 0.0f});
    // Placed at once, so the label does not wait for the next LateUpdate to get its position.
    Place(numbers_.back());
}

void DamageNumbers::Place(Number& number) {
    Text* label = number.label.Get();
    const Camera* view = camera.Get();
    const Canvas* canvas = label ? label->gameObject().GetComponentInParent<Canvas>() : nullptr;
    if (!label || !view || !canvas) return;
    // Screen pixels become canvas units by this division: 960 at a scale of 1.5 is 640. The lower
    // bound prevents a division by zero.
    const float scale = std::max(1e-6f, canvas->scaleFactor());
    const Vec2 size = canvas->screenSize();
    const Vec2 screen = view->WorldToScreenPoint(
        number.at, Vec2i{static_cast<int>(size.x), static_cast<int>(size.y)});
    const float t = number.age / kLifetime;
    label->rectTransform()->anchoredPosition = {screen.x / scale, screen.y / scale - kRise * t};
    Color c = label->color;
    // Full strength for most of its life, then gone quickly.
    c.a = std::clamp((1.0f - t) * 3.0f, 0.0f, 1.0f);
    label->color = c;
}

void DamageNumbers::LateUpdate() {
    const float dt = engine().time().deltaTime;
    for (Number& number : numbers_) {
        number.age += dt;
        if (number.age >= kLifetime) {
            if (Text* label = number.label.Get()) scene().Destroy(&label->gameObject());
            // Only marks the entry; erasing it here would upset the loop. The sweep below also
            // drops entries whose label has gone by other means.
            number.label = nullptr;
            continue;
        }
        Place(number);
    }
    std::erase_if(numbers_, [](const Number& n) { return !n.label; });
}

DamageNumbers* CreateDamageNumbers(GameObject& hudCanvas, Camera* camera) {
    GameObject* layer = hudCanvas.scene().CreateGameObject("DamageNumbers", &hudCanvas);
    auto* rect = layer->AddComponent<RectTransform>();
    // Stretched over the whole canvas, so the layer's corner, from which labels are measured, is
    // the canvas's own.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {};
    auto* numbers = layer->AddComponent<DamageNumbers>();
    numbers->camera = camera;
    return numbers;
}

}  // namespace dw
