/*
 * Shows one message at full strength for a while, then fades it by lowering the colour's alpha
 * each frame.
 */
#include "game/ui/MessageLine.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace dw {

void MessageLine::ShowMessage(std::string text, Color color) {
    text_ = std::move(text);
    color_ = color;
    shownFor_ = 0.0f;
    Apply();
}

void MessageLine::Update() {
    if (!isShowing()) return;
    shownFor_ += engine().time().unscaledDeltaTime;
    Apply();
}

void MessageLine::Apply() {
    Text* t = label.Get();
    if (!t) return;
    float strength = 1.0f;
    // With a hold of 2 and a fade of 0.6, 2.3 seconds give 1 - 0.3 / 0.6 = 0.5; a fade of 0 skips
    // the division.
    if (shownFor_ > holdSeconds)
        strength = fadeSeconds > 0.0f ? 1.0f - (shownFor_ - holdSeconds) / fadeSeconds : 0.0f;
    strength = std::clamp(strength, 0.0f, 1.0f);
    t->text = strength > 0.0f ? text_ : std::string{};
    t->color = color_;
    t->color.a = color_.a * strength;
}

}  // namespace dw
