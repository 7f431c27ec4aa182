#pragma once
// The real player at the origin and zombies built the way the kinds' data
// builds them (a small body on the "AI" layer, the target marks), sharing one
// ZombieWorld that records bites, kills and drops. Steps run one physics step
// each; walls are static boxes on the "Walls" layer.
#include <memory>
#include <vector>

#include "PlayerFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/RunStatistics.h"
#include "game/items/Item.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieWorld.h"

namespace dw::test {

class ZombieFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Layers& layers = scene->physics().layers();
        world.ZombieVisionLayerDefault = layers.GetMask({"Player", "Vehicle", "Walls"});
        world.ZombieVisionLayerIncludingWorldObjects =
            layers.GetMask({"Walls", "WorldObjects", "Vehicle", "Trees"});
        world.player = player;
        world.statistics = &statistics;
        world.damagePlayer = [this](float damage) { bites.push_back(damage); };
    }

    /// A zombie at `at` with `hp` hit points, initialised at once (as the loader does).
    ZombieAI* MakeZombie(Vec2 at, float hp = 40.0f, float speed = 30.0f) {
        GameObject* root = Make("Zombie", at);
        root->tag = "AI";
        root->layer = scene->physics().layers().NameToLayer("AI");
        root->AddComponent<Rigidbody2D>(BodyType::Dynamic)->SetFreezeRotation(true);
        root->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
        for (const char* mark : {"OutlineSprite", "RWOutlineSprite", "OutlineHandler"})
            Make(mark, {}, root)->SetActive(false);
        auto* zombie = root->AddComponent<ZombieAI>();
        zombie->world = &world;
        zombie->Init(hp, speed);
        return zombie;
    }
    GameObject* MakeWall(Vec2 centre, Vec2 size) {
        GameObject* wall = Make("Wall", centre);
        wall->layer = scene->physics().layers().NameToLayer("Walls");
        wall->AddComponent<BoxCollider2D>(size);
        return wall;
    }
    /// Physics steps of fixedDeltaTime, one a frame.
    void Steps(int n) {
        const float dt = engine.time().fixedDeltaTime;
        for (int i = 0; i < n; ++i)
            engine.Frame(dt);
    }
    static bool Shown(const GameObject* root, const char* child) {
        const GameObject* mark = root->FindChild(child);
        return mark && mark->activeSelf();
    }

    ZombieWorld world;
    RunStatistics statistics;
    std::vector<float> bites;
};

}  // namespace dw::test
