#pragma once
// Turns pointer input into UI events on the widget under the pointer.
// (Placeholder: the UI module fills this in.)

namespace dw {

class Input;
class Scene;

class EventSystem {
public:
    void Process(Scene& scene, const Input& input) {}
};

}  // namespace dw
