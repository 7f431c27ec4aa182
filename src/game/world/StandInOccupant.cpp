/*
 * Glides the camera found at or below this object towards the stored target size, one step per
 * late update.
 */
#include "game/world/StandInOccupant.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace dw {

void StandInOccupant::LateUpdate() {
    Camera* camera = gameObject().GetComponentInChildren<Camera>();
    if (!camera) return;
    const float target = targetedCameraSize * cameraScale;
    // The clamp makes frames over 0.25 s land on the target instead of overshooting.
    const float t = std::clamp(engine().time().deltaTime * 4.0f, 0.0f, 1.0f);
    if (camera->orthographicSize != target)
        camera->orthographicSize += (target - camera->orthographicSize) * t;
}

}  // namespace dw
