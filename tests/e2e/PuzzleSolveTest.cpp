// The puzzle played through the real game: a record and picture handed over as the difficulty
// dialog does, the puzzle screen built behind the curtain, and the pieces pulled out of the tray
// with the pointer and dropped on their cells.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "GameHarness.h"
#include "core/EventDispatcherExtension.h"
#include "core/MultiValue.h"
#include "core/Reg.h"
#include "core/events/AppEventType.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/LevelData.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PiecesContainer.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

namespace e2e {
namespace {

using Core::Events::AppEventType;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class SolvedRecorder {
public:
    SolvedRecorder() {
        Core::Reg::EventDispatcher().AddEventListener(AppEventType::JIGSAW_SOLOVED,
                                                      {this, &SolvedRecorder::On});
    }
    ~SolvedRecorder() {
        Core::Reg::EventDispatcher().RemoveEventListener(AppEventType::JIGSAW_SOLOVED,
                                                         {this, &SolvedRecorder::On});
    }
    void On(Core::Events::AppEvent& evt) { events.push_back(evt.value); }
    std::vector<std::any> events;
};

std::shared_ptr<engine::Texture2D> Picture() {
    engine::Image image(240, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            image.Set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 160, 255});
    return std::make_shared<engine::Texture2D>(std::move(image));
}

class PuzzleSolveTest : public ::testing::Test {
protected:
    /// Starts a puzzle as the difficulty dialog does and waits for the screen to come up.
    void Start(int n) {
        record = std::make_shared<jigsaw::LevelData>(4, 1, n, false);
        Core::EventDispatcherExtension::DispatchEvent(Core::Reg::EventDispatcher(),
                                                      AppEventType::SET_GAME_DIFFICULTY, record, Picture());
        game.Seconds(1.0f);
        ASSERT_TRUE(game.IsShown("Canvas/GamePanel"));
    }
    jigsaw::PieceListView& Tray() { return *jigsaw::PieceListView::Instance(); }
    jigsaw::PiecesContainer& Pieces() { return *jigsaw::PiecesContainer::Instance(); }
    GameObject* FirstTrayPiece() {
        return Tray()
            .content->transform()
            ->GetChild(0)
            ->GetComponentInChildren<jigsaw::Piece>()
            ->gameObject();
    }
    Vector2 BoardScreen(Vector3 world) {
        const Vector3 s = jigsaw::GameCamera::Instance()->camera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vector3 Target(GameObject* piece) {
        const auto cell = Pieces().piecePositions.at(piece->name());
        return Pieces().PiecePosition({cell.x, cell.y, 0});
    }
    /// Pulls the first tray piece up out of the strip and drops it on its cell.
    GameObject* PullFirstOntoItsCell() {
        GameObject* piece = FirstTrayPiece();
        auto* slot = dynamic_cast<engine::ui::RectTransform*>(piece->transform()->parent());
        const auto corners = slot->GetWorldCorners();
        const Vector3 s =
            jigsaw::GameCamera::Instance()->uiCamera()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        // A piece leaves the tray held 0.015 of its scale right of and below the finger.
        const float l = piece->GetComponent<jigsaw::Piece>()->scale.x * Pieces().transform()->lossyScale().x;
        const Vector3 finger = Target(piece) + Vector3(0.015f, -0.015f, 0) * l;
        const Vector2 from{s.x, s.y}, to = BoardScreen(finger);
        if (std::abs(to.x - from.x) < std::abs(to.y - from.y)) {
            // Mostly upwards: out of the strip and on to the cell in one drag.
            game.Drag(from, to, 20);
            ++releases;
        } else {
            // A sideways drag would scroll the strip: pull the piece straight up onto the board
            // first, then carry it over.
            game.Drag(from, from + Vector2(0, 200), 12);
            game.Frames(2);
            const Vector3 grip = piece->GetComponent<jigsaw::Piece>()->GetCenterPosition();
            game.Drag(BoardScreen(grip), BoardScreen(grip + Target(piece) - piece->transform()->position()),
                      12);
            releases += 2;
        }
        game.Frames(2);
        return piece;
    }

    GameHarness game{540, 960};
    /// Releases of a held piece so far: each counts as a move.
    int releases = 0;
    std::shared_ptr<jigsaw::LevelData> record;
};

TEST_F(PuzzleSolveTest, ThreeByThreeSolvedFromTheTrayReportsOnce) {
    SolvedRecorder solved;
    Start(3);
    ASSERT_EQ(Tray().slotCount(), 9);
    game.Screenshot("puzzle-3x3-start");
    for (int i = 0; i < 9; ++i) {
        GameObject* piece = PullFirstOntoItsCell();
        ASSERT_EQ(piece->transform()->parent(),
                  jigsaw::GameOperatorByBoxCollider::Instance()->puzzleContainer->transform())
            << piece->name() << " after " << i << " pieces";
    }
    EXPECT_TRUE(record->isComplete());
    game.Seconds(2.0f);
    ASSERT_EQ(solved.events.size(), 1u);
    const auto value =
        std::any_cast<Core::MultiValue<int, float, std::shared_ptr<jigsaw::LevelData>>>(solved.events[0]);
    EXPECT_EQ(value.v1(), releases);
    EXPECT_EQ(value.v3(), record);
    game.Seconds(1.0f);
    EXPECT_EQ(solved.events.size(), 1u);
    game.Screenshot("puzzle-3x3-solved");
}

TEST_F(PuzzleSolveTest, HalfSolvedEightByEightBoard) {
    Start(8);
    // A few by hand, the rest of the top half by hints, as a player who asked for help would.
    for (int i = 0; i < 4; ++i) PullFirstOntoItsCell();
    auto* puzzle = jigsaw::GameOperatorByBoxCollider::Instance()->jigsawPuzzle;
    int guard = 0;
    while (record->placedPieces.size() < 32 && guard++ < 200) {
        puzzle->OnHintClick();
        game.Frames(1);
    }
    game.Seconds(1.0f);
    const auto shot = game.Screenshot("puzzle-half-solved-8x8");
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(record->placedPieces.size(), 32u);
    EXPECT_EQ(Tray().slotCount(), 32);
    // A placed piece shows its part of the picture where its cell is.
    const auto cell = record->placedPieces.front();
    GameObject* placed = Pieces().neighborGrid[static_cast<int>(cell.x)][static_cast<int>(cell.y)];
    const engine::Color32 seen =
        game.PixelAt(BoardScreen(placed->GetComponent<jigsaw::Piece>()->GetCenterPosition()));
    const int px = static_cast<int>((cell.x - 0.5f) / 8 * 240),
              py = static_cast<int>((cell.y - 0.5f) / 8 * 240);
    EXPECT_NEAR(seen.r, px, 40);
    EXPECT_NEAR(seen.g, py, 40);
}

// The cells of the one record in the progress file as it is on disk now.
std::vector<std::pair<float, float>> SavedCells(const std::filesystem::path& file) {
    std::vector<std::pair<float, float>> cells;
    const auto json = nlohmann::json::parse(testing_support::TempFolder::Read(file), nullptr, false);
    if (!json.is_object() || !json["levelList"].is_array() || json["levelList"].size() != 1)
        return {{-1, -1}};
    for (const auto& cell : json["levelList"][0]["placedPieces"])
        cells.emplace_back(cell["x"].get<float>(), cell["y"].get<float>());
    return cells;
}

int SavedHints(const std::filesystem::path& file) {
    const auto json = nlohmann::json::parse(testing_support::TempFolder::Read(file), nullptr, false);
    if (!json.is_object() || !json.contains("int") || !json["int"].contains("Hints_Count")) return -1;
    return json["int"]["Hints_Count"].get<int>();
}

TEST_F(PuzzleSolveTest, EveryChangeIsOnDiskWithinTwoSecondsWithoutLeavingThePuzzle) {
    const auto progress = game.dataFolder() / "GameDataSaved.json";
    const auto prefs = game.dataFolder() / "PlayerPrefs.json";
    ASSERT_NE(jigsaw::SelectDifficultyDialog::ShowDialog(std::make_shared<jigsaw::LevelData>(4, 1, 8, false)),
              nullptr);
    game.Seconds(0.6f);
    game.Tap("SelectDifficultyDialog/Frame/StartButton");
    game.Seconds(1.0f);
    ASSERT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();

    // A burst of placements, then less than two seconds of play: the record and every placement
    // are on disk, without going home.
    std::size_t placed = 0;
    for (; placed < 2; ++placed) {
        GameObject* piece = PullFirstOntoItsCell();
        ASSERT_EQ(piece->transform()->parent(),
                  jigsaw::GameOperatorByBoxCollider::Instance()->puzzleContainer->transform());
    }
    game.Seconds(1.2f);
    const auto cells = SavedCells(progress);
    EXPECT_EQ(cells.size(), placed);
    EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size()) << "no cell twice";

    game.Tap("Canvas/GamePanel/HintButton");
    game.Seconds(1.2f);
    EXPECT_EQ(SavedHints(prefs), 2) << "the spent hint";
    EXPECT_EQ(SavedCells(progress).size(), placed + 1) << "the hinted piece";

    // Switching to another window saves at once.
    PullFirstOntoItsCell();
    game.LoseFocus();
    game.Frames(1);
    EXPECT_EQ(SavedCells(progress).size(), placed + 2);
}

}  // namespace
}  // namespace e2e
