// The demo scene driven as a person would: injected pointer and wheel input through the headless
// display and the real frame loop.
#include "content/demo/DemoScene.h"

#include <gtest/gtest.h>

#include "engine/app/FrameLoop.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/support/SceneTest.h"
#include "engine/time/Time.h"

namespace jigsaw {
namespace {

using engine::Vector2;
using engine::Vector3;

class DemoSceneTest : public enginetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Input::Reset();
        engine::Time::SetFixedStep(1.0f / 60.0f);
        DemoScene::Build();
        loop.Step();
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::Input::Reset();
    }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static float Glow(engine::GameObject* piece) {
        return piece->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetFloat("_LightUp");
    }

    engine::HeadlessDisplay display{540, 960};
    engine::FrameLoop loop{display};
    engine::Camera* camera = nullptr;
};

TEST_F(DemoSceneTest, DraggingAPieceMovesItWhileItGlows) {
    engine::GameObject* piece = engine::GameObject::Find("Piece C");
    ASSERT_NE(piece, nullptr);
    const Vector3 start = piece->transform()->position();
    // The template's origin is its body's top-left corner; the body lies right of and below it.
    const Vector2 grab = ScreenOf(start + Vector3(0.5f, -0.5f, 0));

    display.MouseButton(grab, true);
    loop.Step();
    EXPECT_GT(Glow(piece), 0.0f);
    EXPECT_LT(piece->transform()->position().z, 0.0f) << "lifted over the others";

    display.MouseMove(grab + Vector2(96, -48));  // one unit right, half a unit down at this zoom
    loop.Step();
    const Vector3 moved = piece->transform()->position();
    EXPECT_NEAR(moved.x - start.x, 1.0f, 0.02f);
    EXPECT_NEAR(moved.y - start.y, -0.5f, 0.02f);

    display.MouseButton(grab + Vector2(96, -48), false);
    loop.Step();
    EXPECT_EQ(Glow(piece), 0.0f);
    EXPECT_EQ(piece->transform()->position().z, 0.0f);

    // The frame shows the picture where the piece now lies.
    const engine::Image frame = display.ReadPixels();
    const Vector2 now = ScreenOf(piece->transform()->position() + Vector3(0.5f, -0.5f, 0));
    const engine::Color32 c = frame.At(static_cast<int>(now.x), 960 - static_cast<int>(now.y));
    const engine::Color32 table = frame.At(5, 480);
    EXPECT_FALSE(c == table) << "piece drawn at its new place";
}

TEST_F(DemoSceneTest, WheelZoomsWithinLimitsAndATapOffThePiecesSetsOffAFirework) {
    display.MouseWheel({0, 1});
    loop.Step();
    EXPECT_NEAR(camera->orthographicSize(), 4.5f, 1e-4f);
    for (int i = 0; i < 40; ++i) display.MouseWheel({0, 1});
    loop.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);

    auto* firework = engine::GameObject::Find("Firework")->GetComponent<engine::ParticleSystem>();
    firework->Stop(true);  // the one the scene opens with
    ASSERT_FALSE(firework->isPlaying());
    const Vector2 tap{270, 60};  // the table below the board
    display.MouseButton(tap, true);
    display.MouseButton(tap, false);
    loop.Step();
    loop.Step();
    EXPECT_TRUE(firework->isPlaying());
    const Vector3 at = camera->ScreenToWorldPoint({tap.x, tap.y, 0});
    EXPECT_NEAR(firework->transform()->position().x, at.x, 1e-3f);
    EXPECT_NEAR(firework->transform()->position().y, at.y, 1e-3f);
}

TEST_F(DemoSceneTest, AFreePieceDraggedOntoItsSocketSnapsIntoIt) {
    engine::GameObject* free = engine::GameObject::Find("Free Left");
    engine::GameObject* socket = engine::GameObject::Find("Socket Left");
    ASSERT_NE(free, nullptr);
    ASSERT_NE(socket, nullptr);
    // Let go a little beside the socket: within half a unit it snaps home.
    const Vector3 target = socket->transform()->position() + Vector3(0.2f, -0.15f, 0);
    const Vector2 from = ScreenOf(free->transform()->position()), to = ScreenOf(target);
    display.MouseButton(from, true);
    loop.Step();
    for (int i = 1; i <= 5; ++i) {
        display.MouseMove(from + (to - from) * (static_cast<float>(i) / 5));
        loop.Step();
    }
    display.MouseButton(to, false);
    for (int i = 0; i < 20; ++i) loop.Step();
    EXPECT_NEAR(free->transform()->position().x, socket->transform()->position().x, 1e-4f);
    EXPECT_NEAR(free->transform()->position().y, socket->transform()->position().y, 1e-4f);
}

}  // namespace
}  // namespace jigsaw
