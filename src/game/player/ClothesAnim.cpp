/*
 * Passes facing and walking state on to animators: the layer's own gets both, its garments only
 * the walking flag, and empty references are skipped.
 */
#include "game/player/ClothesAnim.h"

#include "engine/anim/Animator.h"

namespace dw {

void ClothesAnim::SetFacing(Vec2 dir) {
    if (Animator* a = anim.Get()) {
        a->SetFloat("X", dir.x);
        a->SetFloat("Y", dir.y);
    }
}

void ClothesAnim::SetMoving(bool moving) {
    if (Animator* a = anim.Get()) a->SetBool("IsMoving", moving);
    for (auto& garment : garments)
        if (Animator* a = garment.Get()) a->SetBool("IsMoving", moving);
}

}  // namespace dw
