#pragma once
// An on/off switch flipped by a click. Its graphic (the check mark) is enabled
// exactly while on. In a ToggleGroup, turning one on turns the others off, and
// the one that is on cannot be clicked off unless the group allows it.
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace dw {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// The check mark; enabled while on.
    ObjectRef<Graphic> graphic;
    /// Raised with the new state whenever it changes (not by SetIsOnWithoutNotify).
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.Get(); }
    /// Joins a group (nullptr leaves it); joining while on turns the group's others off.
    void SetGroup(ToggleGroup* group);

    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& data) override;
    const char* TypeName() const override { return "Toggle"; }

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    ObjectRef<ToggleGroup> group_;
};

}  // namespace dw
