// The free piece operator driven through the headless display and the real frame loop: pieces
// registered with it follow one finger and snap onto their targets when let go close enough.
#include "puzzle/GameOperator.h"

#include <gtest/gtest.h>

#include "engine/backend/HeadlessDisplay.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/support/SceneTest.h"
#include "engine/time/Time.h"
#include "puzzle/Piece.h"

namespace jigsaw {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class GameOperatorTest : public enginetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Input::Reset();
        engine::Time::SetFixedStep(1.0f / 60.0f);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);  // 96 pixels a unit on a 960 pixel high screen
        op = GameObject::Create("Operator")->AddComponent<GameOperator>();
        op->camera = camera;
        loop.Step();
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::Input::Reset();
    }
    Piece* AddPiece(const char* name, Vector3 at, Vector2 target, bool registered = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* piece = go->AddComponent<Piece>();
        piece->SetTarget(target);
        if (registered) op->RegisterPiece(piece);
        return piece;
    }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// Press at `from`, move to `to` in a few frames, release there, and let any snap finish.
    void DragWorld(Vector3 from, Vector3 to) {
        const Vector2 a = ScreenOf(from), b = ScreenOf(to);
        display.MouseButton(a, true);
        loop.Step();
        for (int i = 1; i <= 4; ++i) {
            display.MouseMove(a + (b - a) * (static_cast<float>(i) / 4));
            loop.Step();
        }
        display.MouseButton(b, false);
        loop.Step();
        for (int i = 0; i < 20; ++i) loop.Step();
    }
    static Vector3 Position(const Piece* piece) { return piece->transform()->position(); }

    engine::HeadlessDisplay display{540, 960};
    engine::FrameLoop loop{display};
    engine::Camera* camera = nullptr;
    GameOperator* op = nullptr;
};

TEST_F(GameOperatorTest, NothingRegisteredMovesNothing) {
    Piece* piece = AddPiece("Loose", {0, 0, 0}, {3, 3}, false);
    DragWorld({0, 0, 0}, {2, 1, 0});
    EXPECT_EQ(Position(piece), Vector3(0, 0, 0));
}

TEST_F(GameOperatorTest, APieceFollowsTheFingerAndStaysWhereLetGoFarFromItsTarget) {
    Piece* piece = AddPiece("Free", {0, 0, 0.5f}, {4, 4});
    // Grabbed off-centre: the grip is kept, and so is the depth.
    DragWorld({0.3f, 0.2f, 0}, {1.3f, -0.8f, 0});
    EXPECT_NEAR(Position(piece).x, 1.0f, 0.02f);
    EXPECT_NEAR(Position(piece).y, -1.0f, 0.02f);
    EXPECT_EQ(Position(piece).z, 0.5f);
    EXPECT_FALSE(piece->Ready());
}

TEST_F(GameOperatorTest, AReleaseWithinTheToleranceSnapsAndTheBoundaryCounts) {
    // The target is set while the piece is held, so that the distance at release is exactly the
    // offset below in float arithmetic: half a piece's width or height is the default tolerance.
    struct Case {
        Vector2 offFromTarget;
        bool snaps;
    };
    const Case cases[] = {
        {{0.5f, 0}, true}, {{0, -0.5f}, true}, {{0.25f, 0.25f}, true}, {{0.5f, 0.625f}, false}};
    for (const Case& c : cases) {
        Piece* piece = AddPiece("Free", {0, 0, 0}, {9, 9});
        const Vector2 from = ScreenOf({0, 0, 0}), to = ScreenOf({1.6f, 1.4f, 0});
        display.MouseButton(from, true);
        loop.Step();
        display.MouseMove(to);
        loop.Step();
        const Vector3 held = Position(piece);
        piece->SetTarget({held.x - c.offFromTarget.x, held.y - c.offFromTarget.y});
        display.MouseButton(to, false);
        for (int i = 0; i < 20; ++i) loop.Step();
        EXPECT_EQ(piece->Ready(), c.snaps) << c.offFromTarget.x << "," << c.offFromTarget.y;
        if (c.snaps) {
            EXPECT_EQ(Position(piece).x, piece->Target().x);
            EXPECT_EQ(Position(piece).y, piece->Target().y);
        }
        piece->gameObject()->SetActive(false);
        op->pics.clear();
    }
}

TEST_F(GameOperatorTest, TheNearestPieceIsPickedAndASnappedOneNeverAgain) {
    Piece* below = AddPiece("Below", {0, 0, 0.2f}, {3, 0});
    Piece* above = AddPiece("Above", {0.1f, 0, 0.1f}, {-3, 0});
    DragWorld({0.1f, 0, 0}, {-2.9f, 0, 0});
    EXPECT_TRUE(above->Ready());
    EXPECT_EQ(Position(below), Vector3(0, 0, 0.2f));

    // The snapped piece now lies where the next press lands; the press takes the one below.
    Piece* under = AddPiece("Under", {-3, 0, 0.3f}, {5, 5});
    DragWorld({-3, 0, 0}, {-2, 1, 0});
    EXPECT_NEAR(Position(above).x, -3.0f, 1e-4f);
    EXPECT_NEAR(Position(under).x, -2.0f, 0.02f);
}

TEST_F(GameOperatorTest, AReleaseEndsTheSelectionSoAPressOnEmptyTableDragsNothing) {
    Piece* piece = AddPiece("Free", {0, 0, 0}, {4, 4});
    DragWorld({0, 0, 0}, {1, 0, 0});
    const Vector3 after = Position(piece);
    DragWorld({-3, -3, 0}, {-2, -2, 0});
    EXPECT_EQ(Position(piece), after);
}

}  // namespace
}  // namespace jigsaw
