#pragma once
// The windows open over the game, in the order they were opened. Escape (or
// the pad's back button) closes the top one (the last opened); each window
// tells the stack when it opens and closes. One per game scene, reached through the game
// controller.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace dw {

class ScreenStack : public Component {
public:
    using Close = std::function<void()>;

    /// `owner` opened (or came to the front): it goes on top. `close` closes it.
    void Opened(const void* owner, Close close);
    /// `owner` closed: it leaves the stack, wherever it was.
    void Closed(const void* owner);
    /// Closes the top window; false when none is open.
    bool CloseTop();
    bool IsOpen(const void* owner) const;
    bool IsTop(const void* owner) const;
    bool empty() const { return open_.empty(); }
    /// The pad's back button closed a window this frame (the world's readers
    /// that run after the stack must not act on the same press).
    bool PadBackClosedThisFrame() const;

    /// Escape or the pad's back button closes the top window.
    void Update() override;
    const char* TypeName() const override { return "ScreenStack"; }

private:
    struct Entry {
        const void* owner;
        Close close;
    };
    std::vector<Entry> open_;
    std::int64_t padBackFrame_ = -1;
};

}  // namespace dw
