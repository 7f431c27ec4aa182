#pragma once
// Parts that firearms are assembled from, drawn side-on on a strip with the
// muzzle to the right. Each gun icon combines them into its own silhouette,
// then the strip is laid across the icon.
#include "IconKit.h"

namespace dw::art::gun {

inline constexpr int kStripW = 168, kStripH = 72;
inline constexpr Rgba kBlack = Hex(0x464a52);
inline constexpr Rgba kPolymer = Hex(0x54575e);
inline constexpr Rgba kPlum = Hex(0x6a3a2a);

inline Image Strip() {
    return Image(kStripW, kStripH);
}

/// Blued steel or black polymer lit from above across y0..y1.
Paint Dark(float y0, float y1, Rgba base = kBlack);
/// Stained wood with grain across y0..y1.
Paint Walnut(float y0, float y1, Rgba base = pal::kWood);

/// A barrel from x0 to the muzzle x1, centred on y, `r` its half thickness.
void Barrel(Image& img, float x0, float x1, float y, float r);
/// A front sight post standing on the barrel at x.
void FrontPost(Image& img, float x, float y, float h);
/// A rear notch sight at x.
void RearSight(Image& img, float x, float y);
/// A telescopic sight on rings, its tube from x0 to x1 centred on y.
void Scope(Image& img, float x0, float x1, float y, float r);
/// A compact red-dot sight on a mount, lens facing the muzzle.
void RedDot(Image& img, float x, float y);
/// A pistol grip hanging from (x, y), raked back by `rake` px over its height.
void PistolGrip(Image& img, float x, float y, float h, float rake, const Paint& paint,
                float w = 10);
/// A trigger guard whose front is at x, hanging under y.
void TriggerGuard(Image& img, float x, float y, float w = 14);
/// A box magazine hanging under (x, y); `curve` bends it forward (0 straight).
void Magazine(Image& img, float x, float y, float w, float h, float curve, const Paint& paint);
/// A slotted rail handguard (modern carbines) from x0 to x1 around y.
void RailGuard(Image& img, float x0, float x1, float y, float r);
/// A muzzle device: flash hider or brake at the muzzle end x.
void MuzzleBrake(Image& img, float x, float y, float r, float len);
/// A tube stock behind the receiver with a butt at x0.
void TubeStock(Image& img, float x0, float x1, float y, const Paint& butt);
/// A frame stock: an open loop of metal ending in a butt plate at x0.
void SkeletonStock(Image& img, float x0, float x1, float y, float drop);
/// A sling swivel ring.
void Swivel(Image& img, V2 p);

}  // namespace dw::art::gun
