#include "IconKit.h"

#include "Drawers.h"

namespace dw::art {

void AddIcon(SpriteSet& set, const std::string& name, Image img, const std::string& meaning) {
    AddOutline(img, WithAlpha(Hex(0xf0e6d0), 0.22f), 1.0f);
    AddDropShadow(img, 1, 2, 1, 0.6f);
    Sprite& s = set.Add("items", name, std::move(img), meaning);
    // Icons double as ground sprites: 64 px = 0.5 m.
    s.ppu = 128;
}

void DrawBottle(Image& img, float x, float bottom, float w, float h, Rgba glass, Rgba liquid,
                float level, Rgba cap, Rgba label) {
    float top = bottom - h;
    float neckW = w * 0.36f, shoulder = top + h * 0.28f;
    Shape body =
        Shape::RoundRect({x, (shoulder + bottom) / 2}, {w / 2, (bottom - shoulder) / 2}, w * 0.25f)
            .Union(Shape::Polygon({{x - w / 2 + 1, shoulder + 4},
                                   {x - neckW / 2, top + h * 0.12f},
                                   {x + neckW / 2, top + h * 0.12f},
                                   {x + w / 2 - 1, shoulder + 4}}))
            .Union(Shape::Rect(x - neckW / 2, top + 3, neckW, h * 0.14f));
    FillOutlined(img, body, WithAlpha(glass, glass.a), kIconLine, 1.5f);
    if (level > 0) {
        float surface = bottom - (bottom - shoulder) * level - 1;
        Fill(img, body.Intersect(Shape::Rect(x - w, surface, 2 * w, bottom - surface)),
             Linear({x - w / 2, 0}, {x + w / 2, 0}, Tint(liquid, 0.2f), Shade(liquid, 0.75f)));
        Fill(img, Shape::Rect(x - w / 2 + 2, surface, w - 4, 1.2f),
             WithAlpha(Tint(liquid, 0.5f), 0.8f));
    }
    if (label.a > 0)
        Fill(img,
             Shape::Rect(x - w / 2, shoulder + (bottom - shoulder) * 0.3f, w,
                         (bottom - shoulder) * 0.35f),
             label);
    Fill(img,
         Shape::Capsule({x - w / 2 + 3.5f, shoulder + 3}, {x - w / 2 + 3.5f, bottom - 5}, 1.3f),
         Hex(0xffffff, 0.45f));
    FillOutlined(img, Shape::Rect(x - neckW / 2 - 1, top, neckW + 2, 5, 1),
                 Dome({x, top}, neckW, cap, 0.4f), kIconLine, 1.2f);
}

void DrawCan(Image& img, float x, float bottom, float w, float h, Rgba label,
             const std::string& text, Rgba textColor) {
    float top = bottom - h;
    Shape body =
        Shape::Rect(x - w / 2, top + 3, w, h - 6).Union(Shape::Ellipse({x, bottom - 3}, w / 2, 3));
    FillOutlined(
        img, body,
        Linear({x - w / 2, 0}, {x + w / 2, 0}, Tint(pal::kSteel, 0.3f), Shade(pal::kSteel, 0.6f)),
        kIconLine, 1.5f);
    Shape band = body.Intersect(Shape::Rect(x - w, top + 7, 2 * w, h - 14));
    Fill(img, band, Linear({x - w / 2, 0}, {x + w / 2, 0}, Tint(label, 0.25f), Shade(label, 0.7f)));
    FillOutlined(img, Shape::Ellipse({x, top + 3}, w / 2, 3),
                 Linear({x - w / 2, 0}, {x + w / 2, 0}, Tint(pal::kSteel, 0.4f), pal::kMetal),
                 kIconLine, 1.3f);
    Stroke(img, Shape::Ellipse({x, top + 3}, w / 2 - 2.5f, 1.6f), 0.7f, Shade(pal::kMetal, 0.7f));
    float tw = PixelTextWidth(text, 2);
    DrawPixelText(img, text, x - tw / 2, top + h / 2 - 5, 2, textColor);
    Fill(img, Shape::Rect(x - w / 2 + 2, top + 5, 2.5f, h - 10), Hex(0xffffff, 0.3f));
}

void DrawBox3d(Image& img, float x, float y, float w, float h, float depth, Rgba front, Rgba top) {
    Shape topFace =
        Shape::Polygon({{x, y + depth}, {x + depth, y}, {x + w + depth, y}, {x + w, y + depth}});
    Shape sideFace = Shape::Polygon(
        {{x + w, y + depth}, {x + w + depth, y}, {x + w + depth, y + h}, {x + w, y + h + depth}});
    Shape frontFace = Shape::Rect(x, y + depth, w, h);
    Shape all = topFace.Union(sideFace).Union(frontFace);
    Fill(img, all.Expanded(1.5f), kIconLine);
    Fill(img, frontFace, Grain(Solid(front), 4, 0.05f, 3));
    Fill(img, topFace, Tint(top, 0.1f));
    Fill(img, sideFace, Shade(front, 0.7f));
    Stroke(img, Shape::Polygon({{x + w, y + depth}, {x + w, y + h + depth}}), 0.8f,
           WithAlpha(kIconLine, 0.5f));
}

void DrawItemIcons(SpriteSet& set) {
    DrawFoodIcons(set);
    DrawWeaponIcons(set);
    DrawGearIcons(set);
    DrawMiscIcons(set);
}

}  // namespace dw::art
