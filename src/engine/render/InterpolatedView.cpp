/*
 * Places a child between its parent's last two fixed-step positions. Capture must store the start
 * position before the parent moves; LateUpdate then blends towards the current one, and Snap drops
 * the stored one.
 */
#include "engine/render/InterpolatedView.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace dw {

Vec2 InterpolatedView::ParentPosition() const {
    const Transform* parent = transform().parent();
    return parent ? parent->position() : transform().position();
}

void InterpolatedView::Capture() {
    previous_ = ParentPosition();
    captured_ = true;
}

void InterpolatedView::Snap() {
    captured_ = false;
    transform().localPosition = {};
    drawn_ = ParentPosition();
}

void InterpolatedView::LateUpdate() {
    const Vec2 current = ParentPosition();
    Transform* parent = transform().parent();
    if (!captured_ || !parent ||
        (current - previous_).LengthSqr() > teleportDistance * teleportDistance) {
        transform().localPosition = {};
        drawn_ = current;
        return;
    }
    const float alpha = engine().time().fixedStepAlpha;
    // From x 2 to x 3 with alpha 0.25, the child is drawn at 2.25, behind its parent.
    drawn_ = previous_ + (current - previous_) * alpha;
    transform().localPosition = parent->InverseTransformPoint(drawn_);
}

}  // namespace dw
