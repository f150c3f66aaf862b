/*
 * Checks the one-dimensional arithmetic of scrolling with plain numbers, without a scene. Offset
 * gives the correction that brings content back to the view's edge; the drag and release steps
 * take that correction and turn it into a new position. Velocity is carried by the caller from
 * frame to frame: ReleasedStep updates it in place, while TrackVelocity returns the new value. The
 * release tests run on the default Settings, so changing those defaults can change the results
 * here.
 */
#include "engine/ui/ScrollAxis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::ui {
namespace {

// Sixty steps make a second, so the frame counts below are times: 120 frames are two seconds.
constexpr float kStep = 1.0f / 60.0f;

// Arguments are the content's two ends, the view's two ends, and whether short content belongs at
// the far end. The result is what to add to the content: with its end at 60 in a view ending at
// 200, the far edge needs +140.
TEST(ScrollAxisOffset, ZeroWhenContentCoversTheView) {
    EXPECT_EQ(ScrollAxis::Offset(-500, 500, -100, 100, false), 0);
    EXPECT_FLOAT_EQ(ScrollAxis::Offset(50, 1050, 0, 200, false), -50)
        << "left edge pulled right into the view";
    EXPECT_FLOAT_EQ(ScrollAxis::Offset(-900, 100, 0, 200, false), 100) << "right edge inside the view";
    // Content shorter than the view and off both ends: the preferred edge decides.
    EXPECT_FLOAT_EQ(ScrollAxis::Offset(10, 60, 0, 200, true), 140);
    EXPECT_FLOAT_EQ(ScrollAxis::Offset(10, 60, 0, 200, false), -10);
    // ... and brings it back from beyond that edge too, then leaves it there.
    EXPECT_FLOAT_EQ(ScrollAxis::Offset(-5, 45, 0, 200, false), 5);
    EXPECT_FLOAT_EQ(ScrollAxis::Offset(140, 190, 0, 200, true), 10);
    // A miss of 1e-5 must count as exactly zero, hence EXPECT_EQ rather than a tolerance.
    EXPECT_EQ(ScrollAxis::Offset(-1e-5f, 50, 0, 200, false), 0);
    EXPECT_EQ(ScrollAxis::Offset(150, 200 + 1e-5f, 0, 200, true), 0);
}

TEST(ScrollAxisRelease, AShortRowSpringsToItsEdgeAndComesToRest) {
    // A row 50 wide in a view 200 wide, let go 80 to the right of its place.
    ScrollAxis::Settings s;
    float position = 80;
    float velocity = 0;
    int moving = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const float next = ScrollAxis::ReleasedStep(
            s, position, ScrollAxis::Offset(position, position + 50, 0, 200, false), velocity, kStep);
        // Keeps the number of the last frame that still changed the position, so late creeping
        // raises it even after a pause.
        if (next != position) moving = frame + 1;
        position = next;
    }
    EXPECT_EQ(position, 0);
    EXPECT_EQ(velocity, 0);
    EXPECT_LT(moving, 120) << "settled within two seconds, not creeping or swinging on";
}

// The pulls run far beyond the view size of 400 to show that the stretch keeps growing yet never
// reaches it, and that pulling the other way mirrors it.
TEST(ScrollAxisRubber, GrowsSlowerThanThePullAndStaysBelowTheView) {
    float previous = 0;
    for (float pull : {50.0f, 200.0f, 1000.0f, 100000.0f}) {
        const float shown = ScrollAxis::RubberDelta(pull, 400);
        EXPECT_GT(shown, previous);
        EXPECT_LT(shown, pull);
        EXPECT_LT(shown, 400);
        EXPECT_FLOAT_EQ(ScrollAxis::RubberDelta(-pull, 400), -shown);
        previous = shown;
    }
}

TEST(ScrollAxisDrag, ElasticStretchesClampedStopsUnrestrictedFollows) {
    // The pointer asks for 100 past the edge: offset is the -100 correction.
    ScrollAxis::Settings s;
    s.movementType = MovementType::Elastic;
    const float elastic = ScrollAxis::DraggedPosition(s, 100, -100, 400);
    EXPECT_GT(elastic, 0);
    EXPECT_LT(elastic, 100);
    s.movementType = MovementType::Clamped;
    EXPECT_FLOAT_EQ(ScrollAxis::DraggedPosition(s, 100, -100, 400), 0);
    s.movementType = MovementType::Unrestricted;
    EXPECT_FLOAT_EQ(ScrollAxis::DraggedPosition(s, 100, -100, 400), 100);
}

TEST(ScrollAxisRelease, StretchedContentSpringsBackToTheEdgeWithoutOvershoot) {
    ScrollAxis::Settings s;
    float position = 80;  // 80 past an edge at 0
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        position = ScrollAxis::ReleasedStep(s, position, -position, velocity, kStep);
        // Tested every frame, because a swing past the edge and back would not show in the final
        // position.
        ASSERT_GE(position, 0) << "overshot at frame " << frame;
    }
    EXPECT_NEAR(position, 0, 0.05f);
    EXPECT_EQ(velocity, 0);
}

TEST(ScrollAxisRelease, InertiaCarriesAFlickOnAndDecays) {
    ScrollAxis::Settings s;
    float position = 0;
    float velocity = 1000;
    // Larger than any real step, so the first comparison passes; the first step is only about 1000
    // / 60, or 17 units.
    float lastStep = 1e9f;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = position;
        position = ScrollAxis::ReleasedStep(s, position, 0, velocity, kStep);
        const float step = position - before;
        EXPECT_GT(step, 0);
        EXPECT_LT(step, lastStep);
        lastStep = step;
    }
    // After half a second the speed is the deceleration rate to the power of one half.
    EXPECT_NEAR(velocity, 1000 * std::pow(0.135f, 0.5f), 1.0f);
    s.inertia = false;
    velocity = 1000;
    // The correction is 0, so nothing pulls the content: without inertia one step leaves it at 5
    // and drops the speed at once.
    EXPECT_FLOAT_EQ(ScrollAxis::ReleasedStep(s, 5, 0, velocity, kStep), 5);
    EXPECT_EQ(velocity, 0);
}

TEST(ScrollAxisRelease, InertiaComesToRest) {
    ScrollAxis::Settings s;
    float position = 0;
    float velocity = 300;
    // Decay alone would still leave a tiny speed after these ten seconds, so reaching exactly zero
    // needs a cut-off.
    for (int frame = 0; frame < 60 * 10 && velocity != 0; ++frame) {
        position = ScrollAxis::ReleasedStep(s, position, 0, velocity, kStep);
    }
    EXPECT_EQ(velocity, 0);
    EXPECT_GT(position, 0);
}

TEST(ScrollAxisVelocity, FollowsTheDragWithinAFewFrames) {
    float velocity = 0;
    float position = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const float next = position + 10;  // 600 units per second
        velocity = ScrollAxis::TrackVelocity(velocity, position, next, kStep);
        position = next;
    }
    // The estimate starts from rest, so half a second of steady dragging is allowed before it must
    // be close to 600.
    EXPECT_NEAR(velocity, 600, 5);
}

}  // namespace
}  // namespace engine::ui
