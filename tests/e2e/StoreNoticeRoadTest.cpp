// The player is told, calmly and once, when their saved data is damaged, unreadable or cannot be
// saved: a short toast near the bottom of the screen that fades by itself and lets every touch
// through to what lies under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "GameHarness.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StorageNotice.h"
#include "engine/ui/Text.h"
#include "puzzle/LevelData.h"
#include "services/Toast.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using engine::StorageNotice;
using testing_support::TempFolder;

constexpr const char* kToast = "ToastCanvas/Toast";

std::string ToastText(const GameHarness& game) {
    const auto* text = game.Get(std::string(kToast) + "/Label").GetComponent<engine::ui::Text>();
    return text != nullptr ? text->text() : "(no text)";
}

// A point inside both the toast and one of the home tiles under it, if there is one.
std::optional<engine::Vector2> TileUnderTheToast(const GameHarness& game) {
    const engine::Vector2 lo = game.ScreenPoint(kToast, {0, 0}), hi = game.ScreenPoint(kToast, {1, 1});
    engine::Transform* tiles = game.Get("Canvas/HomePanel/Tiles/Content").transform();
    for (int i = 0; i < tiles->childCount(); ++i) {
        const std::string path = "Canvas/HomePanel/Tiles/Content/" + tiles->GetChild(i)->gameObject()->name();
        const engine::Vector2 a = game.ScreenPoint(path, {0, 0}), b = game.ScreenPoint(path, {1, 1});
        const float x0 = std::max(lo.x, a.x), x1 = std::min(hi.x, b.x);
        const float y0 = std::max(lo.y, a.y), y1 = std::min(hi.y, b.y);
        if (x1 - x0 > 20 && y1 - y0 > 20) return engine::Vector2((x0 + x1) / 2, (y0 + y1) / 2);
    }
    return std::nullopt;
}

TEST(StoreNoticeRoadTest, WhatTheDataFolderHoldsAtStartIsToldOnceAndTheToastTakesNoTouch) {
    const std::string record =
        R"({"id":1,"cateId":1,"placedPieces":[],"size":4,"rotate":false,"bigUrl":"","thumbnailUrl":""})";
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
        StorageNotice::Problem problem;
    };
    const Case cases[] = {
        {"a damaged record beside a good one",
         [&](const std::filesystem::path& data) {
             TempFolder::Write(data / "GameDataSaved.json",
                               R"({"levelList":[{"id":2,"rotate":1},)" + record + "]}");
         },
         StorageNotice::Problem::SetAside},
        {"a folder where the progress file belongs",
         [](const std::filesystem::path& data) {
             std::filesystem::create_directories(data / "GameDataSaved.json" / "x");
         },
         StorageNotice::Problem::Unsaved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        c.prepare(data.path());
        GameHarness game(540, 960, GameHarness::Player::Returning, data.path());
        game.Frames(2);
        ASSERT_TRUE(game.IsShown(kToast)) << game.DumpUiTree();
        EXPECT_EQ(ToastText(game), StorageNotice::MessageFor(c.problem));
        game.Seconds(0.3f);
        game.Screenshot(std::string("store-notice-") +
                        (c.problem == StorageNotice::Problem::SetAside ? "aside" : "unsaved"));

        // A touch on the toast reaches the tile under it.
        const auto through = TileUnderTheToast(game);
        ASSERT_TRUE(through) << "no tile under the toast\n" << game.DumpUiTree();
        game.Tap(*through);
        game.Seconds(0.8f);
        EXPECT_TRUE(game.IsShown("CategoryListDialog/Frame")) << game.DumpUiTree();

        // It goes by itself.
        if (c.problem == StorageNotice::Problem::SetAside) {
            game.Seconds(jigsaw::Toast::kShowSeconds + 2 * jigsaw::Toast::kFadeSeconds);
            EXPECT_FALSE(game.IsShown(kToast));
        }
    }
}

TEST(StoreNoticeRoadTest, ASaveThatFailsDuringPlayIsTold) {
    GameHarness game(540, 960);
    EXPECT_FALSE(game.IsShown(kToast));
    // The disk refuses the progress file from now on (a folder has taken its place).
    std::filesystem::create_directories(game.dataFolder() / "GameDataSaved.json" / "x");
    ASSERT_NE(jigsaw::SelectDifficultyDialog::ShowDialog(std::make_shared<jigsaw::LevelData>(3, 1, 4, false)),
              nullptr);
    game.Seconds(0.6f);
    game.Tap("SelectDifficultyDialog/Frame/StartButton");
    game.Seconds(2.0f);
    ASSERT_TRUE(game.IsShown(kToast)) << game.DumpUiTree();
    EXPECT_EQ(ToastText(game), StorageNotice::MessageFor(StorageNotice::Problem::SaveFailed));
    EXPECT_TRUE(game.IsShown("Canvas/GamePanel")) << "the game goes on";
}

}  // namespace
}  // namespace e2e
