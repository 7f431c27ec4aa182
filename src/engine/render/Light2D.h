#pragma once
// A 2D light. The global light sets the ambient level the whole world is
// multiplied by (the sun); point lights add a soft disc of light around their
// object (lamps, headlights, fires).
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace dw {

class RenderSystem;

enum class LightType : std::uint8_t { Global, Point };

class Light2D : public Component {
public:
    ~Light2D() override;

    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    /// Point lights: full intensity inside the inner radius, none past the outer.
    float innerRadius = 0.0f;
    float outerRadius = 3.0f;
    /// 0 (hard edge) .. 1 (soft) between the radii.
    float falloff = 0.5f;

    /// Orders global lights: when several are enabled, the one enabled last counts.
    std::uint32_t enableSerial() const { return enableSerial_; }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Light2D"; }

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    std::uint32_t enableSerial_ = 0;
};

}  // namespace dw
