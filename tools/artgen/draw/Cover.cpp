#include "Drawers.h"
namespace dw::art {
void DrawCover(SpriteSet&) {}
}  // namespace dw::art
