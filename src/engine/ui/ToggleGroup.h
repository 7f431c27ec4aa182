#pragma once
// Makes its Toggles mutually exclusive: at most one is on (exactly one once
// any is, unless allowSwitchOff).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Toggle;

class ToggleGroup : public Component {
public:
    /// Whether clicking the toggle that is on may turn it off, leaving none on.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    /// Turns every toggle off (raising their events), whatever allowSwitchOff says.
    void SetAllTogglesOff();
    const std::vector<ObjectRef<Toggle>>& toggles() const { return toggles_; }

    // Called by Toggle.
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    /// Turns every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool notify);

    const char* TypeName() const override { return "ToggleGroup"; }

private:
    std::vector<ObjectRef<Toggle>> toggles_;
};

}  // namespace dw
