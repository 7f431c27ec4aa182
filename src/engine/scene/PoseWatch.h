#pragma once
// A note a system hangs on an object whose world placement it keeps a copy of
// (a collider's built shapes, a body's synced pose). When the object, or any
// object above it, is moved, turned, scaled, re-parented or changes layer, the
// scene queues the change; the system later asks for the watches below what
// changed instead of reading every object it keeps each step.
#include <cstdint>

namespace dw {

class Component;
class Transform;

struct PoseWatch {
    enum class Kind : std::uint8_t { Collider, Body };

    Component* component = nullptr;
    Kind kind = Kind::Collider;
    /// The Transform it hangs on; null while not hung (or once that object is gone).
    Transform* on = nullptr;
    PoseWatch* prev = nullptr;
    PoseWatch* next = nullptr;
};

}  // namespace dw
