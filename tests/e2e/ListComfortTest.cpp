// The lists as a desktop player meets them: a notch of the mouse wheel scrolls about a third of
// the list's view, an empty My Puzzles tab says so and how to begin, and every tab's label reads
// clearly on its face, selected or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "dialogs/Dialog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "puzzle/LevelData.h"
#include "storage/GameProgressManager.h"

namespace e2e {
namespace {

constexpr const char* kMine = "MyJigsawDialog/Frame";

// Screen pixels between the top of the list's first card and the top of its view.
float ContentTop(const GameHarness& game, const std::string& view) {
    return game.ScreenPoint(view + "/Content", {0.5f, 1}).y - game.ScreenPoint(view, {0.5f, 1}).y;
}

TEST(ListComfortTest, AWheelNotchScrollsAboutAThirdOfTheView) {
    struct Case {
        const char* what;
        const char* opener;  // tapped on the home screen first, if any
        std::string view;
    };
    const Case cases[] = {
        {"the home tiles", nullptr, "Canvas/HomePanel/Tiles"},
        {"a category's pictures", "Canvas/HomePanel/Tiles/Content/Tile_Nature",
         "CategoryListDialog/Frame/List"},
    };
    for (const Case& c : cases) {
        GameHarness game(540, 960);
        if (c.opener != nullptr) {
            game.Tap(c.opener);
            game.Seconds(0.8f);
        }
        ASSERT_TRUE(game.IsShown(c.view)) << c.what << "\n" << game.DumpUiTree();
        const float viewHeight =
            game.ScreenPoint(c.view, {0.5f, 1}).y - game.ScreenPoint(c.view, {0.5f, 0}).y;
        const engine::Vector2 over = game.ScreenPoint(c.view, {0.5f, 0.5f});
        const float before = ContentTop(game, c.view);
        game.Wheel(over, {0, -1});  // one notch toward the player: further down the list
        game.Frames(2);
        const float step = ContentTop(game, c.view) - before;
        EXPECT_GE(step, viewHeight * 0.25f) << c.what;
        EXPECT_LE(step, viewHeight * 0.45f) << c.what;

        // Back up past the top: the list stops at its start instead of stretching beyond it.
        game.Wheel(over, {0, 3});
        game.Frames(1);
        EXPECT_NEAR(ContentTop(game, c.view), before, 1.0f) << c.what << ": held at the top";
        game.Screenshot(std::string("list-wheel-") + (c.opener ? "category" : "home"));
    }
}

std::string ShownText(const GameHarness& game, const std::string& path) {
    if (!game.IsShown(path)) return "(hidden)";
    const auto* text = game.Get(path).GetComponent<engine::ui::Text>();
    return text != nullptr ? text->text() : "(no text)";
}

TEST(ListComfortTest, EmptyTabsOfMyPuzzlesSayWhatToDo) {
    struct Case {
        const char* what;
        bool unfinishedRecord;
        bool finishedRecord;
    };
    const Case cases[] = {
        {"nothing played", false, false},
        {"one puzzle under way", true, false},
        {"one puzzle finished", false, true},
    };
    for (const Case& c : cases) {
        GameHarness game(540, 960);
        auto& store = jigsaw::GameProgressManager::Instance();
        if (c.unfinishedRecord) {
            auto record = std::make_shared<jigsaw::LevelData>(1, 1, 3, false);
            record->placedPieces.emplace_back(1.0f, 1.0f);
            store.AddNewPlayedData(record);
        }
        if (c.finishedRecord) {
            auto record = std::make_shared<jigsaw::LevelData>(2, 1, 2, false);
            for (float x : {1.0f, 2.0f})
                for (float y : {1.0f, 2.0f}) record->placedPieces.emplace_back(x, y);
            store.AddNewPlayedData(record);
        }
        game.Tap("Canvas/HomePanel/Buttons/MyPuzzlesButton");
        game.Seconds(0.8f);
        const std::string empty = std::string(kMine) + "/Empty/Text";
        const std::string unfinishedText = ShownText(game, empty);
        game.Screenshot(std::string("my-puzzles-empty-") + (c.unfinishedRecord ? "no" : "yes"));
        game.Tap(std::string(kMine) + "/Tabs/FinishedTab");
        game.Frames(2);
        const std::string finishedText = ShownText(game, empty);

        if (c.unfinishedRecord) {
            EXPECT_EQ(unfinishedText, "(hidden)") << c.what;
        } else {
            EXPECT_NE(unfinishedText.find("No puzzles in progress"), std::string::npos)
                << c.what << ": " << unfinishedText;
            EXPECT_NE(unfinishedText.find("Pick a picture"), std::string::npos) << c.what << ": how to start";
        }
        if (c.finishedRecord) {
            EXPECT_EQ(finishedText, "(hidden)") << c.what;
        } else {
            EXPECT_NE(finishedText.find("No finished puzzles"), std::string::npos)
                << c.what << ": " << finishedText;
        }
    }
}

// The WCAG contrast ratio of two colours (1 to 21).
float Contrast(engine::Color a, engine::Color b) {
    const auto luminance = [](engine::Color c) {
        const auto linear = [](float v) {
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Each shown text of the tab with the shown face drawn right under it (draw order is tree order).
void TextsOnFaces(const engine::Transform* node, engine::Color& face,
                  std::vector<std::pair<engine::Color, engine::Color>>& found) {
    const engine::GameObject* go = node->gameObject();
    if (!go->activeSelf()) return;
    if (const auto* image = go->GetComponent<engine::ui::Image>();
        image != nullptr && image->color().a > 0.5f)
        face = image->color();
    if (const auto* text = go->GetComponent<engine::ui::Text>()) found.emplace_back(text->color(), face);
    for (int i = 0; i < node->childCount(); ++i) TextsOnFaces(node->GetChild(i), face, found);
}

TEST(ListComfortTest, TheTabLabelsReadClearlySelectedOrNot) {
    GameHarness game(540, 960);
    game.Tap("Canvas/HomePanel/Buttons/MyPuzzlesButton");
    game.Seconds(0.8f);
    game.Screenshot("my-puzzles-tabs");
    for (const char* tab : {"InProgressTab", "FinishedTab"}) {
        engine::Color face{1, 1, 1, 1};
        std::vector<std::pair<engine::Color, engine::Color>> pairs;
        TextsOnFaces(game.Get(std::string(kMine) + "/Tabs/" + tab).transform(), face, pairs);
        ASSERT_FALSE(pairs.empty()) << tab;
        // The topmost label is the one the player reads.
        const auto [ink, paper] = pairs.back();
        EXPECT_GE(Contrast(ink, paper), 4.5f) << tab << (tab[0] == 'I' ? " (selected)" : " (not selected)");
    }
}

}  // namespace
}  // namespace e2e
