#include "Drawers.h"
namespace dw::art {
void DrawNature(SpriteSet&) {}
}  // namespace dw::art
