// Desert and winter reskins: the map's ground, texture changers and drift decals.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/world/ScenarioColorChanger.h"
#include "game/world/ScenarioTextureChanger.h"
#include "game/world/TileBatchRenderer.h"
#include "game/world/WorldTestSupport.h"

namespace dw::test {
namespace {

// Sets the scenario number first, lets the map or a changer react to it, and then looks at which
// ground, sprite or colour is left. The number lives in GameController's statics, so it is shared
// by everything in the scene and can be switched between two spawned objects. Changers act as
// their object is activated, which is why Spawn hands out inactive ones.
class ScenarioChangersTest : public WorldFixture {
protected:
    void BuildFor(Scenario scenario) {
        // The scenario must be in place before Build, because the map is built to suit it.
        GameController::statics.ScenarioNumber = scenario;
        Build(TinyWorld());
    }
    // The object starts inactive so that a test can add components and fill in the changer's
    // fields before SetActive(true) sets it going.
    GameObject* Spawn() {
        GameObject* go = scene->CreateGameObject("Decal");
        go->SetActive(false);
        return go;
    }
};

TEST_F(ScenarioChangersTest, TheScenarioKeepsItsOwnGround) {
    struct Case {
        Scenario scenario;
        const char* kept;
    };
    for (const Case& c :
         {Case{Scenario::Normal, "GrassDefault"}, Case{Scenario::Desert, "SandGrass"},
          Case{Scenario::Winter, "SnowGrass"}, Case{Scenario::Mist, "GrassDefault"}}) {
        // The previous pass's map has to go first, or Find could return a ground that belongs to
        // the scenario before.
        engine.scenes().UnloadAll();
        BuildFor(c.scenario);
        engine.Frame(0.0f);
        for (const char* ground : {"GrassDefault", "SandGrass", "SnowGrass"}) {
            GameObject* go = scene->Find(ground);
            EXPECT_EQ(go != nullptr, std::string(ground) == c.kept)
                << int(c.scenario) << " " << ground;
        }
    }
}

TEST_F(ScenarioChangersTest, ATextureChangerReskinsThenRemovesItself) {
    BuildFor(Scenario::Desert);
    Sprite base, sand, snow;
    SpriteSet set{"roof", &base, &sand, &snow};
    GameObject* go = Spawn();
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = &base;
    auto* batch = go->AddComponent<TileBatchRenderer>();
    // The tile is added for the Normal scenario, so its change to sand has to come from the
    // changer.
    batch->Add(MakeTile(&set, {}), Scenario::Normal);
    auto* changer = go->AddComponent<ScenarioTextureChanger>();
    changer->SpriteRenderer = sr;
    changer->SandTex = &sand;
    changer->WinterTex = &snow;
    changer->Batch = batch;
    go->SetActive(true);
    // No frame has run yet: the new sprites must be there straight after activation, while the
    // changer's own removal is looked for only after a frame.
    EXPECT_EQ(sr->sprite, &sand);
    EXPECT_EQ(batch->tiles()[0].sprite, &sand);
    engine.Frame(0.0f);
    EXPECT_EQ(go->GetComponent<ScenarioTextureChanger>(), nullptr);
}

TEST_F(ScenarioChangersTest, DriftsAreTintedInWinterAndGoneElsewhere) {
    BuildFor(Scenario::Winter);
    GameObject* go = Spawn();
    auto* sr = go->AddComponent<SpriteRenderer>();
    // The renderer starts switched off, so the enabled check below proves that the changer turned
    // it on.
    sr->SetEnabled(false);
    auto* changer = go->AddComponent<ScenarioColorChanger>();
    changer->SR = sr;
    go->SetActive(true);
    const Color32 snow = GameController::statics.SnowColor;
    EXPECT_EQ(sr->color, Color::FromBytes(snow.r, snow.g, snow.b, snow.a));
    EXPECT_TRUE(sr->enabled());

    GameController::statics.ScenarioNumber = Scenario::Normal;
    GameObject* other = Spawn();
    // This changer gets no renderer, since outside winter the whole object is expected to go and
    // nothing is left to tint.
    other->AddComponent<ScenarioColorChanger>();
    other->SetActive(true);
    engine.Frame(0.0f);
    EXPECT_EQ(scene->Find("Decal"), go);  // only the winter one is left
}

}  // namespace
}  // namespace dw::test
