#include "game/ui/GamepadFocus.h"

#include "engine/scene/Scene.h"
#include "engine/ui/GamepadNavigator.h"
#include "game/ui/ScreenStack.h"

namespace dw {

bool InterfaceTakesGamepadConfirm(const Scene& scene) {
    const GamepadNavigator* navigator = scene.FindObjectOfType<GamepadNavigator>();
    if (!navigator) return false;
    if (navigator->ClaimsConfirm()) return true;
    // An open window takes it even before the d-pad has chosen a button in it.
    const ScreenStack* windows = scene.FindObjectOfType<ScreenStack>();
    return windows && !windows->empty() && !navigator->Candidates().empty();
}

bool InterfaceTakesGamepadBack(const Scene& scene) {
    const ScreenStack* windows = scene.FindObjectOfType<ScreenStack>();
    return windows && (!windows->empty() || windows->PadBackClosedThisFrame());
}

}  // namespace dw
