#pragma once
// The engine components every data prefab may hold, with the keys their
// loaders read: bodies, colliders, sprites, sound sources and point lights.
// Each kind library (zombies, vehicles) registers these and adds its own.
namespace dw {

class ComponentRegistry;
class Engine;

/// Registers Rigidbody2D, CircleCollider2D, BoxCollider2D, SpriteRenderer,
/// AudioSource and Light2D; sprites and sorting layers come from `engine`
/// (a missing sprite is an error only once art is loaded).
void RegisterEngineComponentLoaders(ComponentRegistry& registry, Engine& engine);

}  // namespace dw
