#include "game/world/Doors.h"

#include "engine/render/SpriteRenderer.h"

namespace dw {

void Doors::SetAlpha(float alpha) {
    for (auto* sr : {SimpDoor.Get(), CloseDoor.Get(), OpenDoor.Get()})
        if (sr) sr->color.a = alpha;
}

}  // namespace dw
