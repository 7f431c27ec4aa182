#pragma once
// Where the player hears from (usually on the camera). The first enabled
// listener of the scene counts.
#include "engine/scene/Component.h"

namespace dw {

class AudioSystem;

class AudioListener : public Component {
public:
    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "AudioListener"; }

private:
    friend class AudioSystem;
    AudioSystem* system_ = nullptr;
};

}  // namespace dw
