#pragma once
// The game's own look for screens built in code: the palette and the small
// builders every window uses (labels placed by their top-left corner, bars,
// skinned and icon buttons, a window frame with its header and close button).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Text.h"

namespace dw {

class Button;
class GameObject;
class Image;
class RectTransform;

namespace skin {

inline constexpr Color kLight{0.93f, 0.92f, 0.88f, 1.0f};
inline constexpr Color kDim{0.72f, 0.70f, 0.64f, 1.0f};
inline constexpr Color kWarm{0.98f, 0.80f, 0.42f, 1.0f};
inline constexpr Color kWarning{1.0f, 0.35f, 0.3f, 1.0f};
inline constexpr Color kGood{0.55f, 0.9f, 0.45f, 1.0f};
/// The dimming laid over the world behind a window.
inline constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.45f};

/// Places a widget by its top-left corner inside its parent.
void Place(RectTransform* rt, Vec2 topLeft, Vec2 size);

/// A one-line label placed by its top-left corner, vertically centred.
Text* Label(GameObject& parent, const char* name, const std::string& text, Vec2 at, Vec2 size,
            float fontSize, Color color = kLight, TextAlign align = TextAlign::Left);

/// A bar background with a horizontal fill child; returns the fill.
Image* Bar(GameObject& parent, const char* name, Vec2 at, Vec2 size,
           const char* fillSprite = "ui_bar_fill_xp");

/// A button with a caption on a sliced skin sprite ("ui_button_normal", "ui_button_green"...).
Button* SkinnedButton(GameObject& parent, const char* name, const std::string& caption,
                      const char* sprite = "ui_button_normal");

/// A button that is only an icon, its aspect kept.
Button* IconButton(GameObject& parent, const char* name, const char* icon, Vec2 size);

/// A framed window centred on `parent` with a header title and a close button
/// at its top right; returns the window object (children placed from its
/// top-left). `closeButton` receives the close button when not null.
GameObject& Window(GameObject& parent, const char* name, const std::string& title, Vec2 size,
                   Button** closeButton = nullptr);

/// Height of a Window's header.
inline constexpr float kHeaderHeight = 48;

}  // namespace skin
}  // namespace dw
