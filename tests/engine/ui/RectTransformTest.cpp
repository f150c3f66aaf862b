// Interface rectangles: anchors, pivot, anchored position and size give the rectangle and its
// place in the parent; world corners follow turns and scales; a parent that changes size places
// its children again; a plain transform turned into a rectangle keeps its place.
#include "UiScene.h"

namespace uitest {
namespace {

struct RectCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect localRect;         // the rectangle around the pivot
    Vector2 pivotInParent;  // the pivot's place from the parent's centre
};

using RectTransformTest = UiScene;

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
    // The parent is 400 x 200 with its pivot in the middle.
    const RectCase cases[] = {
        {"centred, fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20}},
        {"pinned to the top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {15, -5},
         {80, 40},
         {0, -40, 80, 40},
         {-185, 95}},
        {"stretched across with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {0, 0}},
        {"a bar along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-200, 0, 400, 30}, {0, -90}},
        {"stretched with an off-centre pivot",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0, 400, 200},
         {-200, -100}},
    };
    RectTransform* parent = Node("Parent", {400, 200});
    for (const RectCase& c : cases) {
        RectTransform* child = Node("Child", {1, 1}, {}, parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child->rect(), c.localRect) << c.what << ": " << child->rect();
        EXPECT_EQ(Vector2(child->localPosition().x, child->localPosition().y), c.pivotInParent) << c.what;
        Object::DestroyImmediate(child->gameObject());
    }
}

TEST_F(RectTransformTest, OffsetsMoveEdgesAndInsetsPinToAnEdge) {
    RectTransform* parent = Node("Parent", {400, 200});
    RectTransform* child = Node("Child", {1, 1}, {}, parent);
    child->Stretch();
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->rect().size(), Vector2(360, 140));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));

    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 25, 50);
    const auto corners = child->GetWorldCorners();
    const Vector3 rightInParent = parent->InverseTransformPoint(corners[2]);
    EXPECT_NEAR(rightInParent.x, 200 - 25, 1e-3f) << "25 in from the right edge";
    EXPECT_NEAR(child->rect().width, 50, 1e-3f);
}

TEST_F(RectTransformTest, WorldCornersFollowTurnsAndScales) {
    RectTransform* node = Node("Node", {100, 50});
    node->SetLocalEulerAngles({0, 0, 90});
    node->SetLocalScale({2, 2, 1});
    const auto corners = node->GetWorldCorners();
    const Transform* canvasTransform = canvas->transform();
    const Vector3 lowerLeft = canvasTransform->InverseTransformPoint(corners[0]);
    const Vector3 upperRight = canvasTransform->InverseTransformPoint(corners[2]);
    // A quarter turn (x toward y) of a 200 x 100 rectangle: it now spans 100 wide and 200 high.
    EXPECT_NEAR(lowerLeft.x, 50, 1e-2f);
    EXPECT_NEAR(lowerLeft.y, -100, 1e-2f);
    EXPECT_NEAR(upperRight.x, -50, 1e-2f);
    EXPECT_NEAR(upperRight.y, 100, 1e-2f);
    EXPECT_TRUE(node->ContainsWorldPoint(canvasTransform->TransformPoint({40, 90, 0})));
    EXPECT_FALSE(node->ContainsWorldPoint(canvasTransform->TransformPoint({90, 40, 0})));
}

TEST_F(RectTransformTest, AParentThatChangesSizePlacesItsChildrenAgain) {
    RectTransform* parent = Node("Parent", {400, 200});
    RectTransform* corner = Node("Corner", {40, 40}, {}, parent);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    RectTransform* inner = Node("Inner", {1, 1}, {}, corner);
    inner->Stretch();
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(Vector2(corner->localPosition().x, corner->localPosition().y), Vector2(290, 140));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10)) << "the anchored position is kept";
    corner->SetSizeDelta({80, 60});
    EXPECT_EQ(inner->rect().size(), Vector2(80, 60)) << "a stretched grandchild follows";

    // Moved from outside (a tween, a drag): the anchored position takes the move.
    corner->SetLocalPosition({100, 50, 0});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(100 - 300, 50 - 150));
}

TEST_F(RectTransformTest, APlainTransformBecomingARectangleKeepsItsPlace) {
    RectTransform* parent = Node("Parent", {400, 200});
    GameObject* go = GameObject::Create("Plain", parent);
    go->transform()->SetLocalPosition({30, -20, 0});
    auto* rect = go->AddComponent<RectTransform>();
    EXPECT_EQ(go->transform(), rect);
    EXPECT_EQ(rect->parent(), parent);
    EXPECT_EQ(Vector2(rect->localPosition().x, rect->localPosition().y), Vector2(30, -20));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -20));
}

}  // namespace
}  // namespace uitest
