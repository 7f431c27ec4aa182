#pragma once
// The one message line of the HUD: a short text in a colour (red for refusals
// and warnings, white for notices, green for improvements) that shows, holds a
// moment and fades. A newer message replaces the one shown. Showing the same
// text again (a refusal repeated every frame a key stays held) keeps it up.
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Text;

class MessageLine : public Component {
public:
    static constexpr Color kRefusal{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color kNotice{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kImprovement{0.0f, 1.0f, 0.0f, 1.0f};

    ObjectRef<Text> label;
    /// Seconds at full strength, then seconds of fading (real time: a message
    /// also shows while the game is paused).
    float holdSeconds = 2.0f;
    float fadeSeconds = 0.6f;

    /// The "ShowMessage" of the line: text and colour, shown from now.
    void ShowMessage(std::string text, Color color);
    bool isShowing() const { return shownFor_ < holdSeconds + fadeSeconds; }
    const std::string& text() const { return text_; }
    Color color() const { return color_; }

    void Update() override;
    const char* TypeName() const override { return "MessageLine"; }

private:
    void Apply();

    std::string text_;
    Color color_ = kNotice;
    float shownFor_ = 1e9f;
};

}  // namespace dw
