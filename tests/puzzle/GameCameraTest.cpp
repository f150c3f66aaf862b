/*
 * Drives the board camera through real input events and frames: fingers pan and pinch it, the
 * wheel zooms it, and Reset and a window resize set it again. Each test feeds screen positions in
 * pixels to the fixture and then reads back the camera's position and orthographic size. The size
 * runs from 1 to 9, and a smaller one means a closer view. The expected starting size comes from
 * CameraLimits, so the tests follow the same rules as the camera.
 */
#include "BoardFixture.h"
#include "puzzle/CameraLimits.h"

namespace puzzletest {
namespace {

class GameCameraTest : public BoardFixture {
protected:
    Vector3 CameraAt() const { return scene.gameCamera->transform()->position(); }
    float Size() const { return scene.camera->orthographicSize(); }
    // Both fingers are reported inside one Step, so the camera sees the pair in the same frame.
    // Frame 0 puts them down and later frames move them; nothing lifts them, so calls in a row
    // form one gesture.
    void Pinch(Vector2 a, Vector2 b, int frame) {
        Step([&] {
            const auto phase = frame == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved;
            engine::Input::OnFinger(1, phase, a);
            engine::Input::OnFinger(2, phase, b);
        });
    }
};

TEST_F(GameCameraTest, StartsAtTheScreenShapesSize) {
    EXPECT_NEAR(Size(), jigsaw::CameraLimits::CreationSize(540, 960), 1e-5f);
    EXPECT_NEAR(scene.uiCamera->orthographicSize(), Size(), 1e-5f);
}

TEST_F(GameCameraTest, OneFingerPansTheBoardAndStopsAtTheLimitPerAxis) {
    Begin(3);
    Press({270, 600});
    MoveTo({370, 580});
    // The board follows the finger: the camera moves the other way.
    EXPECT_LT(CameraAt().x, 0.0f);
    EXPECT_GT(CameraAt().y, 0.0f);
    // Far to the right: x stops at its limit while y keeps following.
    MoveTo({5000, 560});
    // The visible half width is s * a, so panning stops where the view's edge meets 9 * a. At the
    // starting size of about 4.923 and a = 0.5625 that is x = -2.293.
    const float s = Size(), a = 540.0f / 960.0f;
    EXPECT_NEAR(CameraAt().x, s * a - 9 * a, 1e-4f);
    Release();
    EXPECT_FALSE(scene.gameCamera->dragging);
}

TEST_F(GameCameraTest, PinchRecordsOnTheFirstFrameAndZoomsWithinLimits) {
    Begin(3);
    const float start = Size();
    // The first frame has no earlier distance to compare with, so it may only record its 100
    // pixels; a zoom here would make the view jump.
    Pinch({200, 500}, {300, 500}, 0);
    EXPECT_FLOAT_EQ(Size(), start);
    EXPECT_FLOAT_EQ(scene.gameCamera->lastDIc, 100);
    Pinch({150, 500}, {350, 500}, 1);  // 100 pixels wider: 1 unit closer
    EXPECT_NEAR(Size(), start - 1, 1e-4f);
    Pinch({0, 500}, {5000, 500}, 2);
    EXPECT_FLOAT_EQ(Size(), 1);
    Pinch({250, 500}, {251, 500}, 3);
    Pinch({250, 500}, {250, 500}, 4);
    EXPECT_LE(Size(), 9);
    Pinch({-3000, 500}, {3000, 500}, 5);
    // Closing the fingers from 6000 pixels to 0 asks for 60 units at 0.01 per pixel, so the size
    // ends on the limit of 9 whatever it was before.
    Pinch({250, 500}, {250, 500}, 6);
    EXPECT_FLOAT_EQ(Size(), 9);
}

TEST_F(GameCameraTest, ResetRestoresTheCreationSizeAndPlace) {
    Begin(3);
    Press({270, 600});
    MoveTo({100, 300});
    Release();
    scene.camera->SetOrthographicSize(12);  // outside the pinch range, as Reset may find it
    scene.gameCamera->isAllow = false;
    scene.gameCamera->Reset();
    EXPECT_FLOAT_EQ(Size(), scene.gameCamera->originOrthographicSize);
    EXPECT_TRUE(CameraAt() == scene.gameCamera->originPos);
    EXPECT_TRUE(scene.gameCamera->isAllow);
}

TEST_F(GameCameraTest, NeitherPanNorPinchWhileAPieceIsHeldOrOnTheTray) {
    Begin(3);
    PourOut();
    GameObject* piece = At(2, 2);
    Park(piece, {0, 0.5f, 0});
    Press(ScreenOf(Centre(piece)));
    MoveTo(ScreenOf(Centre(piece)) + Vector2(60, 60));
    EXPECT_TRUE(CameraAt() == scene.gameCamera->originPos);
    Release();

    // A press that starts on the tray does not pan.
    Press({270, 60});
    // Where the press began decides, not where the finger is now: this move ends well above the
    // tray and must still leave the camera alone.
    MoveTo({100, 400});
    EXPECT_TRUE(CameraAt() == scene.gameCamera->originPos);
    Release();
}

TEST_F(GameCameraTest, WheelZoomsAroundThePointerWithinLimits) {
    Begin(3);
    // The pointer is off the screen's centre on purpose. Two notches change the size by 1, and a
    // zoom around the centre would shift the point under it by 130 * 2 / 960, about 0.27 units in
    // x, far beyond the tolerance below.
    const Vector2 pointer{400, 700};
    const Vector3 before = scene.camera->ScreenToWorldPoint({pointer.x, pointer.y, 10});
    Step([&] {
        engine::Input::OnMouseMove(pointer);
        engine::Input::OnMouseWheel({0, 2});
    });
    EXPECT_LT(Size(), scene.gameCamera->originOrthographicSize);
    const Vector3 after = scene.camera->ScreenToWorldPoint({pointer.x, pointer.y, 10});
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    for (int i = 0; i < 40; ++i) Step([] { engine::Input::OnMouseWheel({0, 3}); });
    EXPECT_FLOAT_EQ(Size(), 1);
    for (int i = 0; i < 60; ++i) Step([] { engine::Input::OnMouseWheel({0, -3}); });
    EXPECT_FLOAT_EQ(Size(), 9);
}

}  // namespace
}  // namespace puzzletest

namespace puzzletest {
namespace {

using GameCameraResizeTest = BoardFixture;

// The size is scaled so that size * width / height stays 36 / 13, about 2.77: 4.923 * 540 / 960
// before, 3.692 * 600 / 800 after. The zoom is kept as a ratio, so half the old starting size
// becomes half the new one, while the UI camera takes the full size.
TEST_F(GameCameraResizeTest, AResizedWindowKeepsTheBoardWidthAndTheZoom) {
    Begin(3);
    scene.camera->SetOrthographicSize(scene.gameCamera->originOrthographicSize / 2);  // zoomed in
    engine::Screen::SetResolution(600, 800);
    Step();
    const float size = jigsaw::CameraLimits::CreationSize(600, 800);
    EXPECT_NEAR(scene.gameCamera->originOrthographicSize, size, 1e-5f);
    EXPECT_NEAR(scene.camera->orthographicSize(), size / 2, 1e-5f);
    EXPECT_NEAR(scene.uiCamera->orthographicSize(), size, 1e-5f);
    scene.gameCamera->Reset();
    EXPECT_NEAR(scene.camera->orthographicSize(), size, 1e-5f);
}

}  // namespace
}  // namespace puzzletest
