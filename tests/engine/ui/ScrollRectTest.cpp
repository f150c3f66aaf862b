// The scroll view as a finger feels it: rubber-band stretching past an edge, springing back to the
// edge after release, a flick that keeps moving, clamped views that never pass their edges, the
// position callbacks, and the viewport mask that keeps hidden items from being touched.
#include <cmath>

#include "UiScene.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

class ScrollRectTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        view = Node("View", {800, 800});
        view->gameObject()->AddComponent<ui::Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = Node("Content", {800, 2000}, {}, view);
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        Frames(2);
    }
    float Y() const { return content->anchoredPosition().y; }
    Vector2 Centre() { return ScreenOf(view); }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, PullingPastTheEdgeStretchesLessThanTheFingerAndSpringsBack) {
    // Pull the top of the list down by 300 px: content would leave the top edge.
    Drag(Centre(), Centre() - Vector2(0, 300), 10, /*release=*/false);
    const float stretched = Y();
    EXPECT_LT(stretched, 0) << "the content moved down";
    EXPECT_GT(stretched, -300) << "but less than the finger: rubber band";
    EXPECT_GT(stretched, -800) << "never a whole view";
    Up(Centre() - Vector2(0, 300));
    Frames(3);
    EXPECT_GT(Y(), stretched) << "springing back after release";
    Frames(120);
    EXPECT_NEAR(Y(), 0, 0.5f) << "settled exactly at the top edge";
    EXPECT_EQ(scroll->velocity(), Vector2::zero());

    // The same at the bottom edge: the end of the content stays at the bottom of the view.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1200, 0.5f);
    Drag(Centre(), Centre() + Vector2(0, 300), 10);
    Frames(120);
    EXPECT_NEAR(Y(), 1200, 0.5f);
}

TEST_F(ScrollRectTest, AFlickKeepsMovingAfterReleaseAndSlowsDown) {
    // Start part way down, then flick up quickly.
    scroll->SetVerticalNormalizedPosition(0.5f);
    const float start = Y();
    Drag(Centre() - Vector2(0, 150), Centre() + Vector2(0, 150), 3);
    const float released = Y();
    const float speedAtRelease = scroll->velocity().y;
    EXPECT_GT(released, start);
    EXPECT_GT(speedAtRelease, 0) << "the flick's speed was measured";
    Frames(10);
    EXPECT_GT(Y(), released + 1) << "inertia carried it on";
    EXPECT_LT(scroll->velocity().y, speedAtRelease) << "and it slows down";
    Frames(600);
    EXPECT_EQ(scroll->velocity(), Vector2::zero()) << "it comes to rest";
    EXPECT_LE(Y(), 1200.5f) << "within its edges";
}

TEST_F(ScrollRectTest, WithoutInertiaItStopsWhereTheFingerLetGo) {
    scroll->inertia = false;
    scroll->SetVerticalNormalizedPosition(0.5f);
    Drag(Centre() - Vector2(0, 150), Centre() + Vector2(0, 150), 3);
    const float released = Y();
    Frames(30);
    EXPECT_NEAR(Y(), released, 1e-3f);
}

TEST_F(ScrollRectTest, AClampedViewNeverPassesItsEdges) {
    scroll->movementType = MovementType::Clamped;
    Drag(Centre(), Centre() - Vector2(0, 300), 10, false);
    EXPECT_NEAR(Y(), 0, 1e-3f);
    Up(Centre() - Vector2(0, 300));
    Drag(Centre() - Vector2(0, 350), Centre() + Vector2(0, 350), 2);
    Drag(Centre() - Vector2(0, 350), Centre() + Vector2(0, 350), 2);
    Frames(300);
    EXPECT_LE(Y(), 1200 + 1e-3f);
}

TEST_F(ScrollRectTest, TheWheelStepsByItsSettingAndNeverPassesTheEnds) {
    struct Case {
        const char* what;
        float stepOfView;
        float notches;  // toward the player (negative wheel y)
        float expectedY;
    };
    const Case cases[] = {
        {"canvas units a notch", 0, 2, 80},
        {"a third of the 800 view a notch", 1.0f / 3, 1, 800.0f / 3},
        {"turned away at the top: stays at the top", 1.0f / 3, -2, 0},
        {"many notches: stops at the bottom", 1.0f / 3, 20, 1200},
    };
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(1);
        scroll->wheelStepOfView = c.stepOfView;
        backend.pending.push_back([this, c] {
            const Vector2 at = Centre();
            Input::OnMouseMove(at);
            Input::OnMouseWheel({0, -c.notches});
        });
        Frames(1);
        EXPECT_NEAR(Y(), c.expectedY, 0.5f) << c.what;
        Frames(30);
        EXPECT_NEAR(Y(), c.expectedY, 0.5f) << c.what << ": no spring back, it never stretched";
    }
}

TEST_F(ScrollRectTest, PositionChangesAreReportedNormalised) {
    std::vector<Vector2> reports;
    scroll->onValueChanged.Add([&reports](Vector2 p) { reports.push_back(p); });
    Frames(5);
    EXPECT_TRUE(reports.empty()) << "nothing moved, nothing reported";
    scroll->SetVerticalNormalizedPosition(0.25f);
    Frames(1);
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().y, 0.25f, 1e-4f);
    EXPECT_NEAR(Y(), 900, 0.5f) << "a quarter from the bottom of 1200 hidden units";
}

TEST_F(ScrollRectTest, TheViewportMaskKeepsItemsOutsideItFromBeingTouched) {
    int clicks = 0;
    // 1000 units below the top: outside the 800-unit viewport until scrolled to.
    Button* item = MakeButton("Item", {600, 150}, {0, -1000}, clicks, content);
    item->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Frames(1);
    Tap(ScreenOf(item->rectTransform()));
    EXPECT_EQ(clicks, 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frames(1);
    Tap(ScreenOf(item->rectTransform()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
