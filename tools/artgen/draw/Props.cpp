#include "Drawers.h"
namespace dw::art {
void DrawProps(SpriteSet&) {}
}  // namespace dw::art
