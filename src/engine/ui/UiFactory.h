#pragma once
// Builders of ready-wired widgets for screens made in code: each creates the
// object tree a widget needs (background, label, fill, handle, viewport...)
// under `parent` with plain default colours and sizes that the screen then
// restyles. Every function returns the widget's main component.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace dw {

class Button;
class Canvas;
class Dropdown;
class GameObject;
class Image;
class Joystick;
class RectTransform;
class Scene;
class ScrollView;
class Slider;
class Text;
class Toggle;

/// A root object with a Canvas (and a RectTransform for its children's sake).
Canvas* CreateCanvas(Scene& scene, std::string name, Vec2 referenceResolution = {1280.0f, 720.0f},
                     float matchWidthOrHeight = 0.5f);
/// An empty widget: a child with a RectTransform, centred, 100×100.
RectTransform* CreateWidget(GameObject& parent, std::string name);
/// An empty sprite name makes a plain colour rect.
Image* CreateImage(GameObject& parent, std::string name, std::string sprite = {},
                   Color color = Color::White());
/// A label that fills its widget (160×30), centred text.
Text* CreateText(GameObject& parent, std::string name, std::string text, float fontSize = 16.0f);
/// Background image with a "Label" text child; 160×40.
Button* CreateButton(GameObject& parent, std::string name, std::string label);
/// A horizontal slider: background, "Fill Area"/"Fill", "Handle Slide Area"/"Handle"; 200×20.
Slider* CreateSlider(GameObject& parent, std::string name, float minValue = 0.0f,
                     float maxValue = 1.0f, float value = 0.0f);
/// A "Background" box with a "Checkmark" and a "Label"; the whole row is clickable; 160×24.
Toggle* CreateToggle(GameObject& parent, std::string name, std::string label, bool isOn = false);
/// A button-like box with a "Label" caption and an arrow; 200×36.
Dropdown* CreateDropdown(GameObject& parent, std::string name, std::vector<std::string> options);
/// Background with a clipping "Viewport" and a vertical "Content" list that fits its rows; 300×200.
ScrollView* CreateScrollView(GameObject& parent, std::string name);
/// A round area of `radius` with a centred "Handle" knob.
Joystick* CreateJoystick(GameObject& parent, std::string name, float radius = 65.0f);

}  // namespace dw
