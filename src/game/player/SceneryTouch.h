#pragma once
// The player's side of interactable scenery: walking into a bush halves the
// player's speed and rustles it, walking into other interactable scenery
// starts its interaction; leaving undoes both. Nothing happens while the
// game's safety block is on.
#include "engine/physics/OverlapCounter.h"
#include "engine/scene/Component.h"

namespace dw {

class Player;

class SceneryTouch : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    const char* TypeName() const override { return "SceneryTouch"; }

private:
    // Both the body and the reach report a touch: it begins with the first
    // and ends with the last.
    OverlapCounter touching_;
};

}  // namespace dw
