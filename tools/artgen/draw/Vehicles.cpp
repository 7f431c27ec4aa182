#include "Drawers.h"
namespace dw::art {
void DrawVehicles(SpriteSet&) {}
}  // namespace dw::art
