#pragma once
// Position, rotation (degrees, counter-clockwise) and scale of a game object,
// relative to its parent. World values are composed through the parent chain.
// The local values read like plain fields; assigning one tells the systems that
// keep a copy of the object's placement (see PoseWatch), so they need not read
// every object each step. Assign the whole value: the parts of a Vec2 (.x, .y)
// are read-only.
#include <cstdint>

#include "engine/core/Vec2.h"

namespace dw {

class GameObject;
class PoseChanges;
struct PoseWatch;
class Transform;

namespace detail {
/// Tells `t`'s scene that its placement changed (when anything watches it).
void NotePoseChanged(Transform& t);
}  // namespace detail

/// A float or int of an object's placement (rotation, layer): reads as the value,
/// and an assignment that changes it is noted.
template <typename T>
class PoseValue {
public:
    PoseValue(Transform& owner, T value) : value_(value), owner_(owner) {}
    PoseValue(const PoseValue&) = delete;
    PoseValue& operator=(const PoseValue& other) { return *this = other.value_; }
    PoseValue& operator=(T value) {
        if (value != value_) {
            value_ = value;
            detail::NotePoseChanged(owner_);
        }
        return *this;
    }
    PoseValue& operator+=(T delta) { return *this = value_ + delta; }
    PoseValue& operator-=(T delta) { return *this = value_ - delta; }
    operator const T&() const { return value_; }
    const T& value() const { return value_; }

private:
    friend class Transform;
    T value_;
    Transform& owner_;
};

/// A Vec2 of an object's placement (position, scale), as PoseValue.
class PoseVec2 {
public:
    PoseVec2(Transform& owner, Vec2 value)
        : x(value_.x), y(value_.y), value_(value), owner_(owner) {}
    PoseVec2(const PoseVec2&) = delete;
    PoseVec2& operator=(const PoseVec2& other) { return *this = other.value_; }
    PoseVec2& operator=(Vec2 value) {
        if (!(value == value_)) {
            value_ = value;
            detail::NotePoseChanged(owner_);
        }
        return *this;
    }
    PoseVec2& operator+=(Vec2 delta) { return *this = value_ + delta; }
    PoseVec2& operator-=(Vec2 delta) { return *this = value_ - delta; }
    PoseVec2& operator*=(float s) { return *this = value_ * s; }
    operator const Vec2&() const { return value_; }
    const Vec2& value() const { return value_; }

    Vec2 operator+(Vec2 o) const { return value_ + o; }
    Vec2 operator-(Vec2 o) const { return value_ - o; }
    Vec2 operator-() const { return -value_; }
    Vec2 operator*(float s) const { return value_ * s; }
    Vec2 operator/(float s) const { return value_ / s; }
    bool operator==(const Vec2& o) const { return value_ == o; }
    float Length() const { return value_.Length(); }
    Vec2 Rotated(float degrees) const { return value_.Rotated(degrees); }

    const float& x;
    const float& y;

private:
    friend class Transform;
    Vec2 value_;
    Transform& owner_;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    PoseVec2 localPosition{*this, {}};
    PoseValue<float> localRotation{*this, 0.0f};
    PoseVec2 localScale{*this, {1.0f, 1.0f}};

    Vec2 position() const;
    void SetPosition(Vec2 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;

    /// Unit vectors of the object's local axes in world space.
    Vec2 right() const;
    Vec2 up() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

    /// Places the object where its body's simulation took it (world values;
    /// rotation left alone when `rotation` is null). Watches on this object
    /// are not told, their owner being the mover; watches below it are.
    void SetPoseFromBody(Vec2 worldPosition, const float* worldRotation);

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    /// Hangs `watch` on this object: from now on a change of this object's
    /// placement, or of any object above it, queues it for the scene's systems.
    void AddWatch(PoseWatch& watch);
    /// Takes it off again (nothing when it hangs nowhere).
    static void RemoveWatch(PoseWatch& watch);

private:
    friend class GameObject;
    friend class PoseChanges;
    friend class Scene;
    friend void detail::NotePoseChanged(Transform& t);

    /// Adds `delta` to the watch count of `from` and every object above it.
    static void CountWatches(Transform* from, std::int64_t delta);
    /// Queues this object unless nothing on or below it is watched.
    void NoteChanged() {
        if (watchedBelow_ != 0) QueueChange();
    }
    void QueueChange();

    GameObject& owner_;
    PoseWatch* watches_ = nullptr;    // the watches hung on this object
    std::uint32_t ownWatches_ = 0;    // how many hang on this object itself
    std::uint32_t watchedBelow_ = 0;  // watches on this object and all below it
    int queueSlot_ = -1;              // in the scene's PoseChanges while queued
};

namespace detail {
inline void NotePoseChanged(Transform& t) {
    t.NoteChanged();
}
}  // namespace detail

}  // namespace dw
