#pragma once
// Base of everything a scene owns (objects and components): a name and a life
// token that weak handles (ObjectRef) watch, so a destroyed target reads as null.
#include <memory>
#include <string>

namespace dw {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    /// True once Destroy was requested (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    friend class Scene;
    bool destroyRequested_ = false;
    bool doomed_ = false;  // freed in the destruction round under way

private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace dw
