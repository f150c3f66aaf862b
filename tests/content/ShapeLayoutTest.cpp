// Laying the authored trees out for the window's shape: a node takes its landscape place when the
// window turns wide and its authored place back when it turns upright, copies included; a dialog
// frame too large for its canvas is fitted with a margin, never enlarged.
#include <gtest/gtest.h>

#include <string>

#include "content/dialogs/DialogFit.h"
#include "content/scene/ShapeLayout.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using jigsaw::content::DialogFit;
using jigsaw::content::Placement;
using jigsaw::content::ShapeLayout;

class ShapeLayoutTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
        engine::Screen::SetResolution(540, 960);
    }
};

void ExpectPlaced(const RectTransform& rect, const Placement& p, const std::string& what) {
    EXPECT_EQ(rect.anchorMin(), p.anchorMin) << what;
    EXPECT_EQ(rect.anchorMax(), p.anchorMax) << what;
    EXPECT_EQ(rect.sizeDelta(), p.size) << what;
    EXPECT_EQ(rect.anchoredPosition(), p.position) << what;
}

TEST_F(ShapeLayoutTest, NodesSwitchPlacesWithTheWindowsOrientationAndCopiesFollowTheirOwnNodes) {
    engine::Screen::SetResolution(540, 960);
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<RectTransform>();
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetSizeDelta({300, 100});
    rect->SetAnchoredPosition({0, -200});
    const Placement upright = Placement::Of(*rect);
    const Placement wide = Placement::At({0, 0.5f}, {200, 400}, {150, 0});
    auto* layout = root->AddComponent<ShapeLayout>();
    layout->Add(rect, wide);
    layout->Apply();
    ExpectPlaced(*rect, upright, "upright");

    struct Step {
        int width, height;
        bool landscape;
    };
    // A square window counts as upright; the switch goes both ways.
    for (const Step step :
         {Step{960, 540, true}, Step{800, 800, false}, Step{1920, 1080, true}, Step{768, 1024, false}}) {
        engine::Screen::SetResolution(step.width, step.height);
        layout->Apply();
        const std::string what = std::to_string(step.width) + "x" + std::to_string(step.height);
        EXPECT_EQ(layout->landscape(), step.landscape) << what;
        ExpectPlaced(*rect, step.landscape ? wide : upright, what);
    }

    GameObject* copy = GameObject::Instantiate(root);
    auto* copiedChild = dynamic_cast<RectTransform*>(copy->transform()->Find("Child"));
    ASSERT_NE(copiedChild, nullptr);
    engine::Screen::SetResolution(960, 540);
    copy->GetComponent<ShapeLayout>()->Apply();
    ExpectPlaced(*copiedChild, wide, "copy");
    ExpectPlaced(*rect, upright, "the original is left alone");
}

TEST(DialogFitTest, AFrameIsShrunkToFitWithItsMarginAndNeverEnlarged) {
    struct Case {
        Vector2 frame, canvas;
        float fit;
    };
    const Case cases[] = {
        {{900, 1000}, {1080, 1920}, 1.0f},                    // room to spare
        {{960, 1650}, {1920, 1080}, (1080 - 72) / 1650.0f},   // too tall for a turned phone
        {{1840, 1000}, {1440, 1080}, (1440 - 72) / 1840.0f},  // too wide for a 4:3 window
        {{1000, 1000}, {1072, 1072}, 1.0f},                   // exactly the margin
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DialogFit::FitFor(c.frame, c.canvas, 36), c.fit, 1e-5f) << c.frame.x << "x" << c.frame.y;
}

}  // namespace
