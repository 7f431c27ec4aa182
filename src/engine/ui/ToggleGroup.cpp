#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace dw {

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& ref : toggles_)
        if (Toggle* t = ref.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const auto& ref : std::vector<ObjectRef<Toggle>>(toggles_))
        if (Toggle* t = ref.Get()) t->SetIsOn(false);
}

void ToggleGroup::Register(Toggle* toggle) {
    bool known = std::any_of(toggles_.begin(), toggles_.end(),
                             [toggle](const auto& r) { return r == toggle; });
    if (!known) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const auto& r) { return r == toggle || r == nullptr; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (const auto& ref : std::vector<ObjectRef<Toggle>>(toggles_)) {
        Toggle* t = ref.Get();
        if (!t || t == toggle) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

}  // namespace dw
