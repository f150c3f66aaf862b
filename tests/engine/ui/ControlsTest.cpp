// Sliders, images and picture views: value rules and dragging, nine-slice geometry, fills, and the
// picture's texture coordinates through a material's tiling and offset.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "UiScene.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/UITweens.h"

namespace uitest {
namespace {

// Checks sliders, images and picture views by building small element trees on the scene that
// UiScene provides. The geometry tests call PopulateMesh directly and read the vertices, so they
// need no frames. The slider drag and the tweens go through real frames and pointer gestures, with
// the values read back afterwards. Positions in a mesh are relative to the element's centre, which
// is why a 300 wide card runs from -150 to 150. A mesh that is reused is cleared before it is
// filled again.
class ControlsTest : public UiScene {
protected:
    /// A horizontal slider 600 wide with a fill and a handle, as a template would build it.
    Slider* MakeSlider() {
        RectTransform* root = Node("Slider", {600, 80});
        root->gameObject()->AddComponent<ui::Image>();
        // The area is stretched over the root, so the handle's anchors are fractions of the whole
        // 600 wide track. DraggingTheHandleMovesTheValueAndTheFill relies on this when it turns a
        // distance into a value.
        RectTransform* area = Node("HandleArea", {0, 0}, {}, root);
        area->Stretch();
        RectTransform* handle = Node("Handle", {60, 80}, {}, area);
        handle->gameObject()->AddComponent<ui::Image>();
        RectTransform* fill = Node("Fill", {0, 0}, {}, root);
        fill->gameObject()->AddComponent<ui::Image>();
        auto* slider = root->gameObject()->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        return slider;
    }
};

TEST_F(ControlsTest, SliderValuesKeepToTheRangeAndReportOnlyChanges) {
    struct Case {
        float min, max;
        bool whole;
        float set;
        float expected;
        bool reported;
    };
    // Each case starts at its minimum. Setting -3 clamps to 0 and 4.2 rounds to 4, both equal to
    // the starting value, so neither is reported. 6.4 rounds down to 6 and 6.6 up to 7, while 42
    // is clamped to 10.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f, true}, {0, 1, false, 2, 1, true},    {0, 1, false, -3, 0, false},
        {4, 10, true, 6.4f, 6, true},      {4, 10, true, 6.6f, 7, true}, {4, 10, true, 4.2f, 4, false},
        {4, 10, true, 42, 10, true},
    };
    for (const Case& c : cases) {
        Slider* slider = MakeSlider();
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        // The minimum is the baseline that decides whether the later SetValue counts as a change,
        // so it has to be in place before the listener starts counting.
        slider->SetValueWithoutNotify(c.min);
        std::vector<float> reports;
        slider->onValueChanged.Add([&reports](float v) { reports.push_back(v); });
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << "set " << c.set;
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u) << "set " << c.set;
        if (c.reported && !reports.empty()) EXPECT_FLOAT_EQ(reports[0], c.expected);
        // The raw input is repeated, not the stored result: 42 becomes 10 again, and the
        // comparison has to be made after clamping and rounding for this to stay silent.
        slider->SetValue(c.set);
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u) << "the same value again reports nothing";
        // The slider goes before `reports` leaves scope, because its listener holds a reference to
        // that vector.
        Object::DestroyImmediate(slider->gameObject());
    }
}

TEST_F(ControlsTest, DraggingTheHandleMovesTheValueAndTheFill) {
    Slider* slider = MakeSlider();
    slider->SetMinValue(2);
    slider->SetMaxValue(12);
    slider->SetWholeNumbers(true);
    slider->SetValue(2);
    Frames(1);
    std::vector<float> reports;
    slider->onValueChanged.Add([&reports](float v) { reports.push_back(v); });

    // Grab the handle (at the start) and drag it three fifths along the track.
    const Vector2 grab = ScreenOf(slider->handleRect());
    // 360 of the 600 wide track is 0.6, and 2 + 0.6 * 10 gives 8. The distance is added in screen
    // pixels, so the sum holds only while one canvas unit covers one pixel.
    Drag(grab, grab + Vector2(360, 0), 6);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_FALSE(reports.empty());
    // Only the last report is pinned down. The values passed on the way depend on how the drag is
    // divided into steps.
    EXPECT_FLOAT_EQ(reports.back(), 8);
    EXPECT_NEAR(slider->fillRect()->anchorMax().x, 0.6f, 1e-4f) << "the fill reaches the value";
    EXPECT_NEAR(slider->handleRect()->anchorMin().x, 0.6f, 1e-4f);

    // Pressing the track far right jumps there; dragging past the end stops at the maximum.
    Drag(ScreenOf(slider->rectTransform(), {0.9f, 0.5f}), ScreenOf(slider->rectTransform(), {1.5f, 0.5f}), 3);
    // The press at 0.9 alone would give 2 + 0.9 * 10 = 11, so reaching 12 shows that the drag went
    // on from there and was clamped at the end.
    EXPECT_FLOAT_EQ(slider->value(), 12);

    slider->SetInteractable(false);
    Drag(ScreenOf(slider->rectTransform(), {0.5f, 0.5f}), ScreenOf(slider->rectTransform(), {0.1f, 0.5f}), 3);
    EXPECT_FLOAT_EQ(slider->value(), 12) << "a switched-off slider does not move";
}

// Only the size matters to these tests: texture coordinates are fractions of the width and height,
// and the pixels are never read here.
std::shared_ptr<Texture2D> Blank(int w, int h) {
    return std::make_shared<Texture2D>(w, h);
}

// Collects the columns of a mesh. Neighbouring quads repeat the x of their common edge, so values
// closer than 0.001 count as one, and sorting makes the result independent of the vertex order.
std::vector<float> DistinctXs(const UIMesh& mesh) {
    std::vector<float> xs;
    for (const UIVertex& v : mesh.vertices) {
        bool seen = false;
        for (float x : xs) seen = seen || std::fabs(x - v.position.x) < 1e-3f;
        if (!seen) xs.push_back(v.position.x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST_F(ControlsTest, NineSliceCornersKeepTheirSizeAndShrinkOnlyWhenTheyMust) {
    RectTransform* rect = Node("Card", {300, 200});
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    // Borders of 40 on each side of a 96 pixel texture leave 16 pixels for the middle. On the 300
    // wide card that puts the inner columns at -150 + 40 = -110 and 150 - 40 = 110.
    image->SetSprite(Sprite::FromTexture(Blank(96, 96), {40, 40, 40, 40}));
    image->type = ui::Image::Type::Sliced;
    UIMesh mesh;
    image->PopulateMesh(mesh);
    EXPECT_EQ(mesh.indices.size(), 9u * 6u) << "nine quads";
    EXPECT_EQ(DistinctXs(mesh), (std::vector<float>{-150, -110, 110, 150}));
    // The starting values are the wrong extremes on purpose: if no vertex lay on an inner column,
    // they would stay at 1 and 0 and the checks below would fail.
    float uMin = 1, uMax = 0;
    for (const UIVertex& v : mesh.vertices) {
        if (std::fabs(v.position.x + 110) < 1e-3f) uMin = std::min(uMin, v.uv.x);
        if (std::fabs(v.position.x - 110) < 1e-3f) uMax = std::max(uMax, v.uv.x);
    }
    EXPECT_NEAR(uMin, 40.0f / 96, 1e-4f) << "the corner shows exactly its 40 pixels";
    EXPECT_NEAR(uMax, 56.0f / 96, 1e-4f);

    // Two 40 wide corners need 80 but only 60 is there, so each gets 30. The two inner columns
    // then meet at 0, leaving three distinct positions.
    rect->SetSizeDelta({60, 200});
    mesh.Clear();
    image->PopulateMesh(mesh);
    EXPECT_EQ(DistinctXs(mesh), (std::vector<float>{-30, 0, 30}))
        << "too narrow: the corners share the width";

    image->fillCenter = false;
    // The width returns to 300 so that the middle has an area of its own again before its absence
    // is counted.
    rect->SetSizeDelta({300, 200});
    mesh.Clear();
    image->PopulateMesh(mesh);
    EXPECT_EQ(mesh.indices.size(), 8u * 6u) << "a frame without its middle";
}

TEST_F(ControlsTest, FilledImagesAndPictureCoordinates) {
    RectTransform* rect = Node("Bar", {400, 100});
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    image->type = ui::Image::Type::Filled;
    image->SetFillAmount(0.25f);
    UIMesh mesh;
    image->PopulateMesh(mesh);
    // A quarter of 400 is 100, measured from the left edge at -200.
    EXPECT_EQ(DistinctXs(mesh), (std::vector<float>{-200, -100}));
    image->fillOrigin = 1;
    mesh.Clear();
    image->PopulateMesh(mesh);
    EXPECT_EQ(DistinctXs(mesh), (std::vector<float>{100, 200})) << "filling from the right";

    RectTransform* pictureRect = Node("Picture", {400, 400});
    auto* picture = pictureRect->gameObject()->AddComponent<RawImage>();
    picture->SetTexture(Blank(8, 8));
    picture->uvRect = Rect(0.5f, 0, 0.5f, 0.5f);
    EXPECT_EQ(picture->EffectiveUvRect(), Rect(0.5f, 0, 0.5f, 0.5f));
    picture->material = std::make_shared<Material>();
    picture->material->SetMainTextureScale({2, 3});
    picture->material->SetMainTextureOffset({0.1f, 0.2f});
    // The material's tiling scales the rectangle and its offset is then added: x is 0.5 * 2 + 0.1
    // = 1.1, y is 0 * 3 + 0.2 = 0.2, and the size becomes 0.5 * 2 by 0.5 * 3.
    const Rect uv = picture->EffectiveUvRect();
    EXPECT_NEAR(uv.x, 1.1f, 1e-5f);
    EXPECT_NEAR(uv.y, 0.2f, 1e-5f);
    EXPECT_NEAR(uv.width, 1.0f, 1e-5f);
    EXPECT_NEAR(uv.height, 1.5f, 1e-5f);
    EXPECT_EQ(picture->mainTexture(), picture->texture().get()) << "its own texture wins over the material's";

    // A negative tiling mirrors: the left edge samples the offset and the coordinates fall to the right.
    picture->uvRect = Rect(0, 0, 1, 1);
    picture->material->SetMainTextureScale({-2, 1});
    picture->material->SetMainTextureOffset({0.5f, 0});
    UIMesh mirrored;
    picture->PopulateMesh(mirrored);
    // Without vertices the loop below would check nothing and still pass.
    ASSERT_FALSE(mirrored.vertices.empty());
    for (const UIVertex& v : mirrored.vertices) {
        // The left edge has 0 * -2 + 0.5 = 0.5 and the right edge 1 * -2 + 0.5 = -1.5.
        const float expected = v.position.x < 0 ? 0.5f : -1.5f;
        EXPECT_NEAR(v.uv.x, expected, 1e-5f) << "at x " << v.position.x;
    }
}

TEST_F(ControlsTest, InterfaceTweensReachTheirEndsAndStopWithTheirObject) {
    RectTransform* panel = Node("Panel", {200, 200}, {0, 0});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* image = panel->gameObject()->AddComponent<ui::Image>();
    UITweens::Fade(group, 0, 0.5f);
    UITweens::Fade(image, 0.25f, 0.5f);
    UITweens::AnchorPos(panel, {300, -100}, 0.5f);
    Frames(16);
    // The wide band accepts different easing curves and still rules out a fade that jumps to its
    // end or never starts.
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 0.8f) << "half way";
    Frames(20);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    EXPECT_EQ(panel->anchoredPosition(), Vector2(300, -100));

    UITweens::SizeDelta(panel, {400, 400}, 0.5f);
    Frames(5);
    // The object goes while its size tween is still under way, so the frames that follow run the
    // tween past the loss of its target.
    Object::Destroy(panel->gameObject());
    Frames(40);  // the tween runs on with nothing to change
    EXPECT_EQ(Tweens::Kill(panel), 0) << "and ended itself";
}

}  // namespace
}  // namespace uitest
