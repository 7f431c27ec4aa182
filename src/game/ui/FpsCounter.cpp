/*
 * Turns frame times into three tinted readouts. Each Update writes one rate into a fixed ring,
 * then the average, highest and lowest are worked out over the whole ring and written to their
 * labels. Enabling the component empties the ring, so a new showing starts its count afresh. A
 * loader reads the colour bands, and a builder lays out the box and stores the bands it is given.
 */
#include "game/ui/FpsCounter.h"

#include <cmath>
#include <limits>

#include "engine/content/ContentList.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiSkin.h"

namespace dw {

int ShownFps(float fps) {
    // Out of an int's range the truncation has no value of its own; the
    // counter has always shown the smallest integer for it, and still does.
    if (std::isnan(fps) || fps >= 2147483648.0f || fps < -2147483648.0f)
        return std::numeric_limits<int>::min();
    // The range check above keeps this cast defined; 59.9 gives 59.
    return static_cast<int>(fps);
}

// Slots not yet written count as 0: after one frame at 60 fps the average is 60 / 60 = 1 and the
// lowest is 0.
void FpsCounter::InitializeBuffer() {
    FPS_Buffer.fill(0.0f);
    FPS_BufferIndex = 0;
}

void FpsCounter::Update() {
    UpdateBuffer(engine().time().unscaledDeltaTime);
}

void FpsCounter::UpdateBuffer(float unscaledSeconds) {
    // A frame time of 0 gives an infinite rate, which holds the average and highest at infinity
    // until its slot is overwritten 60 frames later.
    FPS_Buffer[FPS_BufferIndex] = 1.0f / unscaledSeconds;
    if (++FPS_BufferIndex > FRAME_BUFFER_SIZE - 1) FPS_BufferIndex = 0;
    CalculateFPS();
}

void FpsCounter::CalculateFPS() {
    float sum = 0.0f;
    float lowest = std::numeric_limits<float>::max();
    float highest = 0.0f;
    for (float fps : FPS_Buffer) {
        sum += fps;
        if (fps < lowest) lowest = fps;
        if (fps > highest) highest = fps;
    }
    average_ = sum / FRAME_BUFFER_SIZE;
    highest_ = highest;
    lowest_ = lowest;
    DisplayFPS(FPS_Text.Get(), average_);
    DisplayFPS(HighestFPS_Text.Get(), highest_);
    DisplayFPS(LowestFPS_Text.Get(), lowest_);
}

void FpsCounter::DisplayFPS(Text* referenceText, float fps) const {
    if (!referenceText) return;
    referenceText->text = std::to_string(ShownFps(fps));
    // The first match wins, so the order of the bands matters. The untruncated rate is compared:
    // 59.9 misses a band at 60. When no band matches, the label keeps its colour.
    for (const FPSColor& band : FPSColors)
        if (static_cast<float>(band.MinFPS) <= fps) {
            referenceText->color =
                Color::FromBytes(band.color.r, band.color.g, band.color.b, band.color.a);
            return;
        }
}

std::vector<FPSColor> LoadFpsColors(const ContentSource& source, ContentErrors& errors) {
    std::vector<FPSColor> bands;
    ReadContentList(source, "tuning/fps_counter.json", "FPSColors", errors,
                    [&](ContentReader& r, std::size_t) {
                        FPSColor band;
                        r.Read("Color", band.color);
                        r.Read("MinFPS", band.MinFPS, 0, 100000);
                        r.Finish();
                        // An entry that failed to read is left out; nothing here sorts the rest.
                        if (!r.failed()) bands.push_back(band);
                    });
    return bands;
}

FpsCounter* CreateFpsCounter(GameObject& hudRoot, std::vector<FPSColor> bands) {
    Image* box = CreateImage(hudRoot, "FPSCounter", "ui_panel");
    box->type = Image::Type::Sliced;
    box->raycastTarget = false;
    RectTransform* rt = box->rectTransform();
    // From the top centre, between the need bars and the clock; the touch
    // scheme moves it left, clear of its buttons (GameController::UpdateFPSCounter).
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    // With the pivot on the left edge, the box starts at the centre line and reaches 170 units to
    // the right.
    rt->pivot = {0, 0};
    rt->sizeDelta = {170, 58};
    rt->anchoredPosition = {0, 0};
    GameObject& go = box->gameObject();
    auto* counter = go.AddComponent<FpsCounter>();
    counter->FPSColors = std::move(bands);
    using skin::Label;
    Label(go, "FPSCaption", "FPS", {10, 4}, {60, 28}, 15, skin::kDim);
    counter->FPS_Text = Label(go, "FPS_Text", "0", {52, 2}, {110, 30}, 24, skin::kLight);
    counter->FPS_Text->bold = true;
    Label(go, "HighCaption", "max", {10, 32}, {40, 22}, 13, skin::kDim);
    counter->HighestFPS_Text = Label(go, "HighestFPS_Text", "0", {42, 32}, {44, 22}, 14);
    Label(go, "LowCaption", "min", {90, 32}, {36, 22}, 13, skin::kDim);
    counter->LowestFPS_Text = Label(go, "LowestFPS_Text", "0", {122, 32}, {44, 22}, 14);
    go.SetActive(false);
    return counter;
}

}  // namespace dw
