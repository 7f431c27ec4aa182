#pragma once
// Reskins a sprite (or every tile of a batch) for the scenario: the sand
// variant in the desert, the winter variant in winter; then removes itself.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class SpriteRenderer;
class TileBatchRenderer;
struct Sprite;

class ScenarioTextureChanger : public Component {
public:
    ObjectRef<dw::SpriteRenderer> SpriteRenderer;
    const Sprite* SandTex = nullptr;
    const Sprite* WinterTex = nullptr;
    /// A batch whose tiles carry their own variants.
    ObjectRef<TileBatchRenderer> Batch;

    void OnEnable() override;
    const char* TypeName() const override { return "ScenarioTextureChanger"; }
};

}  // namespace dw
