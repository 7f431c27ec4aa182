/*
 * Checks how a scene becomes a draw list: which sprites survive culling, in what order their quads
 * come out, where the corners and texture coordinates land, and which lights and camera are
 * chosen. The fixture places one camera with a known view, and each test adds renderers that carry
 * a number in their red channel. The shared Collect helper then empties the list and refills it,
 * and the test recognises quads by that number. Renderers, lights and cameras are changed between
 * calls, so the later expectations in a test rest on the state its earlier steps left behind.
 */
#include "engine/render/RenderCollector.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

// Tolerates 1e-4 per axis, because rotation and scaling leave rounding errors an exact comparison
// would trip over. The label tells which corner failed.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Holds one page, one unit square and one camera, so a test states its expectations in world
// units. The collector and the list live through the whole test, and repeated collections reuse
// them.
class RenderCollectorTest : public test::SceneFixture {
protected:
    // The order matters: AddSprite stores the current page in the sprite, so the page has to be
    // registered before the square is made.
    void SetUp() override {
        SceneFixture::SetUp();
        page = engine.render().textures().AddImage("page.png", 256, 256);
        // 32x32 px at 32 ppu: a 1x1 unit square centred on its pivot.
        square = AddSprite("square", 0, 0, 32, 32, {0.5f, 0.5f});
        GameObject* camObject = Make("Camera", {0, 0});
        camObject->tag = "MainCamera";
        camera = camObject->AddComponent<Camera>();
        // The size is half the view's height. The 200x100 target is twice as wide as high, which
        // makes the half width 10.
        camera->orthographicSize = 5.0f;  // 200x100 px screen: view is x -10..10, y -5..5
    }
    const Sprite* AddSprite(const std::string& name, int x, int y, int w, int h, Vec2 pivot) {
        Sprite s;
        s.name = name;
        s.texture = page;
        s.x = x, s.y = y, s.w = w, s.h = h;
        s.pivot = pivot;
        // The last two arguments repeat the size the page was registered with in SetUp; change
        // both together.
        return engine.render().sprites().Add(s, 256, 256);
    }
    // The tag travels in the red channel, which the collected quads still carry, while alpha stays
    // 1 because a fully transparent renderer is skipped. A null sprite means the square here, so a
    // test that wants a renderer without a sprite clears the field afterwards.
    SpriteRenderer* AddRenderer(Vec2 at, float tag, const Sprite* sprite = nullptr) {
        auto* r = Make("Sprite", at)->AddComponent<SpriteRenderer>();
        r->sprite = sprite ? sprite : square;
        r->color = {tag, 1, 1, 1};
        return r;
    }
    // Returns the shared list, not a copy. The next call clears it, so references to its quads
    // must not be read after that. A scene without an enabled camera fails the expectation inside,
    // so such a test calls the collector directly.
    const DrawList& Collect() {
        list.Clear();
        EXPECT_TRUE(collector.Collect(*scene, engine.render(), {200, 100}, list));
        return list;
    }
    // Reads the lit world quads alone, in drawing order. Overlay quads do not appear, and a tiled
    // renderer contributes one entry for each tile it emits.
    std::vector<float> WorldTags() const {
        std::vector<float> tags;
        for (const DrawQuad& q : list.world)
            tags.push_back(q.color.r);
        return tags;
    }

    TextureId page = kWhiteTexture;
    const Sprite* square = nullptr;
    Camera* camera = nullptr;
    RenderCollector collector;
    DrawList list;
};

TEST_F(RenderCollectorTest, CullsToTheViewWithItsMargin) {
    // Table: position, whether the 1x1 square is drawn (view x -10..10, y -5..5, margin 0.5).
    struct Case {
        Vec2 at;
        bool drawn;
    };
    const Case cases[] = {
        {{0, 0}, true},    {{10.4f, 0}, true},  {{-10.9f, 0}, true}, {{11.2f, 0}, false},
        {{0, 5.9f}, true}, {{0, -6.1f}, false}, {{30, 30}, false},   {{-9, 4}, true},
    };
    // The case index becomes the tag. The lookup below repeats the same division, so comparing the
    // floats exactly is sound.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        AddRenderer(cases[i].at, static_cast<float>(i) / 10.0f);
    Collect();
    std::vector<float> tags = WorldTags();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        bool found =
            std::find(tags.begin(), tags.end(), static_cast<float>(i) / 10.0f) != tags.end();
        EXPECT_EQ(found, cases[i].drawn) << "case " << i;
    }
    // Candidates are counted before culling: all eight squares are looked at, including those not
    // drawn.
    EXPECT_EQ(collector.lastStats().candidates, 8);
}

// The square at x 40 is out of the first view. Moving the camera to 35 shows x 25..45, and going
// back to 0 with size 25 shows it again through zoom alone.
TEST_F(RenderCollectorTest, FollowsTheCameraAndItsSize) {
    AddRenderer({40, 0}, 0.5f);
    Collect();
    EXPECT_TRUE(list.world.empty());
    camera->transform().localPosition = {35, 0};
    Collect();
    EXPECT_EQ(list.world.size(), 1u);
    EXPECT_EQ(list.camera.center, Vec2(35, 0));
    camera->transform().localPosition = {0, 0};
    camera->orthographicSize = 25.0f;  // zoomed out: x -50..50
    Collect();
    EXPECT_EQ(list.world.size(), 1u);
    EXPECT_FLOAT_EQ(list.camera.orthographicSize, 25.0f);
}

// The layer outranks the order: Objects at 32000 still comes before Characters at -3, and Overlay
// at -100 still comes last. Two pairs tie on both keys, Ground 5 and Characters -3, and there the
// renderer created first is drawn first.
TEST_F(RenderCollectorTest, SortsByLayerThenOrderThenCreation) {
    // Created in this order; expected drawing order is by (layer, order, creation).
    struct Case {
        const char* layer;
        int order;
        float tag;
    };
    const Case cases[] = {
        {"Roofs", 0, 0.7f},      {"Ground", 5, 0.2f},       {"Characters", -3, 0.4f},
        {"Ground", -1, 0.1f},    {"Characters", -3, 0.5f},  {"Ground", 5, 0.3f},
        {"Overlay", -100, 0.8f}, {"Objects", 32000, 0.35f},
    };
    for (const Case& s : cases) {
        SpriteRenderer* r = AddRenderer({0, 0}, s.tag);
        r->SetSortingLayer(s.layer);
        r->sortingOrder = s.order;
    }
    Collect();
    EXPECT_EQ(WorldTags(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.35f, 0.4f, 0.5f, 0.7f, 0.8f}));
}

// All three tie on layer and order, so creation alone decides. A sort that fell back on registry
// order could move the re-enabled first renderer behind the others.
TEST_F(RenderCollectorTest, OrderDoesNotDependOnEnableHistory) {
    SpriteRenderer* a = AddRenderer({0, 0}, 0.1f);
    AddRenderer({0, 0}, 0.2f);
    AddRenderer({0, 0}, 0.3f);
    a->SetEnabled(false);  // reshuffles the registry
    a->SetEnabled(true);
    Collect();
    EXPECT_EQ(WorldTags(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

// A misspelt name leaves the renderer on the Default layer, and the single log entry quotes the
// name as it was given.
TEST_F(RenderCollectorTest, UnknownSortingLayerIsLoggedAndDrawsAsDefault) {
    SpriteRenderer* r = AddRenderer({0, 0}, 0.1f);
    r->SetSortingLayer("Rooofs");
    EXPECT_EQ(r->sortingLayerName(), "Default");
    EXPECT_EQ(LogCount("Rooofs"), 1);
}

// Each renderer but the last has its own reason to be skipped: disabled, inactive, destroyed,
// under an inactive parent, without a sprite, or fully transparent. The 0.9 one proves that the
// rest of the scene is still collected.
TEST_F(RenderCollectorTest, SkipsDisabledInactiveAndDestroyedRenderers) {
    SpriteRenderer* disabled = AddRenderer({0, 0}, 0.1f);
    SpriteRenderer* inactive = AddRenderer({0, 0}, 0.2f);
    SpriteRenderer* destroyed = AddRenderer({0, 0}, 0.3f);
    GameObject* parent = Make("Parent");
    SpriteRenderer* child = AddRenderer({0, 0}, 0.4f);
    child->gameObject().SetParent(parent);
    AddRenderer({0, 0}, 0.5f)->sprite = nullptr;
    AddRenderer({0, 0}, 0.6f)->color.a = 0.0f;
    AddRenderer({0, 0}, 0.9f);

    disabled->SetEnabled(false);
    inactive->gameObject().SetActive(false);
    scene->Destroy(&destroyed->gameObject());
    parent->SetActive(false);
    // Lets a frame pass after Destroy before collecting. The destroyed renderer's pointer is not
    // used again.
    Frames(1);
    Collect();
    EXPECT_EQ(WorldTags(), (std::vector<float>{0.9f}));

    // Activating the parent brings its child back without touching the child. The inactive object
    // keeps its own flag and stays out, and the returning renderers take their creation places
    // before 0.9.
    parent->SetActive(true);
    disabled->SetEnabled(true);
    Collect();
    EXPECT_EQ(WorldTags(), (std::vector<float>{0.1f, 0.4f, 0.9f}));
}

// Lit decides the list and blend only travels along: the unlit quad leaves the world list
// altogether instead of appearing in both.
TEST_F(RenderCollectorTest, UnlitRenderersGoToTheOverlay) {
    AddRenderer({0, 0}, 0.1f);
    SpriteRenderer* glow = AddRenderer({0, 0}, 0.2f);
    glow->lit = false;
    glow->blend = BlendMode::Additive;
    Collect();
    ASSERT_EQ(list.world.size(), 1u);
    ASSERT_EQ(list.worldOverlay.size(), 1u);
    EXPECT_FALSE(list.worldOverlay[0].lit);
    EXPECT_EQ(list.worldOverlay[0].blend, BlendMode::Additive);
}

// The pivot sits a quarter of 2 units from the left edge, so at x 3 the quad runs from 2.5 to 4.5,
// and from y 1 to 2 as the pivot is at the bottom. Corners are stored as bottom-left,
// bottom-right, top-right, top-left, and positions and texture coordinates share that order.
TEST_F(RenderCollectorTest, QuadCornersFollowPivotRotationAndScale) {
    // 64x32 px: 2x1 units, pivot at its bottom-left quarter.
    const Sprite* wide = AddSprite("wide", 64, 32, 64, 32, {0.25f, 0.0f});
    SpriteRenderer* r = AddRenderer({3, 1}, 0.1f, wide);
    Collect();
    ASSERT_EQ(list.world.size(), 1u);
    const DrawQuad& q = list.world[0];
    ExpectNear(q.pos[0], {2.5f, 1}, "BL");
    ExpectNear(q.pos[1], {4.5f, 1}, "BR");
    ExpectNear(q.pos[2], {4.5f, 2}, "TR");
    ExpectNear(q.pos[3], {2.5f, 2}, "TL");
    // The bottom-left corner samples the frame's bottom-left texel (v grows down the page).
    ExpectNear(q.uv[0], {wide->u0, wide->v1}, "uv BL");
    ExpectNear(q.uv[2], {wide->u1, wide->v0}, "uv TR");
    EXPECT_EQ(q.texture, page);

    // A quarter turn counter-clockwise under a parent scaled by 2.
    GameObject* parent = Make("Parent", {3, 1});
    parent->transform.localScale = {2, 2};
    r->gameObject().SetParent(parent, false);
    r->transform().localPosition = {0, 0};
    r->transform().localRotation = 90.0f;
    Collect();
    // A fresh reference is taken because the second Collect cleared the list the first one pointed
    // into.
    const DrawQuad& t = list.world[0];
    ExpectNear(t.pos[0], {3, 0.0f}, "rotated BL");  // local (-0.5, 0) -> (0, -0.5) x2
    ExpectNear(t.pos[1], {3, 4.0f}, "rotated BR");  // local (1.5, 0) -> (0, 1.5) x2
    // Local (1.5, 1) turns into (-1, 1.5), doubles to (-2, 3) and lands at (1, 4) once the
    // parent's (3, 1) is added.
    ExpectNear(t.pos[2], {1, 4.0f}, "rotated TR");
    ExpectNear(t.pos[3], {1, 0.0f}, "rotated TL");
}

// Unflipped, the sprite covers x -0.5..1.5. Mirrored about the pivot it covers -1.5..0.5, so an
// off-centre pivot shifts the quad. Corner 0 remains the bottom-left one in space, and the image
// turns over because the u values trade places. flipY does the same with v, moving y 0..1 to
// -1..0.
TEST_F(RenderCollectorTest, FlipMirrorsAboutThePivotAndSwapsUv) {
    const Sprite* wide = AddSprite("wide", 64, 32, 64, 32, {0.25f, 0.0f});
    SpriteRenderer* r = AddRenderer({0, 0}, 0.1f, wide);
    r->flipX = true;
    Collect();
    const DrawQuad& q = list.world[0];
    ExpectNear(q.pos[0], {-1.5f, 0}, "flipX BL");
    ExpectNear(q.pos[2], {0.5f, 1}, "flipX TR");
    ExpectNear(q.uv[0], {wide->u1, wide->v1}, "flipX uv BL");
    ExpectNear(q.uv[1], {wide->u0, wide->v1}, "flipX uv BR");

    r->flipX = false;
    r->flipY = true;
    Collect();
    const DrawQuad& f = list.world[0];
    ExpectNear(f.pos[0], {-0.5f, -1}, "flipY BL");
    ExpectNear(f.pos[2], {1.5f, 0}, "flipY TR");
    ExpectNear(f.uv[0], {wide->u0, wide->v0}, "flipY uv BL");
    ExpectNear(f.uv[3], {wide->u0, wide->v1}, "flipY uv TL");
}

// The area is centred on the pivot, x -1.25..1.25. Tiles start at its left edge, so the third
// column begins at 0.75 and has half a unit left. Its u range is halved too, which crops the image
// instead of squeezing it. Tiles come row by row from the bottom, hence index 2.
TEST_F(RenderCollectorTest, TiledRepeatsTheSpriteAndCropsTheLastTiles) {
    SpriteRenderer* r = AddRenderer({0, 0}, 0.1f);  // 1x1 tile, pivot centred
    r->drawMode = SpriteDrawMode::Tiled;
    r->size = {2.5f, 2.0f};
    Collect();
    ASSERT_EQ(list.world.size(), 6u);      // 3 columns x 2 rows
    const DrawQuad& last = list.world[2];  // bottom row, cropped third column
    ExpectNear(last.pos[0], {0.75f, -1}, "cropped BL");
    ExpectNear(last.pos[1], {1.25f, -1}, "cropped BR");
    EXPECT_NEAR(last.uv[1].x - last.uv[0].x, 0.5f * (square->u1 - square->u0), 1e-5f);

    // Only the tiles under the view are emitted.
    r->size = {1000.0f, 2.0f};
    Collect();
    EXPECT_EQ(list.world.size(), 2u * 22u);  // x -10.5..10.5 spans 22 one-unit columns
}

// 1e10 one-unit tiles exceed the 2147483647 an int can hold. With the pivot in the corner, the
// huge area and the 100-unit one both start at the origin, so their tiles line up within the view
// and the counts must match on either axis.
TEST_F(RenderCollectorTest, TiledBeyondAnyTileCountStillDrawsWhatIsInView) {
    // More tiles than an int counts, from the bottom-left corner: only the tiles
    // in view are walked, and no count overflows on the way.
    SpriteRenderer* r = AddRenderer({0, 0}, 0.1f, AddSprite("corner", 32, 0, 32, 32, {0, 0}));
    r->drawMode = SpriteDrawMode::Tiled;
    // The same tiles as a strip that merely runs past the view.
    for (auto [huge, past] :
         {std::pair{Vec2{1e10f, 2}, Vec2{100, 2}}, std::pair{Vec2{2, 1e10f}, Vec2{2, 100}}}) {
        r->size = past;
        // Copies the count out before the next Collect clears the list it came from.
        const std::size_t inView = Collect().world.size();
        r->size = huge;
        EXPECT_EQ(Collect().world.size(), inView);
    }
}

// A global light sets the ambient colour and intensity and takes no place in the light list, so
// only the lamp and the edge light are left there.
TEST_F(RenderCollectorTest, EmitsPointLightsInViewAndTheGlobalLight) {
    Collect();
    EXPECT_EQ(list.ambient, Color::White());  // no global light: unlit world

    auto* sun = Make("Sun")->AddComponent<Light2D>();
    sun->type = LightType::Global;
    sun->color = {1.0f, 0.9f, 0.8f};
    sun->intensity = 0.3f;
    auto* lamp = Make("Lamp", {4, 2})->AddComponent<Light2D>();
    lamp->outerRadius = 3.0f;
    lamp->innerRadius = 1.0f;
    lamp->intensity = 2.0f;
    lamp->color = Color::Red();
    Make("Far", {40, 0})->AddComponent<Light2D>();
    // Its centre lies outside the view, but 12.5 - 3 = 9.5 is inside 10: lights are culled by
    // their reach, not by their position.
    Make("Edge", {12.5f, 0})->AddComponent<Light2D>()->outerRadius = 3.0f;  // reaches into the view
    Make("Off", {0, 0})->AddComponent<Light2D>()->SetEnabled(false);
    Collect();
    EXPECT_EQ(list.ambient, sun->color);
    EXPECT_FLOAT_EQ(list.ambientIntensity, 0.3f);
    ASSERT_EQ(list.lights.size(), 2u);
    EXPECT_EQ(list.lights[0].position, Vec2(4, 2));
    EXPECT_FLOAT_EQ(list.lights[0].outerRadius, 3.0f);
    EXPECT_FLOAT_EQ(list.lights[0].innerRadius, 1.0f);
    EXPECT_FLOAT_EQ(list.lights[0].intensity, 2.0f);
    EXPECT_EQ(list.lights[0].color, Color::Red());
    EXPECT_EQ(list.lights[1].position, Vec2(12.5f, 0));
}

// Enabling again counts as the latest enabling, so the day light overtakes the night one although
// it was created first. Once its object goes inactive, the choice falls back to the night light
// that is still enabled.
TEST_F(RenderCollectorTest, TheGlobalLightEnabledLastCounts) {
    auto* day = Make("Day")->AddComponent<Light2D>();
    day->type = LightType::Global;
    day->intensity = 1.0f;
    auto* night = Make("Night")->AddComponent<Light2D>();
    night->type = LightType::Global;
    night->intensity = 0.1f;
    EXPECT_EQ(engine.render().GlobalLight(*scene), night);
    day->SetEnabled(false);
    day->SetEnabled(true);
    EXPECT_EQ(engine.render().GlobalLight(*scene), day);
    day->gameObject().SetActive(false);
    Collect();
    EXPECT_FLOAT_EQ(list.ambientIntensity, 0.1f);
}

// Walks down the choices one at a time: the tag, then the first enabled camera, then the flag,
// then none. Tag and flag are not set together here, so the test fixes no precedence between them.
TEST_F(RenderCollectorTest, MainCameraIsTaggedOrFlaggedElseTheFirst) {
    auto* other = Make("Other", {50, 0})->AddComponent<Camera>();
    EXPECT_EQ(engine.render().MainCamera(*scene), camera);
    camera->gameObject().tag = "Untagged";
    EXPECT_EQ(engine.render().MainCamera(*scene), camera);  // first enabled
    other->isMain = true;
    EXPECT_EQ(engine.render().MainCamera(*scene), other);
    other->SetEnabled(false);
    camera->SetEnabled(false);
    EXPECT_EQ(engine.render().MainCamera(*scene), nullptr);
    // Calls the collector directly, as the fixture's helper expects success. Without a camera the
    // answer is false.
    EXPECT_FALSE(collector.Collect(*scene, engine.render(), {200, 100}, list));
}

// Static renderers are found by place instead of being walked one by one, yet they must sort with
// the moving ones as if no grid existed. The test goes through what can change afterwards: a late
// sprite, a move, deactivation, destruction and the loss of the static flag.
TEST_F(RenderCollectorTest, StaticRenderersAreCulledThroughTheGrid) {
    SpriteRenderer* near = AddRenderer({2, 0}, 0.2f);
    SpriteRenderer* far = AddRenderer({60, 0}, 0.3f);
    SpriteRenderer* late = AddRenderer({-2, 0}, 0.4f);
    late->sprite = nullptr;  // gets its sprite later
    SpriteRenderer* ground = AddRenderer({0, 0}, 0.1f);
    ground->drawMode = SpriteDrawMode::Tiled;
    ground->size = {400, 400};  // spans many cells
    ground->SetSortingLayer("Ground");
    AddRenderer({0, 0}, 0.5f);  // a moving one sorts among them
    for (SpriteRenderer* r : {near, far, late, ground})
        r->SetStatic(true);

    Collect();
    std::vector<float> tags = WorldTags();
    // std::unique folds only neighbours that are equal. That suffices because the ground has its
    // layer to itself and its tiles are drawn in one run.
    tags.erase(std::unique(tags.begin(), tags.end()),
               tags.end());  // the ground's tiles share a tag
    EXPECT_EQ(tags, (std::vector<float>{0.1f, 0.2f, 0.5f}));
    EXPECT_LT(collector.lastStats().candidates, 5);  // the far one was never looked at

    // No RefreshBounds follows: a static renderer that had no sprite when it entered the grid is
    // drawn once it gets one. By creation it sorts just before the moving renderer.
    late->sprite = square;
    Collect();
    EXPECT_EQ(list.world.back().color.r, 0.5f);
    EXPECT_EQ(list.world[list.world.size() - 2].color.r, 0.4f);

    // Moved statics are found again only once their bounds are refreshed.
    far->transform().localPosition = {3, 3};
    far->RefreshBounds();
    near->gameObject().SetActive(false);
    scene->Destroy(&late->gameObject());
    Frames(1);
    Collect();
    tags = WorldTags();
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    EXPECT_EQ(tags, (std::vector<float>{0.1f, 0.3f, 0.5f}));

    // Once it is no longer static, the renderer is found at its new position without a bounds
    // refresh.
    far->SetStatic(false);
    far->transform().localPosition = {-3, -3};
    Collect();
    EXPECT_EQ(engine.render().staticCount(), 1u);  // the ground; the inactive one left the grid
    tags = WorldTags();
    EXPECT_NE(std::find(tags.begin(), tags.end(), 0.3f), tags.end());
}

// Avoids the fixture's helper, which clears the whole list first. The collector itself has to
// leave UI quads that are already there.
TEST_F(RenderCollectorTest, KeepsTheUiPartOfTheList) {
    list.ui.push_back({});
    collector.Collect(*scene, engine.render(), {200, 100}, list);
    EXPECT_EQ(list.ui.size(), 1u);
}

}  // namespace
}  // namespace dw
