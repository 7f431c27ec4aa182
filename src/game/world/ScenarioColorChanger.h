#pragma once
// A sand or snow drift decal: tinted with the scenario's colour in the desert
// and in winter, and gone in every other scenario.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class SpriteRenderer;

class ScenarioColorChanger : public Component {
public:
    ObjectRef<SpriteRenderer> SR;
    /// Mirror the decal at random.
    bool RandomFlipX = false;

    void OnEnable() override;
    const char* TypeName() const override { return "ScenarioColorChanger"; }
};

}  // namespace dw
