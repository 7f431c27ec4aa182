/*
 * Keeps a window's visibility in step with the screen stack: OnOpened runs once it is shown,
 * OnClosing while it still is, and the stack gets a callback to Close.
 */
#include "game/ui/GameWindow.h"

#include "game/ui/ScreenStack.h"

namespace dw {

void GameWindow::Open() {
    if (!window) return;
    window->SetActive(true);
    OnOpened();
    if (ScreenStack* stack = screens.Get()) stack->Opened(this, [this] { Close(); });
}

void GameWindow::Close() {
    if (!isOpen()) return;
    OnClosing();
    if (window) window->SetActive(false);
    if (ScreenStack* stack = screens.Get()) stack->Closed(this);
}

void GameWindow::Toggle() {
    if (isOpen())
        Close();
    else if (!canOpen || canOpen())
        Open();
}

}  // namespace dw
