#pragma once
// The menu screens' form controls in the game's skin: a caption with its
// control at the right (slider with a value text, dropdown, check box), and
// the tall buttons of the menus. Every screen of the menus builds with these.
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace dw {

class Button;
class Dropdown;
class GameObject;
class Slider;
class Text;
class Toggle;

namespace menu {

/// Row height and caption width of a form column.
inline constexpr float kRowHeight = 40;

/// A slider row: caption, track and a value text at the right; returns the slider.
Slider* SliderRow(GameObject& parent, const char* name, const std::string& caption, Vec2 at,
                  float width, float min, float max, bool whole, Text** valueText);
/// A dropdown row: caption and the choice at the right.
Dropdown* DropdownRow(GameObject& parent, const char* name, const std::string& caption, Vec2 at,
                      float width, std::vector<std::string> options);
/// A check box with its caption.
Toggle* CheckRow(GameObject& parent, const char* name, const std::string& caption, Vec2 at,
                 float width);
/// A menu button of `size`, its caption in the light colour, placed by its top-left corner.
Button* MenuButton(GameObject& parent, const char* name, const std::string& caption, Vec2 at,
                   Vec2 size, const char* sprite = "ui_button_normal");
/// A caption over a group of rows.
Text* Heading(GameObject& parent, const char* name, const std::string& text, Vec2 at, float width);

}  // namespace menu
}  // namespace dw
