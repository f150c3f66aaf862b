/*
 * Tests how an orthographic camera converts between world and screen, and how cameras are listed.
 * A fixture builds cameras on scene objects and restores the shared screen size afterwards. Points
 * are sent to the screen and back for several screen shapes, for a partial viewport and for a
 * turned camera. A further test changes one thing after another and converts after each change, so
 * a stale matrix would show. Screen z holds the distance in front of the camera.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/support/SceneTest.h"

namespace engine {
namespace {

class CameraTest : public enginetest::SceneTest {
protected:
    // The resolution is static and outlives the scene, so it is put back here; otherwise a test's
    // result could depend on which one ran before it.
    void TearDown() override {
        Screen::SetResolution(540, 960);
        SceneTest::TearDown();
    }
    // The size is half the height of the view in world units: at size 5 and y = 2, the top edge is
    // at y = 7. The aspect is left to follow the screen.
    Camera* MakeCamera(Vector3 position, float size) {
        GameObject* go = GameObject::Create("camera");
        go->transform()->SetPosition(position);
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
};

// The label says which shape or step failed, since the same checks run repeatedly inside loops.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(CameraTest, ConversionsAtPhoneTabletAndDesktopShapes) {
    struct Shape {
        const char* name;
        int width, height;
    };
    for (const Shape s : {Shape{"9:16", 540, 960}, Shape{"3:4", 768, 1024}, Shape{"16:9", 1280, 720}}) {
        Screen::SetResolution(s.width, s.height);
        Camera* camera = MakeCamera({1, 2, -10}, 5);
        const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
        // The height is fixed by the size and the width follows the shape: on 540 x 960 half the
        // width is 5 * 540 / 960 = 2.8125 units.
        const float halfWidth = 5.0f * w / h;
        EXPECT_FLOAT_EQ(camera->aspect(), w / h) << s.name;

        struct Point {
            Vector3 world, screen;
        };
        // The third screen value is the depth from the camera at z = -10, so world z = 3 gives 13
        // and z = -5 gives 5. An orthographic view keeps x and y independent of it.
        const Point points[] = {
            {{1, 2, 0}, {w / 2, h / 2, 10}},                      // the view's centre
            {{1, 7, 3}, {w / 2, h, 13}},                          // top edge, farther away
            {{1 - halfWidth, -3, 0}, {0, 0, 10}},                 // bottom-left corner
            {{1 + halfWidth / 2, 2, -5}, {w * 0.75f, h / 2, 5}},  // halfway to the right edge
        };
        for (const Point& p : points) {
            // This bound is in pixels and grows with the width, about 1.08 for 540; the way back
            // is measured in world units and held to 0.001.
            ExpectNear(camera->WorldToScreenPoint(p.world), p.screen, std::string(s.name) + " to screen",
                       2e-3f * w);
            ExpectNear(camera->ScreenToWorldPoint(p.screen), p.world, std::string(s.name) + " to world");
        }
        const Ray ray = camera->ScreenPointToRay({w / 4, h / 4, 0});
        // A quarter of the way across and up lies halfway from the centre to the lower-left
        // corner, so y is 2 - 2.5 = -0.5. The ray starts on the near plane, not at the camera
        // itself.
        ExpectNear(ray.origin, {1 - halfWidth / 2, -0.5f, -10 + camera->nearClipPlane()},
                   std::string(s.name) + " ray");
        ExpectNear(ray.direction, {0, 0, 1}, std::string(s.name) + " ray direction");
        // Removed at once, so the cameras for the different shapes do not pile up in the scene.
        Object::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, ViewportRectNarrowsTheViewAndShiftsScreenPoints) {
    Screen::SetResolution(1000, 500);
    Camera* camera = MakeCamera({0, 0, -10}, 5);
    // The rectangle is given in fractions of the screen; 0.5 of 1000 gives both the left edge and
    // the width, and the aspect comes from this area.
    camera->SetRect(Rect(0.5f, 0, 0.5f, 1));  // right half: 500 x 500
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    EXPECT_EQ(camera->pixelRect(), Rect(500, 0, 500, 500));
    // Screen points count from the whole window, so the centre is 500 + 250 = 750 and not 250.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {750, 250, 10}, "centre of the right half");
    ExpectNear(camera->WorldToScreenPoint({-5, 5, 0}), {500, 500, 10}, "top-left of the right half");
    ExpectNear(camera->ScreenToWorldPoint({1000, 0, 2}), {5, -5, -8}, "bottom-right back to world");
}

TEST_F(CameraTest, TurnedCameraSeesTheWorldMirrored) {
    Screen::SetResolution(540, 960);
    // Half a turn about y: the camera sits at +z looking back along -z, so world +x is on its left.
    Camera* camera = MakeCamera({0, 0, 10}, 5);
    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // One unit is 96 pixels here, so the point lies at about 270 - 96 = 174. Its depth is still a
    // positive 10, measured along the direction the camera faces.
    const Vector3 right = camera->WorldToScreenPoint({1, 0, 0});
    EXPECT_LT(right.x, 270.0f);
    EXPECT_NEAR(right.z, 10.0f, 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint(right), {1, 0, 0}, "round trip");
    ExpectNear(camera->ScreenPointToRay({270, 480, 0}).direction, {0, 0, -1}, "looks along -z");
}

TEST_F(CameraTest, ScreenPointsFollowEveryChangeOfTheView) {
    // The view's matrices are kept between calls: each change below must be seen at once.
    GameObject* rig = GameObject::Create("rig");
    Camera* camera = MakeCamera({0, 0, -10}, 5);
    // The camera keeps its world position under the rig, so the first step starts from (0, 0,
    // -10).
    camera->transform()->SetParent(rig->transform(), true);
    const Vector3 world{1, 1, 0};
    struct Change {
        const char* name;
        std::function<void()> apply;
        Vector3 expected;  // the screen point of `world` afterwards, on a 540 x 960 screen
    };
    const float unit = 960.0f / 10.0f;  // pixels per world unit at size 5
    // The steps build on one another, so their order matters. After the camera and rig moves the
    // view is centred on the point, which is why zooming out leaves it in place. Moving the rig
    // back then puts it one unit above centre, now 48 pixels. Doubling the screen restores 96
    // pixels per unit, and halving the viewport moves the centre from 540 to 270.
    const Change changes[] = {
        {"as built", [] {}, {270 + unit, 480 + unit, 10}},
        {"camera moved",
         [&] {
             camera->transform()->SetPosition({1, 0, -10});
         },
         {270, 480 + unit, 10}},
        {"its parent moved",
         [&] {
             rig->transform()->SetPosition({0, 1, 0});
         },
         {270, 480, 10}},
        {"zoomed out", [&] { camera->SetOrthographicSize(10); }, {270, 480, 10}},
        {"parent back",
         [&] {
             rig->transform()->SetPosition({0, 0, 0});
         },
         {270, 480 + unit / 2, 10}},
        {"screen resized", [] { Screen::SetResolution(1080, 1920); }, {540, 960 + unit, 10}},
        {"viewport halved", [&] { camera->SetRect(Rect(0, 0, 0.5f, 1)); }, {270, 960 + unit, 10}},
    };
    for (const Change& c : changes) {
        c.apply();
        ExpectNear(camera->WorldToScreenPoint(world), c.expected, c.name, 0.05f);
        // The way back uses the opposite conversion, so a change that refreshed one direction and
        // not the other would fail here.
        ExpectNear(camera->ScreenToWorldPoint(c.expected), world, std::string(c.name) + " back", 1e-3f);
    }
}

TEST_F(CameraTest, CamerasListInDepthOrderAndMainIsTagged) {
    Camera* a = MakeCamera({0, 0, -10}, 5);
    Camera* b = MakeCamera({0, 0, -10}, 5);
    // The camera made first gets the higher depth, so creation order would give the wrong answer
    // below.
    a->SetDepth(3);
    b->SetDepth(-1);
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras()[0], b);
    // Having cameras is not enough: without the tag there is no main one, and callers must expect
    // null.
    EXPECT_EQ(Camera::main(), nullptr);
    a->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    // Deactivating the object takes its camera out of the list and out of main(), although the tag
    // is still set.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
