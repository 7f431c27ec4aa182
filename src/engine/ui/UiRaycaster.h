#pragma once
// Hit testing over canvas trees: the top-most graphic with raycastTarget under
// a screen point. Later canvases (higher sort order) lie over earlier ones,
// children over their parents, later siblings over earlier ones; masks clip,
// inactive objects and groups that do not block raycasts are skipped.
#include <vector>

#include "engine/core/Vec2.h"

namespace dw {

class Canvas;
class GameObject;

/// `canvases` in draw order (back to front); returns the object hit, or nullptr.
GameObject* RaycastUi(const std::vector<Canvas*>& canvases, Vec2 screenPoint);

}  // namespace dw
