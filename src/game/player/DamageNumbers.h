#pragma once
// The numbers that rise over a zombie when the player's blow lands: a label
// on the HUD that follows the zombie's place on screen, drifts up and fades,
// and is gone after 0.8 seconds.
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Camera;
class GameObject;
class Text;

class DamageNumbers : public Component {
public:
    static constexpr float kLifetime = 0.8f;
    /// Canvas units a number rises over its life.
    static constexpr float kRise = 36.0f;

    /// The camera the world is seen through.
    ObjectRef<Camera> camera;

    /// Shows `value` over `at` (world units).
    void Show(Vec2 at, int value);
    int shownCount() const { return static_cast<int>(numbers_.size()); }

    void LateUpdate() override;
    const char* TypeName() const override { return "DamageNumbers"; }

private:
    struct Number {
        ObjectRef<Text> label;
        Vec2 at;
        float age = 0.0f;
    };
    void Place(Number& number);
    std::vector<Number> numbers_;
};

/// A full-canvas layer under `hudCanvas` that shows damage numbers seen through `camera`.
DamageNumbers* CreateDamageNumbers(GameObject& hudCanvas, Camera* camera);

}  // namespace dw
