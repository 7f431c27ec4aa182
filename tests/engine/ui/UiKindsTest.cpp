/*
 * Checks that raycasts, clicks and component look-ups give the right answer after components are
 * added, disabled or destroyed on an object that already exists. The table tests build a fresh
 * widget for each case, apply the case's change, send one query at the widget's centre and then
 * destroy the widget. Cases that need a component really gone use DestroyNow, which runs a frame;
 * cases that only request destruction query before another frame has run. LeftHalfTarget and
 * ClickCounter serve as component classes defined outside the engine.
 */
#include "engine/ui/UiKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "UiTestFixture.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

// Hit testing and event delivery trust each object's kind bits instead of
// looking at every component: these are the changes after which the bits
// could lie.

namespace dw::test {
namespace {

// Drawn as nothing and hit only in the left half of its rect; the handler
// interface comes first, so the Graphic part does not start the object.
struct LeftHalfTarget : IPointerClickHandler, Graphic {
    int clicks = 0;
    void Populate(UiDrawContext&) const override {}
    bool HitTest(Vec2 local, const Rect& rect) const override {
        // The bounds test keeps points outside the rect from passing on x alone. The widget that
        // uses this spans 100 to 200, so 120 falls in the accepted half and 180 does not.
        return rect.Contains(local) && local.x < rect.x + rect.w * 0.5f;
    }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Component comes first here, the opposite base order to LeftHalfTarget. It draws nothing, so
// adding or removing it must not change what a raycast hits.
struct ClickCounter : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class UiKindsTest : public UiTest {
protected:
    /// Destroys `c` and runs the frame that frees it.
    void DestroyNow(Component* c) {
        // The shared token outlives the component, so `alive` can still be read after the frame
        // has freed `c`; reading `c` itself there would be a use after free.
        std::shared_ptr<LifeToken> life = c->Life();
        scene->Destroy(c);
        engine.Frame(0.0f);
        ASSERT_FALSE(life->alive);
    }
};

TEST_F(UiKindsTest, HitTestingFollowsGraphicsChangedAfterTheObjectWasBuilt) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> change;
        bool hit;
    };
    const Case cases[] = {
        {"nothing drawn", [](GameObject&) {}, false},
        {"a graphic added later", [](GameObject& go) { go.AddComponent<Image>(); }, true},
        {"the graphic disabled",
         [](GameObject& go) { go.AddComponent<Image>()->SetEnabled(false); }, false},
        {"the graphic disabled and enabled again",
         [](GameObject& go) {
             Image* image = go.AddComponent<Image>();
             image->SetEnabled(false);
             image->SetEnabled(true);
         },
         true},
        {"raycastTarget off",
         [](GameObject& go) { go.AddComponent<Image>()->raycastTarget = false; }, false},
        {"raycastTarget off and on again",
         [](GameObject& go) {
             Image* image = go.AddComponent<Image>();
             image->raycastTarget = false;
             image->raycastTarget = true;
         },
         true},
        {"the graphic's destruction requested",
         [this](GameObject& go) { scene->Destroy(go.AddComponent<Image>()); }, false},
        {"the graphic destroyed", [this](GameObject& go) { DestroyNow(go.AddComponent<Image>()); },
         false},
        {"one of two graphics destroyed",
         [this](GameObject& go) {
             Image* first = go.AddComponent<Image>();
             go.AddComponent<Image>();
             // The second image still needs the graphic bit, so removing the first must not simply
             // clear it.
             DestroyNow(first);
         },
         true},
        {"a graphic added after the last one was destroyed",
         [this](GameObject& go) {
             DestroyNow(go.AddComponent<Image>());
             go.AddComponent<Image>();
         },
         true},
        {"the other component destroyed",
         [this](GameObject& go) {
             go.AddComponent<Image>();
             DestroyNow(go.AddComponent<ClickCounter>());
         },
         true},
    };
    // Alone, and with a label over it (a leaf is judged before its layout is made).
    for (bool labelled : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (labelled ? ", labelled" : ""));
            RectTransform* widget = CreateWidget(*root, c.what);
            // At canvas scale 1 this covers 100 to 200 on both axes, so (150, 150) is the centre.
            widget->SetFixedSize({0, 0}, {100, 100}, {100, 100});
            // The label exists before the change runs, and the expected answer is still the widget
            // or nothing, never the label.
            if (labelled) CreateText(widget->gameObject(), "Label", "Label");
            c.change(widget->gameObject());
            EXPECT_EQ(events().Raycast(*scene, {150, 150}),
                      c.hit ? &widget->gameObject() : nullptr);
            // All cases use the same place, so a widget left behind could answer the next case's
            // raycast. The frame carries the destruction out.
            scene->Destroy(&widget->gameObject());
            engine.Frame(0.0f);
        }
}

TEST_F(UiKindsTest, AGraphicSubclassFromOutsideTheEngineKeepsItsOwnHitShape) {
    RectTransform* widget = CreateWidget(*root, "Half");
    widget->SetFixedSize({0, 0}, {100, 100}, {100, 100});
    auto* target = widget->gameObject().AddComponent<LeftHalfTarget>();

    EXPECT_EQ(events().Raycast(*scene, {120, 150}), &widget->gameObject());
    EXPECT_EQ(events().Raycast(*scene, {180, 150}), nullptr);
    Click({120, 150});
    EXPECT_EQ(target->clicks, 1);
    // The two base parts sit at different addresses within one object. Each comparison converts
    // `target` to the base type, so a look-up that returned the unadjusted object address would
    // fail for one of them.
    EXPECT_EQ(widget->gameObject().GetComponent<Graphic>(), target);
    EXPECT_EQ(widget->gameObject().GetComponent<IPointerClickHandler>(), target);
}

TEST_F(UiKindsTest, ClicksFollowHandlersChangedAfterTheObjectWasBuilt) {
    // The click lands on the button's label: it goes to the nearest handler above.
    struct Case {
        const char* what;
        std::function<void(GameObject& label)> change;
        bool labelTakesIt;
    };
    const Case cases[] = {
        {"no handler on the label", [](GameObject&) {}, false},
        {"a handler added to the label later",
         [](GameObject& label) { label.AddComponent<ClickCounter>(); }, true},
        {"the label's handler disabled",
         [](GameObject& label) { label.AddComponent<ClickCounter>()->SetEnabled(false); }, false},
        {"the label's handler's destruction requested",
         [this](GameObject& label) { scene->Destroy(label.AddComponent<ClickCounter>()); }, false},
        {"the label's handler destroyed",
         [this](GameObject& label) { DestroyNow(label.AddComponent<ClickCounter>()); }, false},
        {"one of the label's two handlers destroyed",
         [this](GameObject& label) {
             ClickCounter* first = label.AddComponent<ClickCounter>();
             label.AddComponent<ClickCounter>();
             DestroyNow(first);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image* button = Box(*root, "Button", {100, 100, 100, 100});
        auto* buttonClicks = button->gameObject().AddComponent<ClickCounter>();
        Image* label = Box(button->gameObject(), "Label", {10, 10, 80, 80});
        c.change(label->gameObject());

        Click({150, 150});
        int labelClicks = 0;
        // Summing over the counters still on the label covers every case: none left gives 0, a
        // disabled one adds 0, and with one of two destroyed the survivor supplies the 1.
        for (ClickCounter* counter : label->gameObject().GetComponents<ClickCounter>())
            labelClicks += counter->clicks;
        EXPECT_EQ(labelClicks, c.labelTakesIt ? 1 : 0);
        // The button must get exactly the click the label did not take, so a click that is lost or
        // delivered twice also fails.
        EXPECT_EQ(buttonClicks->clicks, c.labelTakesIt ? 0 : 1);
        scene->Destroy(&button->gameObject());
        engine.Frame(0.0f);
    }
}

TEST_F(UiKindsTest, ComponentLookUpsTellApartClassesThatShareABit) {
    // Image and Text are both Graphics: the shared bit narrows the search, the class decides.
    GameObject& go = CreateWidget(*root, "Both")->gameObject();
    Text* text = go.AddComponent<Text>();
    Image* image = go.AddComponent<Image>();
    EXPECT_EQ(go.GetComponent<Image>(), image);
    EXPECT_EQ(go.GetComponent<Text>(), text);
    // Results come in the order the components were added, and First gives the earliest of them.
    EXPECT_EQ(go.GetComponents<Graphic>(), (std::vector<Graphic*>{text, image}));
    EXPECT_EQ(ui_kinds::First<Graphic>(go), text);

    // Once the text is gone the shared bit has to stay for the image, while a search for Text must
    // find nothing.
    DestroyNow(text);
    EXPECT_EQ(go.GetComponent<Text>(), nullptr);
    EXPECT_EQ(ui_kinds::First<Graphic>(go), image);
    EXPECT_NE(go.GetComponent<RectTransform>(), nullptr);
}

}  // namespace
}  // namespace dw::test
