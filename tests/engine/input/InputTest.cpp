/*
 * Feeds mouse, finger, key and wheel events into the static Input state and checks what game code
 * would read from it. BeginFrame starts each simulated frame: it ends one-frame states such as
 * presses, releases and scroll, and events sent after it belong to the new frame. Mouse and touch
 * mirror each other, as a left press can show up as a touch and the first finger acts as the left
 * button. The order of BeginFrame and the On... calls is therefore what each test is about.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Input is shared by the whole process, so it is reset on both sides of a test. Simulation is
// switched on explicitly because one test turns it off.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetSimulateMouseWithTouches(true);
    }
    void TearDown() override { Input::Reset(); }
};

struct ButtonFrame {
    bool down, held, up;
};

// Checks all three states together, so a press that also reads as a release, or a release still
// held, is caught.
void ExpectLeft(ButtonFrame want, const char* when) {
    EXPECT_EQ(Input::GetMouseButtonDown(0), want.down) << when;
    EXPECT_EQ(Input::GetMouseButton(0), want.held) << when;
    EXPECT_EQ(Input::GetMouseButtonUp(0), want.up) << when;
}

TEST_F(InputTest, MousePressIsThePrimaryPointerWithOneTouch) {
    Input::BeginFrame();
    Input::OnMouseMove({100, 200});
    Input::OnMouseButton(0, true);
    ExpectLeft({true, true, false}, "press frame");
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));

    // No event arrives in this frame, yet the touch stays listed and goes from Began to Stationary
    // by itself.
    Input::BeginFrame();
    ExpectLeft({false, true, false}, "held, not moved");
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::BeginFrame();
    Input::OnMouseMove({110, 190});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous position: (110, 190) minus (100, 200).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));

    Input::BeginFrame();
    Input::OnMouseButton(0, false);
    ExpectLeft({false, false, true}, "release frame");
    // A lifted touch stays listed for its Ended frame, so readers can see it finish; the next
    // BeginFrame removes it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::BeginFrame();
    ExpectLeft({false, false, false}, "after release");
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesIsNotLost) {
    Input::BeginFrame();
    Input::OnMouseButton(0, true);
    // Both events fall in one frame. The release is held back until the next BeginFrame, otherwise
    // a quick click would be down and up at once and could be missed by code that looks at held
    // buttons.
    Input::OnMouseButton(0, false);
    ExpectLeft({true, true, false}, "first frame shows the press");
    Input::BeginFrame();
    ExpectLeft({false, false, true}, "next frame shows the release");
    Input::BeginFrame();
    ExpectLeft({false, false, false}, "then nothing");
}

TEST_F(InputTest, RightButtonIsNoTouch) {
    Input::BeginFrame();
    // Only button 0 is mirrored as a touch.
    Input::OnMouseButton(1, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(7)) << "an unknown button reads as up";
}

TEST_F(InputTest, TwoFingersAreTwoTouchesWithStableIdsAndPhases) {
    Input::BeginFrame();
    // The ids passed in can be arbitrary numbers; readers get small ones instead, here 0 for 9001
    // and 1 for 4242.
    Input::OnFinger(9001, TouchPhase::Began, {10, 10});
    Input::BeginFrame();
    Input::OnFinger(4242, TouchPhase::Began, {300, 300});
    // The move arrives after the second finger's start, yet the older finger keeps index 0:
    // touches are listed in the order they began, not by latest event.
    Input::OnFinger(9001, TouchPhase::Moved, {20, 15});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 5));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // The first finger drives the primary pointer; the second never does.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 15, 0));

    Input::BeginFrame();
    // Only the first finger reports anything, so the second becomes Stationary. Lifting the first
    // also releases the simulated left button, even though another finger is still down.
    Input::OnFinger(9001, TouchPhase::Ended, {20, 15});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::BeginFrame();
    // The remaining touch moves to index 0 but keeps finger id 1, so an index must not be used to
    // follow a finger across frames.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "a finger keeps its id when an earlier one lifts";

    // A new finger takes the lowest free id.
    Input::OnFinger(77, TouchPhase::Began, {50, 50});
    ASSERT_EQ(Input::touchCount(), 2);
    // Id 0 is free again, but the new touch is listed after the older one. Finger 4242 is still
    // down, so the gesture goes on and the reused id does not make this finger the pointer.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "only the first finger of a gesture drives the pointer";
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    Input::BeginFrame();
    Input::OnFinger(5, TouchPhase::Began, {40, 40});
    // The end is put off to the next frame, as with a quick mouse click, and its position (42, 40)
    // is what that frame reports.
    Input::OnFinger(5, TouchPhase::Ended, {42, 40});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(42, 40));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersHideTheMouseTouch) {
    Input::BeginFrame();
    Input::OnFinger(1, TouchPhase::Began, {5, 5});
    EXPECT_EQ(Input::touchCount(), 1) << "the finger's own pointer press adds no second touch";
}

TEST_F(InputTest, WithoutSimulationTheMouseMakesNoTouch) {
    // The button itself still works; only the touch made from it disappears.
    Input::SetSimulateMouseWithTouches(false);
    Input::BeginFrame();
    Input::OnMouseButton(0, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EventsForUnknownFingersAreIgnored) {
    // A move or end without a Began creates no touch and must not raise a pointer release either.
    Input::BeginFrame();
    Input::OnFinger(3, TouchPhase::Moved, {1, 1});
    Input::OnFinger(3, TouchPhase::Ended, {1, 1});
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, GetTouchOutOfRangeThrows) {
    Input::BeginFrame();
    // With no touches even index 0 is out of range, so callers have to check touchCount first.
    for (int index : {-1, 0, 1}) EXPECT_THROW(Input::GetTouch(index), std::out_of_range) << index;
}

TEST_F(InputTest, KeysAreDownAndUpForOneFrame) {
    Input::BeginFrame();
    Input::OnKey(KeyCode::Escape, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::OnKey(KeyCode::Escape, true);  // a repeat while held is no second press
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
    Input::OnKey(KeyCode::Escape, false);
    // The release shows in the same frame because the press belonged to an earlier one.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, AUsedKeyPressIsGoneForTheRestOfTheFrameOnly) {
    Input::BeginFrame();
    Input::OnKey(KeyCode::Escape, true);
    Input::OnKey(KeyCode::A, true);
    // Takes away the press but not the held state, so one handler can claim a key without making
    // it look released.
    Input::UseKeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "still held";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A)) << "other keys keep their press";
    // The key has to go up first, or the next OnKey would count as a repeat of the held key and
    // give no new press.
    Input::OnKey(KeyCode::Escape, false);
    Input::BeginFrame();
    Input::OnKey(KeyCode::Escape, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the next press counts again";
}

TEST_F(InputTest, WheelAddsUpWithinAFrameAndClearsAfter) {
    Input::BeginFrame();
    Input::OnMouseWheel({0, 1});
    Input::OnMouseWheel({0, 2});
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, ResetReleasesEverything) {
    Input::BeginFrame();
    Input::OnMouseButton(0, true);
    Input::OnKey(KeyCode::A, true);
    Input::OnFinger(8, TouchPhase::Began, {1, 1});
    // Held buttons, keys and fingers are dropped at once, without release events or another
    // BeginFrame.
    Input::Reset();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
