#pragma once
// What the sleeper sees: a black mask over everything that fades in as the
// player falls asleep and out as they wake, and on it a small panel with the
// sleep's quality in its colour and the estimated hour.
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/player/NeedsMinute.h"

namespace dw {

class GameObject;
class Image;
class Scene;
class Text;

class SleepPanel : public Component {
public:
    /// The estimate as the sleep begins; each hour after, the clock's own
    /// "Estimated time: ~{0}" (FormatSleepEstimate) replaces it.
    static constexpr const char* kFallingAsleepEstimate = "Estimated daytime: ~{0}";

    // The qualities' colours.
    Color32 VeryBadSleepingQualityColor32{230, 70, 60, 255};
    Color32 BadSleepingQualityColor32{235, 150, 60, 255};
    Color32 MediumSleepingQualityColor32{235, 220, 110, 255};
    Color32 GoodSleepingQualityColor32{120, 220, 100, 255};

    /// The black over the whole screen (fades in and out).
    ObjectRef<Image> mask;
    /// The box with the two lines, shown while asleep.
    ObjectRef<GameObject> panel;
    ObjectRef<Text> QualityText, EstimateText;

    /// The mask shown, fully transparent (a fade brings it in).
    void ShowMask();
    void HideMask();
    /// The panel shown with the quality's name in its colour and
    /// "Estimated daytime: ~{hour}".
    void ShowPanel(SleepingQuality quality, int hour);
    /// The hourly estimate while asleep: "Estimated time: ~{hour}".
    void SetEstimate(int hour);
    void HidePanel();
    bool panelShown() const;
    bool maskShown() const;
    Color32 ColorOf(SleepingQuality quality) const;

    const char* TypeName() const override { return "SleepPanel"; }
};

/// A canvas over the HUD and the windows with the mask and the panel, both hidden.
SleepPanel* CreateSleepPanel(Scene& scene);

}  // namespace dw
