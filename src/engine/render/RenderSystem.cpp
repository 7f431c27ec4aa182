#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace dw {

namespace {

// Lights and cameras are few; they keep their enable order.
template <typename T>
void StableAdd(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

void RenderSystem::SwapOut(std::vector<Renderer*>& list, Renderer* r) {
    const auto i = static_cast<std::size_t>(r->registryIndex_);
    list[i] = list.back();
    list[i]->registryIndex_ = static_cast<int>(i);
    list.pop_back();
    r->registryIndex_ = -1;
}

RenderSystem::RenderSystem(Log& log) : sprites_(textures_, log), layers_(log) {}

RenderSystem::~RenderSystem() {
    // Components that outlive the service must not call back into it.
    std::vector<Renderer*> all = renderers_;
    all.insert(all.end(), pendingStatic_.begin(), pendingStatic_.end());
    grid_.All(all);
    for (Renderer* r : all) {
        r->registryIndex_ = -1;
        r->slot_ = Renderer::Slot::None;
        r->system_ = nullptr;
    }
    for (Light2D* l : lights_)
        l->system_ = nullptr;
    for (Camera* c : cameras_)
        c->system_ = nullptr;
}

void RenderSystem::Register(Renderer* r) {
    r->system_ = this;
    if (r->slot_ != Renderer::Slot::None) return;
    // Renderers may be thousands, and a world's growth enables and disables
    // many before the first frame: each keeps its index in its list so removal
    // swaps it with the last one. Draw order is decided when a frame is sorted.
    if (r->static_) {
        r->registryIndex_ = static_cast<int>(pendingStatic_.size());
        pendingStatic_.push_back(r);
        r->slot_ = Renderer::Slot::Pending;
        return;
    }
    r->registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(r);
    r->slot_ = Renderer::Slot::Dynamic;
}

void RenderSystem::Unregister(Renderer* r) {
    switch (r->slot_) {
        case Renderer::Slot::None:
            return;
        case Renderer::Slot::Dynamic:
            SwapOut(renderers_, r);
            break;
        case Renderer::Slot::Pending:
            SwapOut(pendingStatic_, r);
            break;
        case Renderer::Slot::Grid:
            grid_.Remove(r, r->staticBounds_);
            break;
    }
    r->slot_ = Renderer::Slot::None;
    r->system_ = nullptr;
}

void RenderSystem::CollectCandidates(const Rect& view, std::vector<Renderer*>& out) {
    // A static renderer enabled without a sprite yet waits here until it has one.
    std::erase_if(pendingStatic_, [this](Renderer* r) {
        Rect bounds;
        if (!r->WorldBounds(bounds)) return false;
        r->staticBounds_ = bounds;
        r->slot_ = Renderer::Slot::Grid;
        r->registryIndex_ = -1;
        grid_.Insert(r, bounds);
        return true;
    });
    for (std::size_t i = 0; i < pendingStatic_.size(); ++i)
        pendingStatic_[i]->registryIndex_ = static_cast<int>(i);
    grid_.Query(view, out);
    out.insert(out.end(), renderers_.begin(), renderers_.end());
}

void RenderSystem::Register(Light2D* l) {
    l->system_ = this;
    StableAdd(lights_, l);
}
void RenderSystem::Unregister(Light2D* l) {
    std::erase(lights_, l);
    l->system_ = nullptr;
}
void RenderSystem::Register(Camera* c) {
    c->system_ = this;
    StableAdd(cameras_, c);
}
void RenderSystem::Unregister(Camera* c) {
    std::erase(cameras_, c);
    c->system_ = nullptr;
}

Camera* RenderSystem::MainCamera(const Scene& scene) const {
    Camera* fallback = nullptr;
    for (Camera* c : cameras_) {
        if (&c->gameObject().scene() != &scene) continue;
        if (c->isMain || c->gameObject().CompareTag("MainCamera")) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

const Light2D* RenderSystem::GlobalLight(const Scene& scene) const {
    const Light2D* best = nullptr;
    for (const Light2D* l : lights_) {
        if (l->type != LightType::Global || &l->gameObject().scene() != &scene) continue;
        if (!best || l->enableSerial() > best->enableSerial()) best = l;
    }
    return best;
}

}  // namespace dw
