/*
 * Registers the listener with the audio system on enable, and unregisters it on disable or
 * destruction if system_ is set.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Engine.h"

namespace dw {

AudioListener::~AudioListener() {
    if (system_) system_->Unregister(this);
}

void AudioListener::OnEnable() {
    engine().audio().Register(this);
}

void AudioListener::OnDisable() {
    if (system_) system_->Unregister(this);
}

}  // namespace dw
