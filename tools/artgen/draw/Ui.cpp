#include "Drawers.h"
namespace dw::art {
void DrawUi(SpriteSet&) {}
}  // namespace dw::art
