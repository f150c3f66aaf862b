// The canvas scaler: the 1080 x 1920 reference laid out on phone and tablet screens, matched to
// the width or the height, and re-laid out when the window changes size.
#include <algorithm>
#include <cmath>
#include <string>

#include "UiScene.h"

namespace uitest {
namespace {

struct ScreenCase {
    int width, height;
    float match;
    float scale;
    Vector2 canvasSize;
};

using CanvasScalerTest = UiScene;

// Sets the screen and the scaler's match and lays the canvases out; names the case for messages.
std::string LayOut(CanvasScaler& scaler, int width, int height, float match) {
    Screen::SetResolution(width, height);
    scaler.SetMatchWidthOrHeight(match);
    Canvas::ForceUpdateCanvases();
    return std::to_string(width) + "x" + std::to_string(height) + " match " + std::to_string(match);
}

TEST_F(CanvasScalerTest, TheReferenceCanvasFitsEachScreen) {
    const ScreenCase cases[] = {
        {1080, 1920, 0, 1.0f, {1080, 1920}},
        {1080, 1920, 1, 1.0f, {1080, 1920}},
        // A 3:4 tablet: by width the canvas grows taller; by height it grows wider.
        {1536, 2048, 0, 1536.0f / 1080, {1080, 1440}},
        {1536, 2048, 1, 2048.0f / 1920, {1440, 1920}},
        {720, 1280, 0, 720.0f / 1080, {1080, 1920}},
        {720, 1280, 1, 1280.0f / 1920, {1080, 1920}},
        // Halfway blends the two ratios in log space.
        {1536,
         2048,
         0.5f,
         std::sqrt((1536.0f / 1080) * (2048.0f / 1920)),
         {1536 / std::sqrt((1536.0f / 1080) * (2048.0f / 1920)),
          2048 / std::sqrt((1536.0f / 1080) * (2048.0f / 1920))}},
    };
    for (const ScreenCase& c : cases) {
        const std::string what = LayOut(*scaler, c.width, c.height, c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << what;
        const Vector2 size = canvas->rectTransform()->rect().size();
        EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f) << what;
        EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f) << what;
        // The canvas covers the screen exactly.
        const auto corners = canvas->rectTransform()->GetWorldCorners();
        const Vector3 low = camera->WorldToScreenPoint(corners[0]);
        const Vector3 high = camera->WorldToScreenPoint(corners[2]);
        EXPECT_NEAR(low.x, 0, 0.05f) << what;
        EXPECT_NEAR(low.y, 0, 0.05f) << what;
        EXPECT_NEAR(high.x, c.width, 0.05f) << what;
        EXPECT_NEAR(high.y, c.height, 0.05f) << what;
    }
}

TEST_F(CanvasScalerTest, TheShortSideBoundKeepsTurnedScreensLaidOutAndLargeEnough) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // The short side holds at least 1080 units; within that the factor is raised to 0.5.
    const Case cases[] = {
        // A phone upright, matched by width: untouched.
        {540, 960, 0, 0.5f},
        // A turned phone matched by height would draw at 540 / 1920; raised to 0.5.
        {960, 540, 1, 0.5f},
        // A turned phone still matched by width would leave 607 units of height: lowered.
        {960, 540, 0, 0.5f},
        // A 4:3 window matched by height: raised to 0.5, its short side has room for more.
        {1024, 768, 1, 0.5f},
        // Large windows keep their match.
        {1920, 1080, 1, 1080.0f / 1920},
        {768, 1024, 1, 1024.0f / 1920},
        // A small 3:4 window cannot reach 0.5: its 480 pixels hold 1080 units.
        {480, 640, 1, 480.0f / 1080},
    };
    scaler->minShortSide = 1080;
    scaler->preferredMinFactor = 0.5f;
    for (const Case& c : cases) {
        const std::string what = LayOut(*scaler, c.width, c.height, c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << what;
        const Vector2 size = canvas->rectTransform()->rect().size();
        EXPECT_GE(std::min(size.x, size.y), 1080 - 0.05f) << what;
    }
    // The fit multiplies whatever the bounds gave.
    Screen::SetResolution(960, 540);
    scaler->fitScale = 0.8f;
    scaler->SetMatchWidthOrHeight(1);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 0.4f, 1e-4f);
}

TEST_F(CanvasScalerTest, AnchoredElementsFollowAResize) {
    // A bar pinned to the bottom edge across the width, and a badge in the top right corner.
    RectTransform* bar = Node("Bar", {0, 200});
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetAnchoredPosition({0, 0});
    bar->SetSizeDelta({0, 200});
    RectTransform* badge = Node("Badge", {100, 100});
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetAnchoredPosition({-20, -20});
    for (const Vector2 screen :
         {Vector2(1080, 1920), Vector2(1536, 2048), Vector2(720, 1280), Vector2(1920, 1080)}) {
        Screen::SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Frames(1);
        const float s = canvas->scaleFactor();
        const Vector2 barLow = ScreenOf(bar, {0, 0});
        const Vector2 barHigh = ScreenOf(bar, {1, 1});
        EXPECT_NEAR(barLow.x, 0, 0.05f);
        EXPECT_NEAR(barLow.y, 0, 0.05f);
        EXPECT_NEAR(barHigh.x, screen.x, 0.05f) << "the bar spans the new width";
        EXPECT_NEAR(barHigh.y, 200 * s, 0.05f);
        const Vector2 badgeCorner = ScreenOf(badge, {1, 1});
        EXPECT_NEAR(badgeCorner.x, screen.x - 20 * s, 0.05f) << "the badge keeps its margin";
        EXPECT_NEAR(badgeCorner.y, screen.y - 20 * s, 0.05f);
    }
}

}  // namespace
}  // namespace uitest
