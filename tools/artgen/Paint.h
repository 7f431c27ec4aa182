#pragma once
// Filling shapes on an image: flat colours, gradients, dome lighting and
// procedural textures, all with anti-aliased edges from the shape's distance.
#include <functional>

#include "Image.h"
#include "Shape.h"

namespace dw::art {

/// Colour of a fill at a pixel position.
using Paint = std::function<Rgba(V2)>;

/// Light falls from the top-left of the screen; shading everywhere follows it.
inline constexpr V2 kLightDir{-0.6f, -0.8f};

Paint Solid(Rgba c);
Paint Linear(V2 p0, V2 p1, Rgba c0, Rgba c1);
Paint Radial(V2 c, float r, Rgba inner, Rgba outer);
/// A rounded body lit from kLightDir: lighter toward the light, darker away.
Paint Dome(V2 c, float r, Rgba base, float strength = 0.35f);
/// Multiplies a paint by value noise (grain of wood, cloth, stone); amount in [0,1].
Paint Grain(Paint base, float scale, float amount, unsigned seed, float stretchX = 1,
            float stretchY = 1);

/// Fills `shape`; `softness` widens the edge ramp (1 = crisp anti-aliasing).
void Fill(Image& img, const Shape& shape, const Paint& paint, float softness = 1.0f);
void Fill(Image& img, const Shape& shape, Rgba color, float softness = 1.0f);
/// Fills with a dark outline of `width` pixels around it.
void FillOutlined(Image& img, const Shape& shape, const Paint& paint, Rgba outline,
                  float width = 1.5f);
void FillOutlined(Image& img, const Shape& shape, Rgba color, Rgba outline, float width = 1.5f);
/// Draws only the shape's border line, centred on its edge.
void Stroke(Image& img, const Shape& shape, float width, Rgba color);
/// Multiplies alpha of the existing pixels inside the shape (cuts holes when k = 0).
void Erase(Image& img, const Shape& shape, float k = 0.0f);

}  // namespace dw::art
