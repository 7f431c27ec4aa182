#include "Drawers.h"
namespace dw::art {
void DrawItemIcons(SpriteSet&) {}
}  // namespace dw::art
