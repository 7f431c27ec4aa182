#pragma once
// One passive skill of the skills screen: an integer level that rises each
// time its progress bar fills, and the widgets showing it (any may be missing).
#include <cstdint>
#include <string>

#include "engine/scene/ObjectRef.h"

namespace dw {

class Image;
class Text;

struct PassiveSkill {
    /// The caption, also the start of the "<label> improved to <n>" message.
    std::string label;
    /// The level; never below 1 (progress is divided by it).
    std::uint16_t Value = 1;
    /// Progress towards the next level, 0..1.
    float Fill = 0.0f;

    ObjectRef<Text> SkillName;
    ObjectRef<Text> ValueText;
    ObjectRef<Image> FillImage;
};

}  // namespace dw
