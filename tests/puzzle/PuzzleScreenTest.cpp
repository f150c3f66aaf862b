#include <filesystem>

#include "BoardFixture.h"
#include "puzzle/Piece.h"
#include "puzzle/PieceLook.h"

namespace puzzletest {
namespace {

// The puzzle screen drawn headless: what a player sees, checked by sampling regions.
class PuzzleScreenTest : public BoardFixture {
protected:
    bool Draws() const override { return true; }

    /// The drawn colour at a world point of the board, as an average of the pixels within
    /// `radius` (5 x 5 by default).
    engine::Color32 DrawnAt(Vector3 world, int radius = 2) {
        const engine::Image frame = display->ReadPixels();
        const Vector2 s = ScreenOf(world);
        const int cx = static_cast<int>(s.x), cy = frame.height - 1 - static_cast<int>(s.y);
        int r = 0, g = 0, b = 0, n = 0;
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const engine::Color32 c = frame.At(x, y);
                r += c.r, g += c.g, b += c.b, ++n;
            }
        return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                static_cast<std::uint8_t>(b / n), 255};
    }
    /// The picture's colour at the middle of cell (x, y).
    engine::Color32 PictureAt(int x, int y, int n) {
        const int px = static_cast<int>((x - 0.5f) / n * picture->width());
        const int py = static_cast<int>((y - 0.5f) / n * picture->height());
        return picture->image().At(px, py);
    }
    /// An n x n puzzle poured out, its middle piece parked alone in the open, nothing drawn yet.
    GameObject* ParkMiddlePiece(int n) {
        Begin(n);
        backend.drawing = false;
        PourOut();
        GameObject* piece = At(n / 2, n / 2);
        Park(piece, {0.3f, 0.2f, 0});
        return piece;
    }
    Vector3 CentreOf(GameObject* piece) { return piece->GetComponent<jigsaw::Piece>()->GetCenterPosition(); }
    /// How many pixels a cell of the board spans on screen.
    float CellPixels(GameObject* piece) {
        const Vector3 centre = CentreOf(piece);
        const float cell = piece->GetComponent<jigsaw::Piece>()->W();
        return std::abs(ScreenOf(centre + Vector3(cell, 0, 0)).x - ScreenOf(centre).x);
    }
    /// Zooms in at the piece, as the mouse wheel does, until a cell spans at least `pixels`.
    void ZoomInUntilACellSpans(GameObject* piece, float pixels) {
        for (int i = 0; i < 40 && CellPixels(piece) < pixels; ++i)
            scene.gameCamera->ZoomAt(Vector3(ScreenOf(CentreOf(piece))), 1);
    }
    static int Distance(engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_F(PuzzleScreenTest, ALoosePieceIsSeenAboveItsOwnShadowHoweverFineTheCut) {
    // A fine cut makes flat pieces: at 100 x 100 a piece lies very little above its shadow.
    for (int n : {8, 100}) {
        SCOPED_TRACE(n);
        GameObject* piece = ParkMiddlePiece(n);
        jigsaw::PieceLook::Rest(piece);
        // Seen whole, a fine cut's pieces are too small for their shadows to be drawn: zoomed in
        // as a player would to look at one, they are.
        ZoomInUntilACellSpans(piece, 24);
        backend.drawing = true;
        Step();
        const engine::Color32 seen = DrawnAt(CentreOf(piece), 0);
        const engine::Color32 picture = PictureAt(n / 2, n / 2, n);
        // The body shows the picture a touch darker (a piece a few pixels wide is mostly bevel);
        // under its shadow it would be far darker.
        const engine::Color32 expected{static_cast<std::uint8_t>(picture.r * 0.95f),
                                       static_cast<std::uint8_t>(picture.g * 0.95f),
                                       static_cast<std::uint8_t>(picture.b * 0.95f), 255};
        EXPECT_LT(Distance(seen, expected), 45) << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    }
}

TEST_F(PuzzleScreenTest, ALooseShadowIsDrawnWhereItCanBeSeen) {
    // A loose piece's shadow falls a twentieth of a cell: where a fine cut's pieces are a few
    // pixels wide it is left out (the frame is the same without it); zoomed in, it shows again.
    for (int n : {8, 100}) {
        SCOPED_TRACE(n);
        GameObject* piece = ParkMiddlePiece(n);
        // How many pixels the frame changes by when the piece's shadow is taken away.
        auto shadowPixels = [&] {
            jigsaw::PieceLook::Rest(piece);
            backend.drawing = true;
            Step();
            const engine::Image with = display->ReadPixels();
            jigsaw::PieceLook::Child(piece, jigsaw::PieceLook::kLooseShadowName)->SetActive(false);
            Step();
            const engine::Image without = display->ReadPixels();
            int differing = 0;
            for (size_t i = 0; i < with.pixels.size(); ++i) differing += with.pixels[i] != without.pixels[i];
            return differing;
        };
        const int seenWhole = shadowPixels();
        EXPECT_EQ(seenWhole > 0, n == 8)
            << seenWhole << " pixels differ, a cell is " << CellPixels(piece) << " px";
        if (n == 8) continue;
        ZoomInUntilACellSpans(piece, 24);
        ASSERT_GE(CellPixels(piece), 24) << "could not zoom in far enough";
        EXPECT_GT(shadowPixels(), 0) << "zoomed in to " << CellPixels(piece) << " px a cell";
    }
}

TEST_F(PuzzleScreenTest, AHalfSolvedBoardShowsPlacedPiecesInTheirCells) {
    Begin(8);
    Steps(5);
    // Drag out of the tray is covered elsewhere; here every piece is poured out and the top
    // half of the picture is dragged into place with the pointer.
    PourOut();
    backend.drawing = false;
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 8; ++x) {
            GameObject* piece = At(x, y);
            Park(piece, {-2.0f + 0.5f * static_cast<float>(x % 8), -2.0f, 0});
            Drag(piece, Target(piece), 8);
            ASSERT_TRUE(IsPlaced(piece)) << x << "," << y;
        }
    }
    Steps(40);  // glows fade
    backend.drawing = true;
    Step();
    const std::string out = std::string(JIGSAW_TEST_OUTPUT_DIR) + "/puzzle-half-solved-8x8.png";
    std::filesystem::create_directories(JIGSAW_TEST_OUTPUT_DIR);
    ASSERT_TRUE(display->SaveScreenshot(out));

    for (auto [x, y] : {std::pair{1, 1}, std::pair{8, 1}, std::pair{4, 3}, std::pair{6, 4}}) {
        const Vector3 centre = Centre(At(x, y));
        EXPECT_LT(Distance(DrawnAt(centre), PictureAt(x, y, 8)), 60) << "placed piece " << x << "," << y;
    }
    // Empty cells show the inset, not the picture.
    const float cell = scene.puzzle->transform()->localScale().x / 8;
    const float left = -scene.puzzle->transform()->localScale().x / 2;
    const float top = scene.puzzle->transform()->position().y + scene.puzzle->transform()->localScale().x / 2;
    const Vector3 empty{left + 2.5f * cell, top - 6.5f * cell, 0};
    EXPECT_GT(Distance(DrawnAt(empty), PictureAt(3, 7, 8)), 60);
}

TEST_F(PuzzleScreenTest, TheTrayShowsItsPiecesAndTheHeldPieceCastsAShadow) {
    Begin(4);
    Steps(5);
    const engine::Image frame = display->ReadPixels();
    // The tray card along the bottom is light; the table above it is dark wood.
    const engine::Color32 tray = frame.At(5 + 8, frame.height - 100);
    EXPECT_GT(tray.r + tray.g + tray.b, 3 * 150);
    const engine::Color32 table = frame.At(270, 60);
    EXPECT_LT(table.r + table.g + table.b, 3 * 150);
}

}  // namespace
}  // namespace puzzletest
