#pragma once
// The player's footsteps: while walking, a step sound every stride, from the
// clips of the ground underfoot (grass, or asphalt and floors).
#include <functional>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class AudioSource;

enum class FootstepSurface { Grass, Hard };

class Footsteps : public Component {
public:
    ObjectRef<AudioSource> source;
    /// World units walked per step.
    float stride = 0.26f;
    float volume = 0.6f;
    /// The ground at a point; null counts as grass.
    std::function<FootstepSurface(Vec2)> surfaceAt;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    /// The clip base a step here would use ("footstep_grass" or "footstep_asphalt").
    std::string ClipBase() const;
    int stepsPlayed() const { return stepsPlayed_; }

    void LateUpdate() override;
    const char* TypeName() const override { return "Footsteps"; }

private:
    bool playing_ = false;
    Vec2 last_;
    float walked_ = 0.0f;
    int variant_ = 0;
    int stepsPlayed_ = 0;
};

}  // namespace dw
