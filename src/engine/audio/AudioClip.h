#pragma once
// A sound or music clip as the model knows it: its name, its file and its
// length. Decoding and playing the file is the audio backend's job.
#include <string>

namespace dw {

struct AudioClip {
    std::string name;
    /// Path of the WAV file.
    std::string path;
    /// Seconds at pitch 1.
    float length = 0.0f;
};

}  // namespace dw
