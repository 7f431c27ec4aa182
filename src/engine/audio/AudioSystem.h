#pragma once
// Mixes the scene's audio sources through the mixer into a backend.
// (Placeholder: the audio module fills this in.)

namespace dw {

class Scene;

class AudioSystem {
public:
    void Update(Scene& scene, float unscaledDelta) {}
};

}  // namespace dw
