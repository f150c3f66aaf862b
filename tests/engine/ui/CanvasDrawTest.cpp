// What a canvas draws, sampled at a few pixels: later siblings over earlier ones, fade-group alpha,
// a mask cutting off what lies outside it, and canvases ordered by sorting layer; what a mask hides
// is not even collected, and what it shows is collected again after every change of the row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMesh.h"

namespace uitest {
namespace {

using namespace engine;
using namespace engine::ui;

// Draws into a 200 x 200 display in memory through one camera, so a test can build a small
// hierarchy and sample pixels. Positions are in canvas units from the centre with y upwards, and
// one unit is one pixel unless a test changes the scale factor. The camera shows just layer 5, so
// each helper and test puts the objects it draws on that layer.
class CanvasDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets the clock to a step of one sixtieth of a second, so time does not carry over from
        // an earlier test.
        Time::Reset(1.0f / 60.0f);
        GameObject* cameraObject = GameObject::Create("UICamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::black());
        // The mask is a bit set: bit 5 stands for layer 5, the one given to the drawn objects.
        camera->SetCullingMask(1 << 5);
        // Must be set before MakeCanvas, which hands this camera to the new canvas.
        uiCamera = camera;
        canvas = MakeCanvas("Canvas");
    }
    // Works off pending destruction first, then unloads the scenes with whatever is still in them.
    // The objects belong to the scene, so the fixture's pointers are not deleted here.
    void TearDown() override {
        Lifecycle::ProcessDestroyQueue();
        SceneManager::UnloadAll();
    }
    // Builds a root canvas drawn by the shared camera. Tests that need a second canvas call it
    // again and then set its sorting.
    Canvas* MakeCanvas(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(5);
        go->AddComponent<RectTransform>();
        // One canvas unit per pixel keeps the expected pixels readable.
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        scaler->scaleFactor = 1;
        auto* c = go->AddComponent<Canvas>();
        c->SetWorldCamera(uiCamera);
        return c;
    }
    /// A plain coloured rectangle centred at `position` (canvas units from the centre).
    RectTransform* Box(Transform* parent, Vector2 size, Vector2 position, Color color) {
        GameObject* go = GameObject::Create("Box", parent);
        go->SetLayer(5);
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        // Qualified because engine::Image, the pixel buffer read back in At, is visible here under
        // the same name.
        go->AddComponent<ui::Image>()->SetColor(color);
        return rect;
    }
    /// The pixel at canvas point (x, y) from the centre of the 200 x 200 screen.
    Color32 At(float x, float y) {
        loop.Step();
        const engine::Image frame = display.ReadPixels();
        // Turns centred coordinates into image ones, where y runs downwards: (60, 30) becomes
        // pixel (160, 70). Usable x goes from -100 to 99 and y from -99 to 100.
        return frame.At(static_cast<int>(100 + x), static_cast<int>(100 - y));
    }
    // Allows 3 steps per colour channel for rounding and ignores alpha.
    static bool Near(Color32 got, Color32 want) {
        return std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 &&
               std::abs(got.b - want.b) <= 3;
    }

    // A strip like the piece tray's: a masked viewport 80 wide (edges at x = -40 and 40) and a
    // row laid out from x = -55: card i spans -55 + 30i to -35 + 30i and holds a smaller badge.
    struct Strip {
        RectTransform* viewport;
        RectTransform* row;
        // In order of creation. Changing sibling order later does not reorder this list.
        std::vector<RectTransform*> cards;
    };
    // Builds a green card with a blue badge in its middle. The numbered names let the tests say
    // which cards were collected.
    RectTransform* Card(Transform* row, int i) {
        RectTransform* card = Box(row, {20, 20}, {}, Color::green());
        card->gameObject()->SetName("card" + std::to_string(i));
        // Gives the row's layout a preferred size to work with; together with the spacing of 10 it
        // makes the 30-unit pitch.
        auto* element = card->gameObject()->AddComponent<LayoutElement>();
        element->preferredWidth = 20;
        element->preferredHeight = 20;
        Box(card, {6, 6}, {}, Color::blue())->gameObject()->SetName("badge" + std::to_string(i));
        return card;
    }
    Strip MakeStrip(int cards) {
        Strip strip;
        // The viewport's own image is transparent, so a sampled pixel shows cards or the black
        // background.
        strip.viewport = Box(canvas->transform(), {80, 80}, {0, 0}, Color::clear());
        strip.viewport->gameObject()->AddComponent<RectMask2D>();
        GameObject* rowObject = GameObject::Create("row", strip.viewport);
        rowObject->SetLayer(5);
        strip.row = rowObject->AddComponent<RectTransform>();
        // Both anchors sit at the middle of the viewport's left edge, so the row follows that edge
        // when the mask is resized. With the left pivot the row starts at -40 - 15 = -55.
        strip.row->SetAnchors({0, 0.5f}, {0, 0.5f});
        strip.row->SetPivot({0, 0.5f});
        // As the anchors coincide, this is the row's actual size. Ten cards need 10 * 20 + 9 * 10
        // = 290 and fit into the 300.
        strip.row->SetSizeDelta({300, 20});
        strip.row->SetAnchoredPosition({-15, 0});
        auto* layout = rowObject->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = 10;
        // Otherwise the spare width would be shared out among the cards and their edges would
        // leave the 30-unit grid.
        layout->childForceExpandWidth = false;
        layout->childForceExpandHeight = false;
        layout->childAlignment = TextAnchor::MiddleLeft;
        for (int i = 0; i < cards; ++i) strip.cards.push_back(Card(strip.row, i));
        return strip;
    }
    /// The names of the cards the canvas would draw now, in drawing order.
    std::vector<std::string> CollectedCards() {
        // Brings layout up to date first, so the walk sees the cards where the latest changes put
        // them.
        Canvas::ForceUpdateCanvases();
        std::vector<std::string> names;
        for (const Canvas::DrawnGraphic& g : canvas->CollectGraphics()) {
            const std::string& name = g.graphic->gameObject()->name();
            // A prefix test: rfind starting at 0 can match only at the beginning, so badges and
            // the viewport's image are left out.
            if (name.rfind("card", 0) == 0) names.push_back(name);
        }
        return names;
    }

    // Declared before the loop, which is constructed from it; members are initialised in order of
    // declaration.
    HeadlessDisplay display{200, 200};
    FrameLoop loop{display};
    Camera* uiCamera = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasDrawTest, LaterSiblingsDrawOverEarlierOnes) {
    // Red covers x from -70 to 30 and blue from -30 to 70, so -60 is red alone and 0 lies in both.
    Box(canvas->transform(), {100, 100}, {-20, 0}, Color::red());
    Box(canvas->transform(), {100, 100}, {20, 0}, Color::blue());
    EXPECT_TRUE(Near(At(-60, 0), Color32(255, 0, 0)));
    EXPECT_TRUE(Near(At(0, 0), Color32(0, 0, 255))) << "the overlap shows the later one";
    EXPECT_TRUE(Near(At(90, 90), Color32(0, 0, 0))) << "outside both: the camera's clear colour";
}

TEST_F(CanvasDrawTest, FadeGroupsMultiplyTheirAlphaIntoWhatTheyHold) {
    // Transparent, so the group's holder adds no colour of its own to the sampled pixel.
    RectTransform* holder = Box(canvas->transform(), {160, 160}, {0, 0}, Color::clear());
    auto* group = holder->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Box(holder, {100, 100}, {0, 0}, Color::white());
    const Color32 half = At(0, 0);
    // White at half alpha over black gives about 255 * 0.5, or 128.
    EXPECT_NEAR(half.r, 128, 4);
    group->SetAlpha(0);
    EXPECT_TRUE(Near(At(0, 0), Color32(0, 0, 0))) << "an invisible group draws nothing";
}

TEST_F(CanvasDrawTest, AMaskCutsOffWhatLiesOutsideIt) {
    RectTransform* viewport = Box(canvas->transform(), {80, 80}, {0, 0}, Color::clear());
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The child reaches from -90 to 90 but the mask ends at 40, so x = 60 is inside the child and
    // black only because of the mask.
    Box(viewport, {180, 40}, {0, 0}, Color::green());
    EXPECT_TRUE(Near(At(0, 0), Color32(0, 255, 0)));
    EXPECT_TRUE(Near(At(35, 0), Color32(0, 255, 0)));
    EXPECT_TRUE(Near(At(60, 0), Color32(0, 0, 0))) << "beyond the mask's edge";
}

TEST_F(CanvasDrawTest, TheInterfaceSortingLayerDrawsOverTheDefaultOne) {
    Canvas* dialogs = MakeCanvas("Dialogs");
    dialogs->SetSortingLayerName("UI");
    Box(dialogs->transform(), {60, 60}, {0, 0}, Color::white());
    // Made later, but on the default layer with a high order: still underneath.
    Canvas* screens = MakeCanvas("Screens");
    // Order 50 would win within one layer; the test shows that the layer is compared before the
    // order.
    screens->SetSortingOrder(50);
    Box(screens->transform(), {100, 100}, {0, 0}, Color::red());
    EXPECT_TRUE(Near(At(0, 0), Color32(255, 255, 255)));
    // The white box ends at x = 30 and the red one at 50, so this point shows that the lower
    // canvas is drawn as well.
    EXPECT_TRUE(Near(At(40, 0), Color32(255, 0, 0)));
}

TEST_F(CanvasDrawTest, ShadowsAndOutlinesAreDrawnUnderTheGraphic) {
    RectTransform* box = Box(canvas->transform(), {40, 40}, {-40, 0}, Color::red());
    auto* outline = box->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::green();
    // The box covers -60 to -20 and its outline reaches 10 further, to -70 and -10. The samples at
    // -15 and -65 fall into those bands.
    outline->effectDistance = {10, 10};
    RectTransform* other = Box(canvas->transform(), {40, 40}, {40, 0}, Color::white());
    auto* shadow = other->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = Color::blue();
    // The white box covers 20 to 60 across and -20 to 20 up. Shifted, the shadow covers 30 to 70
    // and -30 to 10, so (65, -25) is shadow alone.
    shadow->effectDistance = {10, -10};
    EXPECT_TRUE(Near(At(-40, 0), Color32(255, 0, 0))) << "the graphic stays on top";
    EXPECT_TRUE(Near(At(-40 + 25, 0), Color32(0, 255, 0))) << "the outline shows to the right";
    EXPECT_TRUE(Near(At(-40 - 25, 0), Color32(0, 255, 0))) << "and to the left";
    EXPECT_TRUE(Near(At(40 + 25, -25), Color32(0, 0, 255))) << "the shadow lies right and down";
    EXPECT_TRUE(Near(At(40 - 25, 25), Color32(0, 0, 0))) << "and not up and left";
}

TEST_F(CanvasDrawTest, EachOutlineCopiesWhatTheOnesBeforeLeft) {
    RectTransform* box = Box(canvas->transform(), {20, 20}, {0, 0}, Color::white());
    box->gameObject()->AddComponent<Outline>();
    UIMesh mesh;
    // Builds the mesh by hand and applies the effects in the order the components are returned, so
    // the vertices can be counted without drawing a frame.
    box->GetComponent<ui::Image>()->PopulateMesh(mesh);
    for (auto* effect : box->gameObject()->GetComponents<BaseMeshEffect>()) effect->ModifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 5u * 4u) << "four copies and the graphic";
    // Later vertices are drawn over earlier ones, so the graphic has to come last to stay on top
    // of its copies.
    EXPECT_EQ(mesh.vertices.back().color, Color32(255, 255, 255)) << "the graphic comes last";
    box->gameObject()->AddComponent<Outline>();
    // Empties the mesh so that the second count covers just the second build.
    mesh.Clear();
    box->GetComponent<ui::Image>()->PopulateMesh(mesh);
    for (auto* effect : box->gameObject()->GetComponents<BaseMeshEffect>()) effect->ModifyMesh(mesh);
    // The second outline copies the 5 quads it is given four times and keeps them: 5 * 5 = 25
    // quads of 4 vertices.
    EXPECT_EQ(mesh.vertices.size(), 25u * 4u) << "a second outline thickens the first";
}

TEST_F(CanvasDrawTest, TextIsRasterisedAtTheSizeItShowsOnScreen) {
    GameObject* go = GameObject::Create("Label", canvas->transform());
    go->SetLayer(5);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta({180, 60});
    auto* label = go->AddComponent<Text>();
    label->SetText("Hi");
    label->fontSize = 20;
    label->alignment = TextAnchor::MiddleCenter;
    // The pixel is ignored. The frame is needed because the label has to be drawn before its
    // texture is examined.
    At(0, 0);
    ASSERT_NE(label->mainTexture(), nullptr);
    // Taken at one pixel per unit, so this height also serves as the expected preferred height in
    // canvas units further down.
    const int small = label->mainTexture()->height();
    canvas->GetComponent<CanvasScaler>()->scaleFactor = 2;
    At(0, 0);
    // Asks for the texture again after another frame, since the change of scale takes effect when
    // the label is drawn anew.
    const int large = label->mainTexture()->height();
    EXPECT_NEAR(static_cast<float>(large) / static_cast<float>(small), 2.0f, 0.25f)
        << "twice the pixels per unit, twice the raster: crisp at any size";
    // Its preferred size in canvas units stays about the same.
    EXPECT_NEAR(label->LayoutSizesAlong(1).preferred, static_cast<float>(small), 3.0f);
    loop.Step();
    const engine::Image frame = display.ReadPixels();
    int lit = 0;
    for (int y = 80; y < 120; ++y) {
        // Adds 1 for each bright pixel in the 60 x 40 window around the centre; the comparison
        // counts as 0 or 1.
        for (int x = 70; x < 130; ++x) lit += frame.At(x, y).r > 200;
    }
    EXPECT_GT(lit, 20) << "the glyphs are drawn around the centre";
    EXPECT_EQ(frame.At(5, 5).r, 0) << "and nothing far from it";
}

TEST_F(CanvasDrawTest, ANestedCanvasIsDrawnOnceAndFadesWithTheGroupsAboveIt) {
    RectTransform* holder = Box(canvas->transform(), {160, 160}, {0, 0}, Color::clear());
    GameObject* nested = GameObject::Create("Nested", holder);
    nested->SetLayer(5);
    nested->AddComponent<RectTransform>()->Stretch();
    auto* inner = nested->AddComponent<Canvas>();
    Box(nested->transform(), {100, 100}, {0, 0}, Color(1, 1, 1, 0.5f));
    // Drawing it twice would show: a second half-white layer would raise 128 to about 191.
    EXPECT_NEAR(At(0, 0).r, 128, 4) << "half white over black, once";
    // Makes the nested canvas sort by itself. It must then drop out of its parent's drawing, or it
    // would appear twice.
    inner->overrideSorting = true;
    EXPECT_NEAR(At(0, 0).r, 128, 4) << "drawn on its own, still once";
    holder->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // The box's own alpha and the group's multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(At(0, 0).r, 64, 4) << "the group above the nested canvas fades it";
}

// Checks the collected list and the pixels together, because a mask that merely cut pixels would
// give the same picture while still collecting hidden cards.
TEST_F(CanvasDrawTest, WhatAMaskHidesWhollyIsNeitherCollectedNorDrawn) {
    constexpr int kCards = 10;
    const Strip strip = MakeStrip(kCards);
    RectTransform* viewport = strip.viewport;
    // A node outside any layout, of the default size and placed far off, with its child in view:
    // its own rectangle says nothing about where its children are.
    GameObject* bare = GameObject::Create("bare", viewport);
    bare->SetLayer(5);
    bare->AddComponent<RectTransform>()->SetAnchoredPosition({500, 0});
    // Offsets cancel: 500 - 500 puts the child at x = 0, and y = 30 keeps it inside the mask.
    // Skipping the whole branch because its parent is far away would lose it.
    Box(bare->transform(), {10, 10}, {-500, 30}, Color::red())->gameObject()->SetName("bareChild");

    // Sampled first because At runs a frame, which lays out the row before the graphics are
    // collected. x = -38 is on card 0 and clear of its badge.
    const Color32 left = At(-38, 0);
    std::set<std::string> collected;
    for (const Canvas::DrawnGraphic& g : canvas->CollectGraphics())
        collected.insert(g.graphic->gameObject()->name());
    // Cards 0 and 3 are half in view; card 4 (65 to 85) lies out by more than its own width.
    for (int i = 0; i < kCards; ++i) {
        const bool near = i <= 3;
        EXPECT_EQ(collected.count("card" + std::to_string(i)), near ? 1u : 0u) << "card " << i;
        // A badge goes with its card: badge 3 covers 42 to 48, just past the edge, and is still
        // expected in the list.
        EXPECT_EQ(collected.count("badge" + std::to_string(i)), near ? 1u : 0u) << "badge " << i;
    }
    EXPECT_EQ(collected.count("bareChild"), 1u);
    EXPECT_TRUE(Near(left, Color32(0, 255, 0))) << "the card half in view on the left is drawn";
    EXPECT_TRUE(Near(At(37, 0), Color32(0, 255, 0))) << "and the one on the right, up to the edge";
    EXPECT_TRUE(Near(At(15, 0), Color32(0, 0, 255))) << "the badge of card 2";
    EXPECT_TRUE(Near(At(0, 30), Color32(255, 0, 0))) << "the far-off node's child";
    // Card 3 reaches from 35 to 55, so it was collected and would cover this point if the mask did
    // not cut it.
    EXPECT_TRUE(Near(At(45, 0), Color32(0, 0, 0))) << "nothing past the mask's edge";
}

TEST_F(CanvasDrawTest, TheCellsAMaskShowsFollowEveryChangeOfTheRowAndTheMask) {
    // The walk keeps where the cells lie between frames: each change below must be seen in the
    // next walk, after one walk with the cells as they were.
    struct Change {
        const char* what;
        std::function<void(Strip&)> apply;
        // The expected names in drawing order, so the comparison also catches cards collected in
        // the wrong sequence.
        std::vector<std::string> collected;
    };
    const std::vector<Change> changes = {
        {"nothing", [](Strip&) {}, {"card0", "card1", "card2", "card3"}},
        {"the row scrolled along by four cards",
         [](Strip& s) {
             // Four cards at a pitch of 30 make 120, which puts card 4 exactly where card 0 was.
             s.row->SetAnchoredPosition({-15 - 120, 0});
         },
         {"card4", "card5", "card6", "card7"}},
        {"the row moved below the mask",
         [](Strip& s) {
             // The cards now cover y from -90 to -70. That is 30 below the mask's edge at -40,
             // more than a card's own height.
             s.row->SetAnchoredPosition({-15, -80});
         },
         {}},
        {"a far card moved by hand onto the second's place",
         [](Strip& s) { s.cards[8]->SetAnchoredPosition(s.cards[1]->anchoredPosition()); },
         {"card0", "card1", "card2", "card3", "card8"}},
        {"a card lifted well above the mask",
         [](Strip& s) { s.cards[1]->SetAnchoredPosition(s.cards[1]->anchoredPosition() + Vector2(0, 100)); },
         {"card0", "card2", "card3"}},
        {"the first card destroyed",
         [](Strip& s) { Object::DestroyImmediate(s.cards[0]->gameObject()); },
         {"card1", "card2", "card3", "card4"}},
        {"the first card switched off",
         [](Strip& s) { s.cards[0]->gameObject()->SetActive(false); },
         {"card1", "card2", "card3", "card4"}},
        {"the last card put first",
         [](Strip& s) { s.cards[9]->SetSiblingIndex(0); },
         {"card9", "card0", "card1", "card2"}},
        {"a new card put first",
         [this](Strip& s) { Card(s.row, 10)->SetSiblingIndex(0); },
         {"card10", "card0", "card1", "card2"}},
        {"the mask widened",
         [](Strip& s) {
             // The mask now runs from -100 to 100 and the row, tied to its left edge, starts at
             // -115. Card 7 covers 95 to 115 and is partly in view; card 8 starts at 125.
             s.viewport->SetSizeDelta({200, 80});
         },
         {"card0", "card1", "card2", "card3", "card4", "card5", "card6", "card7"}},
        {"the screen resized",
         [this](Strip&) {
             display.Resize(300, 240);
             // Lets the canvas take up the new screen size before the walk. The mask keeps its
             // size in units, so the same cards remain in view.
             loop.Step();
         },
         {"card0", "card1", "card2", "card3"}},
    };
    for (const Change& change : changes) {
        // Each change gets a new strip, since some of them destroy or reorder cards.
        Strip strip = MakeStrip(10);
        // The result is ignored. This first walk makes the canvas record the unchanged positions,
        // without which a stale record could not show up below.
        CollectedCards();
        change.apply(strip);
        EXPECT_EQ(CollectedCards(), change.collected) << change.what;
        // Takes the row and its cards along, so the next strip is the only one on the canvas.
        Object::DestroyImmediate(strip.viewport->gameObject());
        // Undoes the resize row; the step after it brings the canvas back to 200 x 200 before the
        // next strip is built.
        display.Resize(200, 200);
        loop.Step();
    }
}

}  // namespace
}  // namespace uitest
