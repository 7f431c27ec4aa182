#pragma once
// Drops of blood where a heavily bleeding player walks.
#include "engine/core/Vec2.h"

namespace dw {

class GameObject;
class Random;
class Scene;

/// Seconds a blood trace lies on the ground.
inline constexpr float kBloodTraceSeconds = 120.0f;

/// One of the blood-drop sprites at `at`, under `parent` (the scene's
/// TempObjectsContainer; the scene root when null), gone after 120 seconds.
GameObject* DropBloodTrace(Scene& scene, GameObject* parent, Vec2 at, Random& random);

}  // namespace dw
