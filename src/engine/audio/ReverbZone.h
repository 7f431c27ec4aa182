#pragma once
// An area with its own acoustics (outdoors, inside a building): a listener
// within `minDistance` of it gets the full preset, fading out linearly to none
// at `maxDistance`. The model only computes the mix; the backend applies it.
#include "engine/audio/ReverbPreset.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace dw {

class AudioSystem;

class ReverbZone : public Component {
public:
    ~ReverbZone() override;

    float minDistance = 10.0f;
    float maxDistance = 15.0f;
    ReverbPreset preset = ReverbPreset::Generic;

    /// 0..1: how much of this zone a listener at `listener` hears.
    float MixAt(Vec2 listener) const;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "ReverbZone"; }

private:
    friend class AudioSystem;
    AudioSystem* system_ = nullptr;
};

}  // namespace dw
