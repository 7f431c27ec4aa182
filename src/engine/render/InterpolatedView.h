#pragma once
// Smooths what is drawn of something that moves only in fixed steps (a physics
// body, a camera holder): put it on a child of the moving object; the child is
// drawn between the pose before the last step and the pose after it, by the
// time left in the step accumulator (Time::fixedStepAlpha). So motion glides at
// 30, 60, 120 or any frame rate instead of stepping 50 times a second.
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace dw {

class InterpolatedView : public Component {
public:
    /// A jump longer than this (world units) between two steps is a teleport:
    /// drawn where it landed, not slid across.
    float teleportDistance = 4.0f;

    /// Called by whatever moves the parent, at the start of each fixed step
    /// before it moves: the pose the step starts from.
    void Capture();
    /// Forget the previous pose (after placing the parent somewhere new).
    void Snap();

    /// The point drawn now, in world units.
    Vec2 drawnPosition() const { return drawn_; }

    void LateUpdate() override;
    const char* TypeName() const override { return "InterpolatedView"; }

private:
    Vec2 ParentPosition() const;

    Vec2 previous_;
    Vec2 drawn_;
    bool captured_ = false;
};

}  // namespace dw
