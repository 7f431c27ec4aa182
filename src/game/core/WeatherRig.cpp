/*
 * Creates the sun, weather and ambience objects from the settings in CoreContent and stores the
 * parts in GameController. The particle systems are built with playOnAwake off and the weather
 * sounds at volume 0, so they stay idle or silent until other code drives them. The wind zone is
 * filled after the particle systems because it reads three of them back from the controller's
 * fields.
 */
#include "game/core/WeatherRig.h"

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ReverbZone.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/CoreContent.h"
#include "game/core/GameController.h"
#include "game/core/WindZone.h"

namespace dw {

namespace {

// Copies one settings record into a new looping system under `parent`. Some parts are optional: a
// box needs both sides above 0, a fade a share above 0 and a sprite a name. Otherwise the
// component keeps its defaults for them.
ParticleSystem* MakeParticles(Scene& scene, GameObject& parent, const char* name,
                              const ParticleSettings& s) {
    GameObject* go = scene.CreateGameObject(name, &parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.looping = true;
    ps->main.prewarm = s.prewarm;
    ps->main.maxParticles = s.maxParticles;
    ps->main.startLifetimeMin = s.lifetime.x;
    ps->main.startLifetimeMax = s.lifetime.y;
    ps->main.startSpeedMin = s.speed.x;
    ps->main.startSpeedMax = s.speed.y;
    ps->main.startSizeMin = s.size.x;
    ps->main.startSizeMax = s.size.y;
    ps->main.startColor = s.color;
    ps->emission.rateOverTime = s.rate;
    if (s.box.x > 0 && s.box.y > 0) {
        ps->shape.type = ParticleShapeType::Box;
        ps->shape.boxSize = s.box;
        // Weather falls over whatever is in view.
        ps->shape.followCamera = true;
    }
    ps->shape.direction = s.direction;
    ps->shape.spread = s.spread;
    ps->forceOverLifetime.force = s.force;
    ps->forceOverLifetime.drag = s.drag;
    // The fade is symmetric: a share of 0.2 goes from clear at 0 to full at 0.2, holds until 0.8
    // and is clear again at 1. Keep the share at or below 0.5, or the third key would come before
    // the second.
    if (s.fadeShare > 0) {
        // Clear is white with alpha 0, so only the opacity changes along the gradient.
        Color clear = Color::White();
        clear.a = 0;
        ps->colorOverLifetime = ColorGradient({{0, clear},
                                               {s.fadeShare, Color::White()},
                                               {1 - s.fadeShare, Color::White()},
                                               {1, clear}});
    }
    ps->alignToVelocity = s.alignToVelocity;
    if (!s.sprite.empty()) ps->sprite = scene.engine().render().sprites().Find(s.sprite);
    ps->SetSortingLayer(s.sortingLayer);
    return ps;
}

// Volume 0 keeps the source silent until someone raises it, even while it plays. A null `clip` is
// allowed and leaves the source without one.
AudioSource* MakeSource(Scene& scene, GameObject& parent, const char* name, const char* group,
                        const AudioClip* clip, bool loop) {
    auto* source = scene.CreateGameObject(name, &parent)->AddComponent<AudioSource>();
    source->outputGroup = group;
    source->loop = loop;
    source->volume = 0.0f;
    if (clip) source->SetClip(clip);
    return source;
}

// An empty name skips the lookup and gives null, which MakeSource accepts.
const AudioClip* Clip(AudioClipBank& bank, const std::string& name) {
    return name.empty() ? nullptr : bank.Find(name);
}

// Names the bank cannot find are dropped, so the list may be shorter than `names`, or empty, and
// its indexes need not match.
std::vector<const AudioClip*> Clips(AudioClipBank& bank, const std::vector<std::string>& names) {
    std::vector<const AudioClip*> out;
    for (const std::string& name : names)
        if (const AudioClip* clip = bank.Find(name)) out.push_back(clip);
    return out;
}

}  // namespace

void BuildWeatherRig(Scene& scene, GameController& c, const CoreContent& content,
                     GameObject& listener) {
    auto* sun = scene.CreateGameObject("SunLight")->AddComponent<Light2D>();
    sun->type = LightType::Global;
    sun->color = content.sun.color;
    sun->intensity = content.sun.startIntensity;
    c.SunLight = sun;

    // Particles. The holders turn to the wind; the systems follow the camera.
    const WeatherParticles& p = content.particles;
    GameObject* weather = scene.CreateGameObject("Weather");
    c.RainParticleSystem = MakeParticles(scene, *weather, "RainParticleSystem", p.rain);
    c.SnowParticleSystem = MakeParticles(scene, *weather, "SnowParticleSystem", p.snow);
    c.MistParticleSystem = MakeParticles(scene, *weather, "MistParticleSystem", p.mist);
    // Dust, snow storm and wind each hang under a holder of their own, so turning one does not
    // turn rain, snow and mist, which sit directly under Weather.
    GameObject* dustHolder = scene.CreateGameObject("DustParticleHandler", weather);
    c.DustParticleHandler = dustHolder;
    c.DustParticleSystem = MakeParticles(scene, *dustHolder, "DustParticleSystem", p.dust);
    GameObject* stormHolder = scene.CreateGameObject("SnowStormParticleHandler", weather);
    c.SnowStormParticleHandler = stormHolder;
    c.SnowStormParticleSystem =
        MakeParticles(scene, *stormHolder, "SnowStormParticleSystem", p.snowStorm);
    GameObject* windHolder = scene.CreateGameObject("WindParticleHandler", weather);
    c.WindPS = MakeParticles(scene, *windHolder, "WindPS", p.wind);

    GameObject* zoneHolder = scene.CreateGameObject("WindZoneHandler", weather);
    c.WindZoneHandler = zoneHolder;
    auto* zone = zoneHolder->AddComponent<WindZone>();
    // WindZone::Apply replaces a system's force, so each entry carries the plain force as its
    // base. A system with influence 0 is left out and keeps the force set by MakeParticles.
    for (auto [system, settings] : {std::pair{c.RainParticleSystem.Get(), &p.rain},
                                    std::pair{c.SnowParticleSystem.Get(), &p.snow},
                                    std::pair{c.MistParticleSystem.Get(), &p.mist}})
        if (settings->windInfluence != 0)
            zone->affected.push_back({system, settings->windInfluence, settings->force});
    c.windZone = zone;

    // Sound.
    AudioClipBank& bank = scene.engine().audio().clips();
    const AudioNames& a = content.audio;
    c.AllDayMusic = Clips(bank, a.dayMusic);
    c.AllNightMusic = Clips(bank, a.nightMusic);
    c.AllRandomNoices = Clips(bank, a.randomNoises);
    c.RainSoundLight = Clip(bank, a.rainLight);
    c.RainSoundMedium = Clip(bank, a.rainMedium);
    c.RainSoundHeavy = Clip(bank, a.rainHeavy);
    c.PowerCutSound = Clip(bank, a.powerCut);
    c.ZombieHitSound = Clip(bank, a.zombieHit);
    c.AirDropSound = Clip(bank, a.airDrop);

    GameObject* sounds = scene.CreateGameObject("Ambience", &listener);
    AudioSource* music = MakeSource(scene, *sounds, "MusicHandler", "Music", nullptr, false);
    // Replaces the silent start from MakeSource. The source has no clip yet and does not loop, so
    // each track has to be set and played by other code.
    music->volume = 1.0f;
    c.MusicHandler = music;
    c.RainAudioPlayer = MakeSource(scene, *sounds, "RainAudioPlayer", "Game", nullptr, true);
    AudioSource* wind =
        MakeSource(scene, *sounds, "WindAudioPlayer", "Game", Clip(bank, a.wind), true);
    // With a clip, the loop runs from the start at volume 0, so raising the volume is enough to
    // hear it.
    wind->playOnAwake = wind->clip() != nullptr;
    c.WindAudioPlayer = wind;
    c.DustStormAudioPlayer =
        MakeSource(scene, *sounds, "DustStormAudioPlayer", "Game", Clip(bank, a.sandStorm), true);
    c.SnowStormAudioPlayer =
        MakeSource(scene, *sounds, "SnowStormAudioPlayer", "Game", Clip(bank, a.snowStorm), true);

    // Outdoors by default; buildings switch to the inner zone.
    auto* outer =
        scene.CreateGameObject("OuterAudioReverbZone", &listener)->AddComponent<ReverbZone>();
    outer->preset = ReverbPreset::Outdoors;
    GameObject* innerObject = scene.CreateGameObject("InnerAudioReverbZone", &listener);
    auto* inner = innerObject->AddComponent<ReverbZone>();
    inner->preset = ReverbPreset::Room;
    // The object is switched off, not the component, so the object is what must be activated to
    // bring in the inner zone.
    innerObject->SetActive(false);
    c.OuterAudioReverbZone = outer;
    c.InnerAudioReverbZone = inner;
}

}  // namespace dw
