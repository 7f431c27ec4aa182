/*
 * Checks which object a pointer hits and which events follow from it, in exact order. Recorder
 * components write "object:event" strings into one log owned by the fixture, so the order across
 * several objects can be compared as a whole. Most tests feed pointer states straight to the event
 * system; the last ones go through Input and engine frames instead. The log keeps growing within a
 * test, so it is cleared between phases that are compared separately.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectMask.h"

namespace dw::test {
namespace {

using Events = std::vector<std::string>;

// Records pointer events (not drags, so its object stays clickable).
struct PointerRecorder : Component,
                         IPointerEnterHandler,
                         IPointerExitHandler,
                         IPointerDownHandler,
                         IPointerUpHandler,
                         IPointerClickHandler,
                         IScrollHandler {
    Events* out = nullptr;
    // Writes through out without a check, so out must be set before the first event arrives;
    // Record does that.
    void Add(const char* what) { out->push_back(gameObject().name + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnScroll(PointerEventData&) override { Add("scroll"); }
};

// An inventory-slot-like object: clickable, draggable and a drop target.
struct SlotRecorder : Component,
                      IPointerClickHandler,
                      IBeginDragHandler,
                      IDragHandler,
                      IEndDragHandler,
                      IDropHandler {
    Events* out = nullptr;
    GameObject* droppedFrom = nullptr;
    // The object actually hit, which can be a child of the one that handles the drop.
    GameObject* underPointerAtDrop = nullptr;
    void Add(const char* what) { out->push_back(gameObject().name + ":" + what); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override {
        // Drags that follow each other are logged once, so the expected log does not depend on how
        // many moves a drag is split into. The test for empty keeps back() from being called on an
        // empty log.
        if (out->empty() || out->back() != gameObject().name + ":drag") Add("drag");
    }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnDrop(PointerEventData& data) override {
        Add("drop");
        droppedFrom = data.drag();
        underPointerAtDrop = data.currentRaycast();
    }
};

class EventSystemTest : public UiTest {
protected:
    // Adds a recorder to the image's object and ties it to the shared log. The scene object owns
    // the component; the returned pointer is for reading its extra fields.
    template <typename R>
    R* Record(Image* image) {
        R* r = image->gameObject().AddComponent<R>();
        r->out = &log;
        return r;
    }
    Events log;
};

TEST_F(EventSystemTest, TopMostTargetIsHit) {
    Image* back = Box(*root, "Back", {100, 100, 200, 200});
    Image* front = Box(*root, "Front", {150, 150, 200, 200});  // later sibling: on top
    // Box positions are relative to the parent, so the child covers 100 to 150 on both axes. That
    // includes (120, 120), but not (110, 250), which falls to the parent.
    Image* child = Box(back->gameObject(), "Child", {0, 0, 50, 50});
    EXPECT_EQ(events().Raycast(*scene, {160, 160}), &front->gameObject());
    EXPECT_EQ(events().Raycast(*scene, {120, 120}), &child->gameObject())
        << "children lie over their parent";
    EXPECT_EQ(events().Raycast(*scene, {110, 250}), &back->gameObject());
    EXPECT_EQ(events().Raycast(*scene, {50, 50}), nullptr);

    // A canvas with a higher sort order lies over this one, whatever the creation order.
    Canvas* overlay = CreateCanvas(*scene, "Overlay");
    overlay->sortOrder = 5;
    Image* popup = Box(overlay->gameObject(), "Popup", {140, 140, 30, 30});
    // The popup covers 140 to 170 on both axes, so at (160, 160) three boxes overlap and the
    // canvas order decides.
    EXPECT_EQ(events().Raycast(*scene, {160, 160}), &popup->gameObject());
    // The change counts from the next raycast, without a frame between. The overlay now loses
    // although it was created last.
    overlay->sortOrder = -1;
    EXPECT_EQ(events().Raycast(*scene, {160, 160}), &front->gameObject());
}

TEST_F(EventSystemTest, NonTargetsGroupsAndMasksLetThePointerThrough) {
    Image* back = Box(*root, "Back", {100, 100, 200, 200});
    Image* front = Box(*root, "Front", {100, 100, 200, 200});
    front->raycastTarget = false;
    EXPECT_EQ(events().Raycast(*scene, {150, 150}), &back->gameObject()) << "raycastTarget off";

    // Turned back on so that the group alone can be what lets the pointer through below.
    front->raycastTarget = true;
    CanvasGroup* group = front->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(events().Raycast(*scene, {150, 150}), &back->gameObject()) << "group not blocking";

    // A mask clips the hits of everything inside it.
    Image* window = Box(*root, "Window", {400, 100, 100, 100});
    window->gameObject().AddComponent<RectMask>();
    Image* row = Box(window->gameObject(), "Row", {0, 80, 100, 60});  // half outside
    // The row covers y 180 to 240 but the window ends at y 200: 190 is inside both, while 220 is
    // in the clipped part.
    EXPECT_EQ(events().Raycast(*scene, {450, 190}), &row->gameObject());
    EXPECT_EQ(events().Raycast(*scene, {450, 220}), nullptr) << "the row's clipped part is not hit";
}

TEST_F(EventSystemTest, ClickIsPressAndReleaseOnTheSameObjectWithoutADrag) {
    Image* a = Box(*root, "A", {100, 100, 100, 100});
    Image* b = Box(*root, "B", {300, 100, 100, 100});
    Record<PointerRecorder>(a);
    Record<PointerRecorder>(b);

    Click({150, 150});
    EXPECT_EQ(log, (Events{"A:enter", "A:down", "A:up", "A:click"}));

    // Press on A, release on B: A gets its up, nobody gets a click.
    log.clear();
    Pointer({150, 150}, true);
    Pointer({350, 150}, true);
    Pointer({350, 150}, false);
    // There is no second "A:enter" because the pointer was still over A from the click before. The
    // release goes to the object that was pressed, so B sees the pointer enter but gets no up.
    EXPECT_EQ(log, (Events{"A:down", "A:exit", "B:enter", "A:up"}));
}

TEST_F(EventSystemTest, MovingPastTheThresholdTurnsAClickIntoADrag) {
    Image* slot = Box(*root, "Slot", {100, 100, 100, 100});
    Record<SlotRecorder>(slot);

    Drag({150, 150}, {155, 150}, 1);  // 5 px: under the 10 px threshold
    EXPECT_EQ(log, (Events{"Slot:click"}));

    log.clear();
    Drag({150, 150}, {170, 150}, 2);  // past the threshold, released on the same slot
    // The move of 20 px passes the threshold, and a slot can be its own drop target. The drop is
    // delivered before the end of the drag.
    EXPECT_EQ(log, (Events{"Slot:begin", "Slot:drag", "Slot:drop", "Slot:end"}))
        << "no click after a drag";
}

TEST_F(EventSystemTest, DragAndDropGoesToTheTargetUnderThePointerThenEndsOnTheSource) {
    Image* source = Box(*root, "Source", {100, 100, 80, 80});
    Image* target = Box(*root, "Target", {400, 100, 80, 80});
    // Covers x 410 to 470 and y 110 to 170, so the release at (440, 140) hits the icon. It handles
    // no drops, so the event goes up to its parent.
    Image* icon =
        Box(target->gameObject(), "Icon", {10, 10, 60, 60});  // the target's child takes the hit
    Record<SlotRecorder>(source);
    SlotRecorder* drop = Record<SlotRecorder>(target);

    // The dragged picture follows the pointer and must not catch the drop.
    Image* dragImage = Box(*root, "DragImage", {0, 0, 40, 40});
    dragImage->raycastTarget = false;

    Drag({140, 140}, {440, 140}, 6);
    // The target hears of the drop before the source hears that the drag ended, so the source can
    // already see the result when it cleans up.
    EXPECT_EQ(log, (Events{"Source:begin", "Source:drag", "Target:drop", "Source:end"}));
    EXPECT_EQ(drop->droppedFrom, &source->gameObject());
    EXPECT_EQ(drop->underPointerAtDrop, &icon->gameObject());
}

TEST_F(EventSystemTest, DroppingOnNothingStillEndsTheDrag) {
    Image* source = Box(*root, "Source", {100, 100, 80, 80});
    Image* other = Box(*root, "Other", {400, 100, 80, 80});
    Record<SlotRecorder>(source);
    Record<SlotRecorder>(other);
    Drag({140, 140}, {700, 500});
    EXPECT_EQ(log, (Events{"Source:begin", "Source:drag", "Source:end"}));
    // The pointer no longer refers to the source once the drag is over. Unlike a lifted finger,
    // the mouse pointer itself is still there.
    EXPECT_EQ(events().pointer(kMousePointerId)->drag(), nullptr);
}

TEST_F(EventSystemTest, EnterAndExitChangeOnlyTheBranchesThatChange) {
    Image* panel = Box(*root, "Panel", {100, 100, 300, 100});
    Image* left = Box(panel->gameObject(), "Left", {0, 0, 100, 100});
    Image* right = Box(panel->gameObject(), "Right", {200, 0, 100, 100});
    for (Image* i : {panel, left, right})
        Record<PointerRecorder>(i);

    Pointer({150, 150}, false);
    Pointer({350, 150}, false);
    Pointer({50, 50}, false);
    // Both enter and exit go from the inner object outwards. Moving from Left to Right stays
    // within Panel, so Panel gets neither event until the pointer leaves it altogether.
    EXPECT_EQ(log, (Events{"Left:enter", "Panel:enter", "Left:exit", "Right:enter", "Right:exit",
                           "Panel:exit"}));
}

TEST_F(EventSystemTest, AnInactivePanelGetsNoEvents) {
    Image* panel = Box(*root, "Panel", {100, 100, 300, 300});
    Image* button = Box(panel->gameObject(), "Button", {50, 50, 100, 100});
    Record<PointerRecorder>(button);
    Image* behind = Box(*root, "Behind", {0, 0, 1280, 720});
    behind->gameObject().SetAsLastSibling();
    panel->gameObject().SetAsLastSibling();  // the panel covers the full-screen image

    // While the panel is off, the hit goes to the image behind it, which has no recorder, so the
    // log stays empty.
    panel->gameObject().SetActive(false);
    Click({200, 200});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(events().Raycast(*scene, {200, 200}), &behind->gameObject());

    panel->gameObject().SetActive(true);
    Click({200, 200});
    EXPECT_EQ(log, (Events{"Button:enter", "Button:down", "Button:up", "Button:click"}));
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointer) {
    Image* a = Box(*root, "A", {100, 100, 100, 100});
    Image* b = Box(*root, "B", {300, 100, 100, 100});
    Record<PointerRecorder>(a);
    Record<PointerRecorder>(b);

    // Both fingers go down in one call and are handled one after the other, each with its own
    // hover and press.
    events().ProcessPointers(*scene,
                             {{0, {150, 150}, true, true, {}}, {1, {350, 150}, true, true, {}}});
    // A finger missing from the list counts as lifted where it was last seen, so B gets its up and
    // click just as A does. The exits follow because a lifted finger hovers over nothing.
    events().ProcessPointers(*scene, {{0, {150, 150}, false, false, {}}});  // finger 1 vanished
    EXPECT_EQ(log, (Events{"A:enter", "A:down", "B:enter", "B:down", "A:up", "A:click", "A:exit",
                           "B:up", "B:click", "B:exit"}));
    EXPECT_EQ(events().pointer(0), nullptr) << "a lifted finger is forgotten";
}

TEST_F(EventSystemTest, PointerOverUiCoversHoverAndPressesThatBeganOnUi) {
    Box(*root, "Button", {100, 100, 100, 100});
    Pointer({150, 150}, false);
    EXPECT_TRUE(events().IsPointerOverUI());
    Pointer({600, 600}, false);
    EXPECT_FALSE(events().IsPointerOverUI());

    Pointer({150, 150}, true);
    Pointer({600, 600}, true);
    // Nothing lies under the pointer here. The press that began on the box keeps it counted as
    // over the UI until the release, so a drag off the UI is not taken for one that began outside
    // it.
    EXPECT_TRUE(events().IsPointerOverUI()) << "held after pressing on the UI";
    Pointer({600, 600}, false);
    EXPECT_FALSE(events().IsPointerOverUI());
}

TEST_F(EventSystemTest, TheLoopReadsMouseAndWheelFromInput) {
    Image* button = Box(*root, "Button", {100, 100, 100, 100});
    Image* list = Box(*root, "List", {300, 100, 100, 100});
    Box(list->gameObject(), "Row", {0, 0, 100, 20});
    Record<PointerRecorder>(button);
    Record<PointerRecorder>(list);

    // A press and release between two frames still makes a click.
    Input& input = engine.input();
    input.SetPointerPosition({150, 150});
    // Both changes arrive before the frame runs, so looking only at whether the button is down at
    // frame time would miss the click.
    input.SetMouseButton(MouseButton::Left, true);
    input.SetMouseButton(MouseButton::Left, false);
    engine.Frame(0.016f);
    EXPECT_EQ(log, (Events{"Button:enter", "Button:down", "Button:up", "Button:click"}));

    // The wheel bubbles from the row to the list.
    log.clear();
    // The point (350, 110) is in the row, which covers y 100 to 120 and has no scroll handler.
    // Moving there also leaves the button, hence the exit first.
    input.SetPointerPosition({350, 110});
    input.AddWheel(1);
    engine.Frame(0.016f);
    EXPECT_EQ(log, (Events{"Button:exit", "List:enter", "List:scroll"}));
}

// Opens a panel over itself when clicked, as a menu button opening a screen does.
struct PanelOpener : Component, IPointerClickHandler {
    Events* out = nullptr;
    GameObject* panel = nullptr;
    void OnPointerClick(PointerEventData&) override {
        out->push_back("open");
        panel->SetActive(true);
    }
};

TEST_F(EventSystemTest, ATapThatAlsoComesAsAMouseClickPressesOnce) {
    Image* button = Box(*root, "Button", {100, 100, 100, 100});
    // Covers the button completely and comes after it, so once active it takes hits at the tap
    // position.
    Image* panel = Box(*root, "Panel", {0, 0, 400, 400});
    panel->gameObject().SetActive(false);
    auto* opener = button->gameObject().AddComponent<PanelOpener>();
    opener->out = &log;
    opener->panel = &panel->gameObject();
    Record<PointerRecorder>(panel);

    // One quick tap in a frame: the finger and the mouse copy of it.
    Input& input = engine.input();
    input.SetPointerPosition({150, 150});
    // The mouse and touch events are interleaved, so neither press is over before the other has
    // begun.
    input.SetMouseButton(MouseButton::Left, true);
    input.TouchDown(0, {150, 150});
    input.SetMouseButton(MouseButton::Left, false);
    input.TouchUp(0, {150, 150});
    engine.Frame(0.016f);
    // The second frame would catch a mouse press that arrives late, when the panel is already
    // open.
    engine.Frame(0.016f);
    // The mouse may hover the new panel; it does not press it.
    EXPECT_EQ(log, (Events{"open", "Panel:enter"})) << "the panel the tap opened is not tapped too";

    // With no finger down the mouse clicks as before.
    log.clear();
    input.SetMouseButton(MouseButton::Left, true);
    input.SetMouseButton(MouseButton::Left, false);
    engine.Frame(0.016f);
    // There is no new enter, because the mouse has been over the panel since the earlier frames.
    EXPECT_EQ(log, (Events{"Panel:down", "Panel:up", "Panel:click"}));
}

}  // namespace
}  // namespace dw::test
