/*
 * Feeds hand-made SDL events to the mapper and reads the result back from Input, with no window or
 * event loop. The mapper translates key and button codes, scales positions to output pixels and
 * gives each finger a small id; Input holds the state of keys, mouse and touches for the frame.
 * Input's EndFrame stands for the frame boundary: it clears the pressed-this-frame state and drops
 * ended touches, so where a test calls it matters. Pointer scaling needs SetViewport first.
 */
#include "platform/sdl/SdlInputMapper.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace dw {
namespace {

SDL_Event KeyEvent(SDL_Keycode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event MouseButtonEvent(std::uint8_t button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotionEvent(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The position is a fraction of the window from 0 to 1, as SDL reports fingers, whereas the mouse
// helpers take whole window units.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlKeyMapTest, KeycodesMapToKeys) {
    // Several codes may share a key: keypad Enter acts as Return, and the Back button of Android
    // as Escape. Keys the game does not read, such as F13, caps lock or keypad digits, give
    // Unknown.
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_a, Key::A},
        {SDLK_m, Key::M},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Alpha0},
        {SDLK_9, Key::Alpha9},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_RALT, Key::RightAlt},
        {SDLK_F1, Key::F1},
        {SDLK_F11, Key::F11},
        {SDLK_F12, Key::F12},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_F13, Key::Unknown},
        {SDLK_CAPSLOCK, Key::Unknown},
        {SDLK_KP_5, Key::Unknown},
    };
    for (const auto& [code, key] : cases)
        EXPECT_EQ(MapSdlKey(code), key) << SDL_GetKeyName(code);
}

TEST(SdlKeyMapTest, EveryFunctionKeyMaps) {
    const SDL_Keycode f[] = {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,  SDLK_F5,  SDLK_F6,
                             SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};
    // Holds only while F1 to F12 follow one another in the Key enum: i = 4 pairs SDLK_F5 with the
    // value of F1 plus 4.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(MapSdlKey(f[i]), static_cast<Key>(static_cast<int>(Key::F1) + i));
}

TEST(SdlKeyMapTest, MouseButtons) {
    EXPECT_EQ(MapSdlMouseButton(SDL_BUTTON_LEFT), MouseButton::Left);
    EXPECT_EQ(MapSdlMouseButton(SDL_BUTTON_RIGHT), MouseButton::Right);
    EXPECT_EQ(MapSdlMouseButton(SDL_BUTTON_MIDDLE), MouseButton::Middle);
    // Count stands for no button, so a side button must not be used as an index into button state.
    EXPECT_EQ(MapSdlMouseButton(SDL_BUTTON_X1), MouseButton::Count);
}

class SdlInputMapperTest : public ::testing::Test {
protected:
    // Every event passes through here into the same Input, so state builds up over the calls of a
    // test as it would within a frame.
    void Feed(const SDL_Event& e) { mapper.Handle(e, input); }
    SdlInputMapper mapper;
    Input input;
};

TEST_F(SdlInputMapperTest, KeysDriveTheAxesAndRepeatsAreIgnored) {
    Feed(KeyEvent(SDLK_d, true));
    EXPECT_TRUE(input.GetKeyDown(Key::D));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    // Ends the frame of the press, which clears GetKeyDown while D stays held. Without this the
    // repeat below could not show that it raises no second press.
    input.EndFrame();
    Feed(KeyEvent(SDLK_d, true, true));
    EXPECT_FALSE(input.GetKeyDown(Key::D));
    Feed(KeyEvent(SDLK_d, false));
    EXPECT_TRUE(input.GetKeyUp(Key::D));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(SdlInputMapperTest, MouseIsScaledToOutputPixelsOnHighDpi) {
    // The window is 640×360 units and the output 1280×720 pixels, so mouse positions double: (100,
    // 50) becomes (200, 100).
    mapper.SetViewport({640, 360}, {1280, 720});
    Feed(MouseMotionEvent(100, 50));
    EXPECT_EQ(input.mousePosition(), (Vec2{200, 100}));
    // A button event carries its own position and moves the mouse there, so a click lands right
    // even with no motion before it.
    Feed(MouseButtonEvent(SDL_BUTTON_RIGHT, true, 10, 20));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
    EXPECT_EQ(input.mousePosition(), (Vec2{20, 40}));
    EXPECT_EQ(input.touchCount(), 0) << "the mouse is not a finger by default";
}

TEST_F(SdlInputMapperTest, Wheel) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    Feed(e);
    e.wheel.y = 1;
    // A flipped wheel reports the opposite sign, so this 1 counts as -1, and the frame's total is
    // 2 - 1 = 1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Feed(e);
    EXPECT_EQ(input.mouseWheel(), 1.0f);
}

TEST_F(SdlInputMapperTest, FingersGetSmallStableIdsInPixels) {
    mapper.SetViewport({400, 200}, {800, 400});
    // Fingers scale by the output size and not by the window: 0.25 × 800 = 200 and 0.5 × 400 =
    // 200. SDL's ids can be any number, so each finger gets the lowest free id, here 0 and then 1.
    Feed(FingerEvent(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    Feed(FingerEvent(SDL_FINGERDOWN, 42, 0.75f, 0.5f));
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[0].position, (Vec2{200, 200}));
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    input.EndFrame();

    // From 0.25 to 0.5 of 800 pixels is a move of 200.
    Feed(FingerEvent(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].deltaPosition, (Vec2{200, 0}));
    // The ended touch stays listed for the rest of the frame, so that game code can see the
    // release; EndFrame then removes it.
    Feed(FingerEvent(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    input.EndFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 1) << "the other finger keeps its id";

    // A new finger takes the lowest free id again.
    Feed(FingerEvent(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    // Id 0 became free when finger 9001 went up. The new touch is last in the list although its id
    // is the lowest, so a list position must not be taken for an id.
    EXPECT_EQ(input.touches().back().fingerId, 0);
    // Motion of a finger never seen down is ignored.
    Feed(FingerEvent(SDL_FINGERMOTION, 12345, 0.9f, 0.9f));
    EXPECT_EQ(input.touchCount(), 2);
}

TEST_F(SdlInputMapperTest, MouseDrivesTouchZeroWhenAsked) {
    mapper.SetTouchFromMouse(true);
    Feed(MouseMotionEvent(5, 5));
    EXPECT_EQ(input.touchCount(), 0) << "hovering is not touching";
    Feed(MouseButtonEvent(SDL_BUTTON_LEFT, true, 10, 10));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left)) << "the mouse still clicks";
    Feed(MouseMotionEvent(30, 10));
    EXPECT_EQ(input.touches()[0].position, (Vec2{30, 10}));
    Feed(MouseButtonEvent(SDL_BUTTON_LEFT, false, 30, 10));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    input.EndFrame();
    EXPECT_EQ(input.touchCount(), 0);
    // With no touch active, a right click must not start one even though the mouse drives touches.
    Feed(MouseButtonEvent(SDL_BUTTON_RIGHT, true, 30, 10));
    EXPECT_EQ(input.touchCount(), 0) << "only the left button touches";
}

TEST_F(SdlInputMapperTest, AFingersSyntheticMouseCopyIsNotASecondTouch) {
    mapper.SetTouchFromMouse(true);
    Feed(FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    SDL_Event copy = MouseButtonEvent(SDL_BUTTON_LEFT, true, 640, 360);
    // SDL marks the mouse events it makes from touches with this id. With the mouse also driving
    // touches, an unmarked copy would count the same finger twice.
    copy.button.which = SDL_TOUCH_MOUSEID;
    Feed(copy);
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left)) << "it still clicks, as on a phone";
}

TEST_F(SdlInputMapperTest, ReleaseAllFreesFingerSlots) {
    Feed(FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    input.ReleaseAll();
    // Both sides have to let go: Input cancels its touches and the mapper forgets which finger
    // holds which id. If the mapper kept finger 5, its later motion would still be accepted, and
    // finger 6 would get id 1 instead of 0.
    mapper.ReleaseAll();
    input.EndFrame();
    EXPECT_EQ(input.touchCount(), 0);
    Feed(FingerEvent(SDL_FINGERMOTION, 5, 0.6f, 0.6f));
    EXPECT_EQ(input.touchCount(), 0) << "a cancelled finger's motion is stale";
    Feed(FingerEvent(SDL_FINGERDOWN, 6, 0.5f, 0.5f));
    EXPECT_EQ(input.touches()[0].fingerId, 0);
}

TEST_F(SdlInputMapperTest, OtherEventsAreNotInput) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // False tells the caller that the event was not input, so it can deal with it otherwise.
    EXPECT_FALSE(mapper.Handle(e, input));
}

}  // namespace
}  // namespace dw
