#pragma once
// One 2D physics world per scene. (Placeholder: the Box2D wrapper fills this in.)

namespace dw {

class Log;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Log& log) : log_(log) {}
    /// Advances the simulation by `dt` seconds and reports contacts to components.
    void Step(float dt) {}

private:
    [[maybe_unused]] Log& log_;
};

}  // namespace dw
