/*
 * Registers, for six engine component kinds, the function that carries a prefab's JSON values into
 * a component. A loader reads through the ContentReader, which checks the ranges given and records
 * errors, and then applies the values through setters or reads them straight into public fields.
 * The sprite loader also looks names up in the engine's render system, so the engine must live as
 * long as the registry's loaders are in use.
 */
#include "game/core/EngineComponentLoaders.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ContentReader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"

namespace dw {

namespace {

// Shared by both collider loaders. The trigger flag starts from a fixed false and not from the
// component, so leaving out "isTrigger" makes the collider solid whatever it was before.
void ReadCollider(Collider2D& c, ContentReader& r) {
    bool trigger = false;
    Vec2 offset;
    r.Read("isTrigger", trigger);
    r.Read("offset", offset);
    c.SetTrigger(trigger);
    c.SetOffset(offset);
}

}  // namespace

void RegisterEngineComponentLoaders(ComponentRegistry& registry, Engine& engine) {
    // The sprite loader captures this by reference and runs after this function has returned. That
    // is valid because the capture refers to the RenderSystem itself, not to this local name.
    RenderSystem& render = engine.render();
    registry.Register<Rigidbody2D>(
        "Rigidbody2D", [](Rigidbody2D& b, ContentReader& r, LoadContext&) {
            std::string type = "Dynamic";
            // Mass and drag start from the body's own values, so an absent key writes back what
            // was there. The type and the rotation lock have fallbacks of their own: Dynamic and
            // frozen.
            float mass = b.mass();
            float drag = b.linearDrag();
            bool freeze = true;
            r.Read("bodyType", type);
            r.Read("mass", mass, 0.001f, 100000.0f);
            r.Read("linearDrag", drag, 0.0f, 1000.0f);
            r.Read("freezeRotation", freeze);
            if (type == "Dynamic")
                b.SetBodyType(BodyType::Dynamic);
            else if (type == "Kinematic")
                b.SetBodyType(BodyType::Kinematic);
            else if (type == "Static")
                b.SetBodyType(BodyType::Static);
            else
                r.Fail("bodyType", "expected Dynamic, Kinematic or Static");
            // These are applied even after an unknown bodyType, which is recorded as an error and
            // leaves the body with the type it had.
            b.SetMass(mass);
            b.SetLinearDrag(drag);
            b.SetFreezeRotation(freeze);
        });
    registry.Register<CircleCollider2D>("CircleCollider2D",
                                        [](CircleCollider2D& c, ContentReader& r, LoadContext&) {
                                            float radius = c.radius();
                                            r.Read("radius", radius, 0.001f, 1000.0f);
                                            c.SetRadius(radius);
                                            ReadCollider(c, r);
                                        });
    registry.Register<BoxCollider2D>("BoxCollider2D",
                                     [](BoxCollider2D& c, ContentReader& r, LoadContext&) {
                                         Vec2 size = c.size();
                                         // The sign is checked by hand because no range is passed
                                         // for the pair. One flat side is enough for an error: [2,
                                         // 0] is reported just like [-1, 1].
                                         if (r.Read("size", size) && (size.x <= 0 || size.y <= 0))
                                             r.Fail("size", "expected a positive width and height");
                                         c.SetSize(size);
                                         ReadCollider(c, r);
                                     });
    registry.Register<SpriteRenderer>(
        "SpriteRenderer", [&render](SpriteRenderer& s, ContentReader& r, LoadContext&) {
            std::string sprite, layer;
            if (r.Read("sprite", sprite) && !sprite.empty()) {
                s.sprite = render.sprites().TryFind(sprite);
                // Without art (no assets loaded) the game runs with nothing drawn.
                if (!s.sprite && render.sprites().Count() > 0)
                    r.Fail("sprite", "no sprite is called \"" + sprite + "\"");
            }
            // An absent or empty layer name leaves the component's layer alone; any other name is
            // turned into the id the component stores.
            if (r.Read("sortingLayer", layer) && !layer.empty())
                s.SetSortingLayerId(render.sortingLayers().Id(layer));
            r.Read("sortingOrder", s.sortingOrder);
            r.Read("color", s.color);
        });
    registry.Register<AudioSource>("AudioSource",
                                   [](AudioSource& s, ContentReader& r, LoadContext&) {
                                       r.Read("outputGroup", s.outputGroup);
                                       r.Read("volume", s.volume, 0.0f, 1.0f);
                                   });
    registry.Register<Light2D>("Light2D", [](Light2D& l, ContentReader& r, LoadContext&) {
        // The type is fixed and has no key of its own, so a prefab cannot ask for another kind of
        // light.
        l.type = LightType::Point;
        r.Read("color", l.color);
        r.Read("intensity", l.intensity, 0.0f, 100.0f);
        r.Read("innerRadius", l.innerRadius, 0.0f, 1000.0f);
        r.Read("outerRadius", l.outerRadius, 0.0f, 1000.0f);
        r.Read("falloff", l.falloff, 0.0f, 1.0f);
    });
}

}  // namespace dw
