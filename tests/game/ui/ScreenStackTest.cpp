/*
 * Checks the order in which open windows close. Each window is known to the stack by an address
 * and hands it a callback; Escape or CloseTop runs the topmost callback, which reports back
 * through Closed. The fixture's Open plays the part of such a window and records the names in
 * closing order.
 */
#include "game/ui/ScreenStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace dw {
namespace {

class ScreenStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register(0, "Screens", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        stack = engine.activeScene()->CreateGameObject("Screens")->AddComponent<ScreenStack>();
        engine.Frame(0.02f);
    }
    // The callback has to call Closed itself, as a window does when it shuts. It holds the owner
    // by reference, so the owner must outlive the entry; the fixture's members do.
    void Open(const int& owner, const char* name) {
        stack->Opened(&owner, [this, &owner, name] {
            closed.push_back(name);
            stack->Closed(&owner);
        });
    }
    // The key is released for a frame so that the next call counts as a new press and not as one
    // held down.
    void PressEscape() {
        engine.input().SetKey(Key::Escape, true);
        engine.Frame(0.02f);
        engine.input().SetKey(Key::Escape, false);
        engine.Frame(0.02f);
    }

    Engine engine;
    ScreenStack* stack = nullptr;
    std::vector<std::string> closed;
    // Only the addresses of these matter, as identities; their values are not read.
    int inventory = 0, skills = 0, craft = 0;
};

TEST_F(ScreenStackTest, EscapeClosesTheLastOpenedWindowOnly) {
    Open(inventory, "inventory");
    Open(skills, "skills");
    PressEscape();
    EXPECT_EQ(closed, std::vector<std::string>{"skills"});
    EXPECT_TRUE(stack->IsTop(&inventory));
    PressEscape();
    PressEscape();  // nothing left to close
    EXPECT_EQ(closed, (std::vector<std::string>{"skills", "inventory"}));
    EXPECT_TRUE(stack->empty());
}

TEST_F(ScreenStackTest, ReopeningBringsAWindowToTheTopAndAClosedOneLeavesFromAnywhere) {
    Open(inventory, "inventory");
    Open(skills, "skills");
    Open(craft, "craft");
    Open(inventory, "inventory");
    // Reopening moved the inventory from the bottom to the top, so taking skills out of the middle
    // leaves craft, then inventory. Closed does not run the callback, which is why "skills" is
    // missing from the list below.
    stack->Closed(&skills);
    EXPECT_FALSE(stack->IsOpen(&skills));
    EXPECT_TRUE(stack->CloseTop());
    EXPECT_EQ(closed, std::vector<std::string>{"inventory"});
    EXPECT_TRUE(stack->IsTop(&craft));
}

}  // namespace
}  // namespace dw
