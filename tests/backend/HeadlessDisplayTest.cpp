/*
 * Checks that events injected into the headless display wait until PollEvents and then show up in
 * Input, in the returned frame events or in neither any longer. Each test injects, polls once to
 * start a frame and looks at the result; several poll again to see that one-frame state has gone.
 * Input and Screen are static state shared by the whole process, so the fixture resets Input
 * around each test.
 */
#include "engine/backend/HeadlessDisplay.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

class HeadlessDisplayTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    // One test resizes the display, and that changes the static Screen, so a fixed resolution is
    // put back for whatever runs next.
    void TearDown() override {
        Input::Reset();
        Screen::SetResolution(540, 960);
    }
    HeadlessDisplay display{200, 400};
};

TEST_F(HeadlessDisplayTest, InjectedPressReachesInputAtTheNextPoll) {
    display.MouseButton({50, 300}, true);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "nothing happens before the frame starts";
    display.PollEvents();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 300, 0)) << "bottom-left pixels survive the round trip";
    display.MouseMove({60, 280});
    // The move and the release are both queued before one poll, so a single frame must apply both.
    display.MouseButton({60, 280}, false);
    display.PollEvents();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(60, 280, 0));
    display.PollEvents();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(HeadlessDisplayTest, InjectedFingersKeysAndWheel) {
    display.Finger(11, TouchPhase::Began, {20, 40});
    display.Finger(12, TouchPhase::Began, {180, 360});
    display.Key(KeyCode::Escape, true);
    display.MouseWheel({0, -2});
    display.PollEvents();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 20, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 40, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(1).position.y, 360, 1e-3f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2));
}

TEST_F(HeadlessDisplayTest, ADroppedFileIsSeenForOneFrame) {
    display.DropFile("/tmp/a picture.png");
    display.DropFile("/tmp/second.jpg");
    EXPECT_TRUE(Input::droppedFiles().empty()) << "nothing happens before the frame starts";
    display.PollEvents();
    ASSERT_EQ(Input::droppedFiles().size(), 2u);
    EXPECT_EQ(Input::droppedFiles()[0], "/tmp/a picture.png");
    EXPECT_EQ(Input::droppedFiles()[1], "/tmp/second.jpg");
    display.PollEvents();
    EXPECT_TRUE(Input::droppedFiles().empty());
    display.DropFile("/tmp/never-polled.png");  // freed with the display, not leaked
}

TEST_F(HeadlessDisplayTest, WindowCoordinatesCountFromTheTopLeft) {
    // The display is 400 pixels high, so 30 from the top is 400 - 30 = 370 from the bottom; x
    // stays as it is.
    EXPECT_EQ(display.WindowToScreen({10, 30}), Vector2(10, 370));
    EXPECT_EQ(display.ScreenToWindow({10, 370}), Vector2(10, 30));
}

TEST_F(HeadlessDisplayTest, QuitPauseAndResizeAreTheLoopsToHandle) {
    display.Quit();
    display.Pause(true);
    const FrameEvents events = display.PollEvents();
    EXPECT_TRUE(events.quit);
    EXPECT_TRUE(events.paused);
    EXPECT_FALSE(display.PollEvents().quit) << "reported once";

    // No poll follows: Screen and the pixels read back must take the new size at once.
    display.Resize(300, 100);
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 100);
    EXPECT_EQ(display.ReadPixels().width, 300);
}

}  // namespace
}  // namespace engine
