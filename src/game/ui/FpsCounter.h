#pragma once
// The frame-rate overlay: the average, highest and lowest rate of the last 60
// frames, each label tinted by the first colour band its value reaches.
#include <array>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;
class RectTransform;
class Text;

/// A colour for rates of at least MinFPS.
struct FPSColor {
    Color32 color;
    int MinFPS = 0;
};

/// The shown number: the rate truncated toward zero; an infinite rate (a
/// frame of no measurable time) shows as the smallest 32-bit integer, as the
/// conversion it stands for gives.
int ShownFps(float fps);

class FpsCounter : public Component {
public:
    static constexpr int FRAME_BUFFER_SIZE = 60;

    ObjectRef<Text> FPS_Text;
    ObjectRef<Text> HighestFPS_Text;
    ObjectRef<Text> LowestFPS_Text;
    /// Listed from the highest threshold down.
    std::vector<FPSColor> FPSColors;

    void OnEnable() override { InitializeBuffer(); }
    void Update() override;

    /// One frame of `unscaledSeconds` into the ring, then the labels.
    void UpdateBuffer(float unscaledSeconds);
    float average() const { return average_; }
    float highest() const { return highest_; }
    float lowest() const { return lowest_; }

    const char* TypeName() const override { return "FpsCounter"; }

private:
    void InitializeBuffer();
    void CalculateFPS();
    void DisplayFPS(Text* referenceText, float fps) const;

    std::array<float, FRAME_BUFFER_SIZE> FPS_Buffer{};
    int FPS_BufferIndex = 0;
    float average_ = 0.0f, highest_ = 0.0f, lowest_ = 0.0f;
};

/// The overlay at the top centre of `hudRoot` (hidden; the settings show it).
FpsCounter* CreateFpsCounter(GameObject& hudRoot, std::vector<FPSColor> bands);

class ContentSource;

/// The colour bands of data/tuning/fps_counter.json.
std::vector<FPSColor> LoadFpsColors(const ContentSource& source, ContentErrors& errors);

}  // namespace dw
