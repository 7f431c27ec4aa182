#pragma once
// The animation driver of one clothes layer (a worn overlay drawn over the
// body): the same "X", "Y" and "IsMoving" parameters as the body, so the layer
// turns and steps with it. The worn overlays on the layer turn with it and
// step their own walk frames alongside.
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Animator;

class ClothesAnim : public Component {
public:
    ObjectRef<Animator> anim;
    /// The walk animations of the layer's worn overlays (they need no facing).
    std::vector<ObjectRef<Animator>> garments;

    void SetFacing(Vec2 dir);
    void SetMoving(bool moving);
    const char* TypeName() const override { return "ClothesAnim"; }
};

}  // namespace dw
