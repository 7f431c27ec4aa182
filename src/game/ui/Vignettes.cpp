/*
 * Keeps five full-screen tinted overlays and lets callers set each one's strength from 0 to 1. The
 * strength is stored nowhere else: it is the image's alpha, together with the object's active
 * flag. SetStrength and strength both find their image through ImageOf, so the mapping from the
 * enum lives in one switch.
 */
#include "game/ui/Vignettes.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace dw {

namespace {

Image* Build(GameObject& canvas, const char* name, Color color) {
    Image* image = CreateImage(canvas, name, "ui_vignette", color);
    // The overlay covers the whole canvas, so as a raycast target it would catch clicks meant for
    // what lies beneath.
    image->raycastTarget = false;
    image->rectTransform()->StretchToParent();
    image->gameObject().SetActive(false);
    return image;
}

}  // namespace

ObjectRef<Image>& Vignettes::ImageOf(Vignette which) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is allowed because the object is not const here.
    return const_cast<ObjectRef<Image>&>(std::as_const(*this).ImageOf(which));
}

// Sleeping leaves the switch for the final return, which also serves a value outside the enum.
const ObjectRef<Image>& Vignettes::ImageOf(Vignette which) const {
    switch (which) {
        case Vignette::Hot:
            return HotVignette;
        case Vignette::Cold:
            return ColdVignette;
        case Vignette::Blood:
            return BloodVignette;
        case Vignette::Black:
            return BlackVignette;
        case Vignette::Sleeping:
            break;
    }
    return BlackVignetteForSleeping;
}

void Vignettes::SetStrength(Vignette which, float strength) {
    Image* image = ImageOf(which).Get();
    if (!image) return;
    // Out-of-range input is accepted: 1.7 becomes 1, and -0.2 becomes 0.
    const float alpha = std::clamp(strength, 0.0f, 1.0f);
    // The colour channels are the vignette's own; only the alpha changes.
    image->color.a = alpha;
    // At zero the object is switched off, so an invisible full-screen image is not left active.
    image->gameObject().SetActive(alpha > 0.0f);
}

float Vignettes::strength(Vignette which) const {
    const Image* image = ImageOf(which).Get();
    // An inactive overlay counts as 0 whatever alpha its colour still holds.
    if (!image || !image->gameObject().activeSelf()) return 0.0f;
    return image->color.a;
}

Vignettes* CreateVignettes(Scene& scene) {
    Canvas* canvas = CreateCanvas(scene, "VignettesCanvas");
    // Below canvases with a higher order, such as the sleep mask's at 30.
    canvas->sortOrder = -1;
    GameObject& root = canvas->gameObject();
    auto* v = root.AddComponent<Vignettes>();
    v->HotVignette = Build(root, "HotVignette", Color(1.0f, 0.45f, 0.08f, 0.0f));
    v->ColdVignette = Build(root, "ColdVignette", Color(0.62f, 0.85f, 1.0f, 0.0f));
    v->BloodVignette = Build(root, "BloodVignette", Color(1.0f, 0.0f, 0.0f, 0.0f));
    v->BlackVignette = Build(root, "BlackVignette", Color(0.0f, 0.0f, 0.0f, 0.0f));
    // A second black overlay, separate from BlackVignette, so that setting one strength does not
    // overwrite the other.
    v->BlackVignetteForSleeping =
        Build(root, "BlackVignetteForSleeping", Color(0.0f, 0.0f, 0.0f, 0.0f));
    return v;
}

}  // namespace dw
