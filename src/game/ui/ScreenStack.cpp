#include "game/ui/ScreenStack.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/GamepadNavigator.h"

namespace dw {

void ScreenStack::Opened(const void* owner, Close close) {
    Closed(owner);
    open_.push_back({owner, std::move(close)});
}

void ScreenStack::Closed(const void* owner) {
    std::erase_if(open_, [owner](const Entry& e) { return e.owner == owner; });
}

bool ScreenStack::CloseTop() {
    if (open_.empty()) return false;
    // The window's close reports back through Closed; take it off first so a
    // close that does not report cannot leave it on top for ever.
    Entry top = std::move(open_.back());
    open_.pop_back();
    if (top.close) top.close();
    return true;
}

bool ScreenStack::IsOpen(const void* owner) const {
    return std::any_of(open_.begin(), open_.end(),
                       [owner](const Entry& e) { return e.owner == owner; });
}

bool ScreenStack::IsTop(const void* owner) const {
    return !open_.empty() && open_.back().owner == owner;
}

bool ScreenStack::PadBackClosedThisFrame() const {
    return padBackFrame_ == engine().time().frameCount;
}

void ScreenStack::Update() {
    const Input& input = engine().input();
    if (input.GetKeyDown(Key::Escape)) {
        CloseTop();
    } else if (input.GetGamepadButtonDown(GamepadNavigator::kBackButton) && CloseTop()) {
        padBackFrame_ = engine().time().frameCount;
    }
}

}  // namespace dw
