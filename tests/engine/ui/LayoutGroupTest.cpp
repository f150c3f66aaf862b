// Layout groups on real rectangles: rows, columns and grids place their children exactly for a
// table of paddings, spacings, alignments and size rules; a content size fitter grows a list's
// content with its children; rebuilding on demand picks up a child added later, and every other
// change of the children.
#include <functional>
#include <vector>

#include "UiScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace uitest {
namespace {

/// A child's top-left corner from its parent's top-left corner (x right, y down) and its size.
struct Placed {
    float x, y, width, height;
};

Placed PlacedIn(const RectTransform* child) {
    const auto* parent = static_cast<const RectTransform*>(child->parent());
    const Rect p = parent->rect();
    const Rect r = child->rect();
    const Vector3 local = child->localPosition();
    return {local.x + r.xMin() - p.xMin(), p.yMax() - (local.y + r.yMax()), r.width, r.height};
}

enum class Kind { Vertical, Horizontal, Grid };

struct GroupCase {
    const char* what;
    Kind kind;
    TextAnchor alignment;
    bool controlWidth;
    bool expandWidth;
    std::vector<Vector2> childSizes;
    std::vector<Placed> expected;
};

using LayoutGroupTest = UiScene;

TEST_F(LayoutGroupTest, GroupsPlaceChildrenExactly) {
    // Every case: a 600 x 1000 container, padding left 20, right 30, top 40, bottom 10, spacing 15.
    const std::vector<GroupCase> cases = {
        {"column from the top left",
         Kind::Vertical,
         TextAnchor::UpperLeft,
         false,
         false,
         {{200, 100}, {300, 50}},
         {{20, 40, 200, 100}, {20, 155, 300, 50}}},
        {"column centred both ways",
         Kind::Vertical,
         TextAnchor::MiddleCenter,
         false,
         false,
         {{200, 100}, {300, 50}},
         {{195, 432.5f, 200, 100}, {145, 547.5f, 300, 50}}},
        {"column from the bottom right",
         Kind::Vertical,
         TextAnchor::LowerRight,
         false,
         false,
         {{200, 100}, {300, 50}},
         {{370, 825, 200, 100}, {270, 940, 300, 50}}},
        {"row sharing the width",
         Kind::Horizontal,
         TextAnchor::UpperLeft,
         true,
         true,
         {{10, 80}, {10, 120}},
         {{20, 40, 267.5f, 80}, {302.5f, 40, 267.5f, 120}}},
        {"row keeping sizes",
         Kind::Horizontal,
         TextAnchor::UpperCenter,
         false,
         false,
         {{100, 80}, {150, 120}},
         {{162.5f, 40, 100, 80}, {277.5f, 40, 150, 120}}},
        {"grid of 110-unit steps wraps after five",
         Kind::Grid,
         TextAnchor::UpperLeft,
         false,
         false,
         {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
         {{20, 40, 100, 100},
          {130, 40, 100, 100},
          {240, 40, 100, 100},
          {350, 40, 100, 100},
          {460, 40, 100, 100},
          {20, 155, 100, 100},
          {130, 155, 100, 100}}},
    };
    for (const GroupCase& c : cases) {
        RectTransform* container = Node("Container", {600, 1000});
        LayoutGroup* group = nullptr;
        if (c.kind == Kind::Grid) {
            auto* grid = container->gameObject()->AddComponent<GridLayoutGroup>();
            grid->cellSize = {100, 100};
            grid->spacing = {10, 15};
            group = grid;
        } else {
            HorizontalOrVerticalLayoutGroup* line =
                c.kind == Kind::Vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                               container->gameObject()->AddComponent<VerticalLayoutGroup>())
                                         : container->gameObject()->AddComponent<HorizontalLayoutGroup>();
            line->spacing = 15;
            line->childControlWidth = c.controlWidth;
            line->childForceExpandWidth = c.expandWidth;
            line->childControlHeight = false;
            line->childForceExpandHeight = false;
            group = line;
        }
        group->padding = {20, 30, 40, 10};
        group->childAlignment = c.alignment;
        std::vector<RectTransform*> children;
        for (size_t i = 0; i < c.childSizes.size(); ++i) {
            children.push_back(Node("Child" + std::to_string(i), c.childSizes[i], {}, container));
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(container);
        for (size_t i = 0; i < children.size(); ++i) {
            const Placed got = PlacedIn(children[i]);
            const Placed& want = c.expected[i];
            const std::string where = std::string(c.what) + ", child " + std::to_string(i);
            EXPECT_NEAR(got.x, want.x, 1e-3f) << where;
            EXPECT_NEAR(got.y, want.y, 1e-3f) << where;
            EXPECT_NEAR(got.width, want.width, 1e-3f) << where;
            EXPECT_NEAR(got.height, want.height, 1e-3f) << where;
        }
        Object::DestroyImmediate(container->gameObject());
    }
}

TEST_F(LayoutGroupTest, AFitterGrowsTheContentWithItsChildrenAndRebuildsWhenOneIsAdded) {
    RectTransform* content = Node("Content", {500, 10});
    content->SetPivot({0.5f, 1});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {0, 0, 5, 5};
    column->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        RectTransform* item = Node("Item", {500, 100}, {}, content);
        auto* element = item->gameObject()->AddComponent<LayoutElement>();
        element->preferredHeight = 100;
    }
    Frames(1);
    EXPECT_NEAR(content->rect().height, 5 + 3 * 100 + 2 * 10 + 5, 1e-3f);

    // Added later: the group notices and lays out again before the next frame is drawn.
    RectTransform* late = Node("Late", {500, 100}, {}, content);
    late->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 100;
    Frames(1);
    EXPECT_NEAR(content->rect().height, 5 + 4 * 100 + 3 * 10 + 5, 1e-3f);
    EXPECT_NEAR(PlacedIn(late).y, 5 + 3 * 110, 1e-3f);

    // A child switched off leaves the layout.
    late->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_NEAR(content->rect().height, 5 + 3 * 100 + 2 * 10 + 5, 1e-3f);
}

TEST_F(LayoutGroupTest, AColumnIsLaidOutAgainAfterEveryChangeOfItsChildrenButNotWhenOneIsMovedByHand) {
    // The column notices changes by versions its children bump, not by looking at each of them
    // every frame: every kind of change must reach it. A child moved by hand (a slot lifted by
    // the finger) stays where it was put until something else asks for a layout.
    struct Change {
        const char* what;
        std::function<void(std::vector<RectTransform*>&)> apply;
        float lastTop;  // where the last item's top edge lies below the column's top afterwards
    };
    const std::vector<Change> changes = {
        {"nothing", [](auto&) {}, 220},
        {"the middle item grown",
         [](auto& items) {
             items[1]->SetSizeDelta({500, 150});
         },
         270},
        {"the first item destroyed", [](auto& items) { Object::DestroyImmediate(items[0]->gameObject()); },
         110},
        {"the first item switched off", [](auto& items) { items[0]->gameObject()->SetActive(false); }, 110},
        {"the first item moved last", [](auto& items) { items[0]->SetSiblingIndex(2); }, 110},
        {"the first item moved to another parent",
         [this](auto& items) { items[0]->SetParent(canvas->transform()); }, 110},
        {"a new item put first",
         [this](auto& items) {
             Node("New", {500, 50}, {}, items[1]->parent())->SetSiblingIndex(0);
         },
         280},
        {"the last item moved down by hand",
         [](auto& items) { items[2]->SetAnchoredPosition(items[2]->anchoredPosition() - Vector2(0, 300)); },
         520},
    };
    for (const Change& change : changes) {
        RectTransform* content = Node("Content", {500, 400});
        content->SetPivot({0.5f, 1});
        auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 10;
        column->childForceExpandHeight = false;
        std::vector<RectTransform*> items;
        for (int i = 0; i < 3; ++i) items.push_back(Node("Item", {500, 100}, {}, content));
        Frames(1);
        ASSERT_NEAR(PlacedIn(items[2]).y, 220, 1e-3f) << change.what;
        change.apply(items);
        Frames(1);
        EXPECT_NEAR(PlacedIn(items[2]).y, change.lastTop, 1e-3f) << change.what;
        Object::DestroyImmediate(content->gameObject());
    }
}

}  // namespace
}  // namespace uitest
