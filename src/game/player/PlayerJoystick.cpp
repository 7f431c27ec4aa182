/*
 * Translates raw stick deflection into movement input, the player's sprint flag and the positions
 * of the handle and its rings. Start hooks the widget's callback, which routes each change to
 * OnDeflection or OnEndDrag; both finish by placing the handles from the stored input.
 */
#include "game/player/PlayerJoystick.h"

#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Player.h"

namespace dw {

void PlayerJoystick::Start() {
    if (Joystick* s = stick.Get()) {
        // The callback holds an object reference, not a raw this, and checks it at each call
        // because the widget may outlive this component.
        ObjectRef<PlayerJoystick> self = this;
        s->onChanged = [self](Vec2 raw) {
            if (PlayerJoystick* j = self.Get()) {
                if (raw == Vec2{})
                    j->OnEndDrag();
                else
                    j->OnDeflection(raw);
            }
        };
    }
}

void PlayerJoystick::OnDeflection(Vec2 deflection) {
    const JoystickReading r = ReadJoystickDeflection(deflection);
    input = r.input;
    if (Player* p = player.Get()) {
        p->IsSprinting = r.sprinting;
        if (r.active) p->MaxZombSeeModFromSpeed = p->GetJoystickMagnitudeMod();
    }
    PlaceHandles();
}

void PlayerJoystick::OnEndDrag() {
    input = {};
    if (Player* p = player.Get()) p->IsSprinting = false;
    PlaceHandles();
}

void PlayerJoystick::PlaceHandles() {
    // Canvas space runs y down; the input runs y up.
    const Vec2 screen{input.x, -input.y};
    if (RectTransform* h = Handle.Get()) h->anchoredPosition = screen * HANDLE_OFFSET;
    if (RectTransform* h = LargeSubHandle.Get())
        h->anchoredPosition = screen * LARGE_SUB_HANDLE_OFFSET;
    if (RectTransform* h = SmallSubHandle.Get())
        h->anchoredPosition = screen * SMALL_SUB_HANDLE_OFFSET;
}

}  // namespace dw
