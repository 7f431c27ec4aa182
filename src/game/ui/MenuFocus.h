#pragma once
// The order in which a screen's buttons take the focus without a pointer: the
// arrow keys (or a gamepad's d-pad) move along the ring, Return (or the
// gamepad's confirm button) presses the focused one. Each menu screen holds
// one ring on its root; the ring of the top-most open screen is the one that
// listens (ActiveRing).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Image;
class Scene;
class Selectable;

class MenuFocusRing : public Component {
public:
    /// The focus order; entries that are gone, hidden or not interactable are passed over.
    std::vector<ObjectRef<Selectable>> items;
    /// The frame drawn around the focused entry (made on first use).
    ObjectRef<Image> marker;
    /// Screens drawn above others win the focus (higher first).
    int priority = 0;

    /// Moves the focus `steps` entries on (negative: back), wrapping round;
    /// the first move from no focus lands on the first (or last) entry.
    void Move(int steps);
    /// Presses the focused button or flips the focused check box; false when
    /// nothing is focused.
    bool Confirm();
    /// The focused entry, or null.
    Selectable* Focused() const;
    void ClearFocus();

    /// Arrow keys and Return, while this is the active ring.
    void Update() override;
    void OnDisable() override { ClearFocus(); }
    const char* TypeName() const override { return "MenuFocusRing"; }

private:
    bool Usable(std::size_t index) const;
    void ShowMarker();
    int focused_ = -1;
};

/// The enabled ring of highest priority in `scene` (the last one built wins a
/// tie), or null: the one a controller drives.
MenuFocusRing* ActiveRing(const Scene& scene);

}  // namespace dw
