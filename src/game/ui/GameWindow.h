#pragma once
// A window over the game: shown and hidden as one object, listed with the
// screen stack while open (so Escape closes the top one), and opened by its
// key or button only when `canOpen` allows. A screen derives from it and adds
// what it refreshes on opening and tidies on closing.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class ScreenStack;

class GameWindow : public Component {
public:
    /// What is shown while open (the window with its backdrop).
    ObjectRef<GameObject> window;
    /// The open windows; may be unset (tests), then Escape does not reach it.
    ObjectRef<ScreenStack> screens;
    /// Whether the key or button may open it now (not while the world
    /// loads); always, when unset.
    std::function<bool()> canOpen;

    bool isOpen() const { return window && window->activeSelf(); }
    /// Shows the window, refreshed, on top of the others (also when it was
    /// open already); nothing without a window.
    void Open();
    /// Hides the window; nothing when already closed.
    void Close();
    /// Closes an open window, else opens it when `canOpen` allows.
    void Toggle();

protected:
    /// After the window is shown.
    virtual void OnOpened() {}
    /// Before the window is hidden.
    virtual void OnClosing() {}
};

}  // namespace dw
