#pragma once
// The engine's render model service: textures, the sprite atlas, sorting layers,
// and the enabled renderers, lights and cameras of the running scenes (they
// register themselves while enabled, so collecting a frame walks no hierarchy).
#include <cstdint>
#include <vector>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/StaticGrid.h"
#include "engine/render/TextureRegistry.h"

namespace dw {

class Camera;
class Light2D;
class Log;
class Renderer;
class Scene;

class RenderSystem {
public:
    explicit RenderSystem(Log& log);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    TextureRegistry& textures() { return textures_; }
    const TextureRegistry& textures() const { return textures_; }
    SpriteAtlas& sprites() { return sprites_; }
    const SpriteAtlas& sprites() const { return sprites_; }
    SortingLayers& sortingLayers() { return layers_; }
    const SortingLayers& sortingLayers() const { return layers_; }

    /// The camera tagged "MainCamera" or flagged `isMain` (the first enabled one);
    /// failing that the first enabled camera of the scene; nullptr when none.
    Camera* MainCamera(const Scene& scene) const;
    /// The global light that counts: of the scene's enabled global lights, the
    /// one enabled last. Nullptr when there is none (the world is then unlit).
    const Light2D* GlobalLight(const Scene& scene) const;

    /// Appends the enabled renderers that may show in `view`: the static ones
    /// whose bounds overlap it (placing newly enabled ones in the grid first)
    /// and every moving one (they cull themselves).
    void CollectCandidates(const Rect& view, std::vector<Renderer*>& out);
    std::size_t staticCount() const { return grid_.size() + pendingStatic_.size(); }
    const std::vector<Light2D*>& lights() const { return lights_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // Called by the components from OnEnable / OnDisable.
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Light2D* l);
    void Unregister(Light2D* l);
    void Register(Camera* c);
    void Unregister(Camera* c);
    /// Increasing numbers for creation-order tie-breaks and "enabled last".
    std::uint32_t NextSerial() { return ++serial_; }

private:
    /// Removes `r` from the list that holds it at its registryIndex_.
    static void SwapOut(std::vector<Renderer*>& list, Renderer* r);

    TextureRegistry textures_;
    SpriteAtlas sprites_;
    SortingLayers layers_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> pendingStatic_;  // enabled, bounds not taken yet
    StaticGrid grid_;
    std::vector<Light2D*> lights_;
    std::vector<Camera*> cameras_;
    std::uint32_t serial_ = 0;
};

}  // namespace dw
