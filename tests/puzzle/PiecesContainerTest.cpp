/*
 * Checks what the container makes of a cut: named piece objects tied to their cells, the part of
 * the picture each one shows, their baked textures, the order and turns they start with, and where
 * placed bodies lie. Cells count from 1, with column 1 at the left and row 1 at the top. The
 * lookups by name, by object and by grid cell have to agree, since the other board tests find
 * their pieces through them. Later tests scatter and turn loose pieces and compare positions from
 * before and after.
 */
#include <set>

#include "BoardFixture.h"
#include "content/puzzle/PieceShapeGeometry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace puzzletest {
namespace {

class PiecesContainerTest : public BoardFixture {};

TEST_F(PiecesContainerTest, PieceObjectsCarryTheirNamesAndCells) {
    Begin(3);
    // Rows run from the top down, as the cells do. The letters give the place in the grid, with C
    // for the middle, and the number after the dash is the column.
    const char* names[3][3] = {
        {"11TL-1", "11T-2", "11TR-3"}, {"11L-1", "11C-2", "11R-3"}, {"11BL-1", "11B-2", "11BR-3"}};
    for (int y = 1; y <= 3; ++y) {
        for (int x = 1; x <= 3; ++x) {
            GameObject* piece = At(x, y);
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->name(), names[y - 1][x - 1]);
            EXPECT_EQ(scene.container->piecePositions.at(piece->name()), GridPosition(x, y));
            EXPECT_EQ(scene.container->neighborGridLookup.at(piece), GridPosition(x, y));
            EXPECT_EQ(scene.container->piecesLookup.at(piece->name()), piece);
        }
    }
    for (int i = 0; i <= 3; ++i) {
        // Row 0 and column 0 stay empty, so looking left of column 1 or above row 1 finds null and
        // stays inside the grid.
        EXPECT_EQ(scene.container->neighborGrid[0][i], nullptr);
        EXPECT_EQ(scene.container->neighborGrid[i][0], nullptr);
    }
    EXPECT_EQ(scene.container->neighborGridLookup.size(), 9u);
}

TEST_F(PiecesContainerTest, AOneByOneGridBuildsNothing) {
    Begin(1);
    EXPECT_TRUE(scene.container->pieces.empty());
    EXPECT_EQ(scene.container->createdPieceCount(), 0);
    EXPECT_EQ(TraySlots(), 0);
}

TEST_F(PiecesContainerTest, EachPieceShowsItsPartOfThePicture) {
    for (int n : {2, 5}) {
        Begin(n);
        // The first and the last cell together catch a wrong scale as well as a wrong offset.
        for (GridPosition cell :
             {GridPosition(1, 1), GridPosition(static_cast<float>(n), static_cast<float>(n))}) {
            GameObject* piece = At(static_cast<int>(cell.x), static_cast<int>(cell.y));
            const auto material = piece->GetComponent<engine::MeshRenderer>()->material();
            EXPECT_EQ(material->mainTexture(), picture);
            const Vector2 scale = material->mainTextureScale();
            const Vector2 offset = material->mainTextureOffset();
            // The template body's corners u 0..0.2, v 0.8..1 land on the cell's part of the picture.
            const float u0 = offset.x, u1 = 0.2f * scale.x + offset.x;
            // For n = 2 and cell (1, 1) the scale is 2.5 and the vertical offset -1.5, so v runs
            // from 0.8 * 2.5 - 1.5 = 0.5 up to 2.5 - 1.5 = 1. v grows upwards while rows count
            // downwards, which is why the expected values are taken from 1.
            const float v0 = 0.8f * scale.y + offset.y, v1 = scale.y + offset.y;
            const float lo = (cell.x - 1) / n;
            EXPECT_NEAR(u0, lo, 1e-5f);
            EXPECT_NEAR(u1, lo + 1.0f / n, 1e-5f);
            EXPECT_NEAR(v1, 1 - (cell.y - 1) / n, 1e-5f);
            EXPECT_NEAR(v0, 1 - cell.y / n, 1e-5f);
        }
    }
}

TEST_F(PiecesContainerTest, EveryPieceIsBakedFromTheCurrentPictureBeforeItIsDrawn) {
    // The first build, the same cut of another picture (pieces reused), another cut.
    for (int n : {3, 3, 5}) {
        SCOPED_TRACE(n);
        Begin(n);
        // A new set for each build, so pages of the build before are not counted in.
        std::set<const engine::Texture2D*> pages;
        for (int y = 1; y <= n; ++y) {
            for (int x = 1; x <= n; ++x) {
                auto* renderer = At(x, y)->GetComponent<engine::MeshRenderer>();
                const auto& bake = renderer->bake();
                ASSERT_NE(bake, nullptr);
                // A reused piece could still carry the bake of its former mesh or material; the
                // bake has to match what the renderer holds now.
                EXPECT_TRUE(bake->Matches(renderer->currentMesh(), *renderer->sharedMaterial()));
                // The source is held weakly, so it is locked and compared with the picture of this
                // very build. The second cut of 3 is the case where an old bake could slip
                // through.
                EXPECT_EQ(bake->source.lock(), picture);
                pages.insert(bake->page.get());
            }
        }
        EXPECT_EQ(pages.size(), 1u) << "a small picture's pieces share one page and draw together";
    }
}

TEST_F(PiecesContainerTest, PlacedBodiesCoverTheirCellsLessTheSpacing) {
    Begin(4);
    // One hint places one piece, so sixteen fill the 4 by 4 board; the frames after it let the
    // moves end.
    for (int i = 0; i < 16; ++i) scene.puzzle->OnHintClick();
    Steps(20);
    // The puzzle's scale is the side of the whole board, and a quarter of it is one cell.
    const float cell = scene.puzzle->transform()->localScale().x / 4;
    // Each body gives up half the spacing on every side, so two neighbours together leave one full
    // spacing between them.
    const float gap = cell * scene.container->spacing * 0.5f;
    const float left = -scene.puzzle->transform()->localScale().x / 2;
    const float top = scene.puzzle->transform()->position().y + scene.puzzle->transform()->localScale().x / 2;
    const float body = jigsaw::PieceShapeBuilder::kBodySize;
    // Column 1 at the left of the screen, row 1 at the top; each body one cell less the spacing.
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 4; ++x) {
            engine::Transform* t = At(x, y)->transform();
            const Vector3 topLeft = t->TransformPoint({0, 0, 0});
            // A piece's local x grows towards the left of the screen, so the corner at the bottom
            // right has both coordinates negative.
            const Vector3 bottomRight = t->TransformPoint({-body, -body, 0});
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_NEAR(topLeft.x, left + (x - 1) * cell + gap, 1e-4f);
            EXPECT_NEAR(topLeft.y, top - (y - 1) * cell - gap, 1e-4f);
            EXPECT_NEAR(bottomRight.x, left + x * cell - gap, 1e-4f);
            EXPECT_NEAR(bottomRight.y, top - y * cell + gap, 1e-4f);
        }
    }
}

TEST_F(PiecesContainerTest, ARotationPuzzleStartsWithNoLoosePieceUpright) {
    Begin(5, true);
    std::set<int> angles;
    for (GameObject* piece : scene.container->pieces) {
        // The cast cuts off the fraction, so an angle even slightly below 90 would read as 89 and
        // fail.
        const int angle = static_cast<int>(piece->transform()->localEulerAngles().z);
        EXPECT_TRUE(angle == 90 || angle == 180 || angle == 270) << piece->name() << " at " << angle;
        angles.insert(angle);
    }
    // If the three turns are drawn evenly, the chance that one is missing among 25 pieces is about
    // 3 * (2/3)^25, roughly 1 in 8000.
    EXPECT_EQ(angles.size(), 3u) << "all three turns come up among 25 pieces";
}

TEST_F(PiecesContainerTest, AfterABuildEveryLoosePieceIsInTheTrayInRandomOrder) {
    Begin(4);
    ASSERT_EQ(TraySlots(), 16);
    std::vector<std::string> order;
    for (int i = 0; i < 16; ++i)
        order.push_back(scene.tray->content->transform()
                            ->GetChild(i)
                            ->GetComponentInChildren<jigsaw::Piece>()
                            ->gameObject()
                            ->name());
    std::vector<std::string> buildOrder;
    for (GameObject* piece : scene.container->pieces) buildOrder.push_back(piece->name());
    // A fair shuffle could give the build order too, but only once in 16! tries.
    EXPECT_NE(order, buildOrder);
    // Sixteen different names in sixteen slots mean that no piece was lost or put in twice.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 16u);
    // Each one still has its recorded scatter position.
    EXPECT_EQ(scene.container->originScatterPosition.size(), 16u);
}

TEST_F(PiecesContainerTest, ScatteringOnlyTheBoardLeavesTheTrayAlone) {
    Begin(3);
    scene.puzzle->OnHintClick();
    // Two pieces out on the board, the rest in the tray.
    scene.container->listView->HintOne();
    scene.container->listView->HintOne();
    // Nine pieces less one placed by the hint and two taken out to the board.
    ASSERT_EQ(TraySlots(), 6);
    std::vector<GameObject*> onBoard;
    // Loose pieces on the board are children of the container itself. The placed one is not among
    // them, so exactly two are expected.
    for (int i = 0; i < scene.container->transform()->childCount(); ++i)
        onBoard.push_back(scene.container->transform()->GetChild(i)->gameObject());
    ASSERT_EQ(onBoard.size(), 2u);
    // A copy, because the scatter below writes new positions into the same map.
    const auto before = scene.container->originScatterPosition;
    scene.container->ScatterPieces(false);
    Steps(40);
    EXPECT_EQ(TraySlots(), 6);
    for (GameObject* piece : onBoard) {
        EXPECT_TRUE(piece->transform()->position() ==
                    scene.container->originScatterPosition.at(piece->name()));
    }
    for (const auto& [name, position] : before) {
        const bool rescattered =
            std::any_of(onBoard.begin(), onBoard.end(), [&](GameObject* p) { return p->name() == name; });
        if (!rescattered && scene.container->originScatterPosition.contains(name)) {
            // Pieces that were not on the board must keep the position recorded at the build, even
            // though the map was written to for the others.
            EXPECT_TRUE(scene.container->originScatterPosition.at(name) == position) << name;
        }
    }
}

TEST_F(PiecesContainerTest, FourQuarterTurnsReturnAPieceAndKeepItsBodyInPlace) {
    Begin(4);
    PourOut();
    GameObject* piece = At(2, 3);
    Park(piece, {0.4f, -0.3f, 0});
    const Vector3 start = piece->transform()->position();
    const Vector3 centre = Centre(piece);
    for (int turn = 1; turn <= 4; ++turn) {
        // With both flags false this is one quarter turn onwards, so the fourth ends at 360 % 360
        // = 0.
        scene.container->RotateSinglePiece(piece, false, false);
        EXPECT_EQ(static_cast<int>(piece->transform()->localEulerAngles().z), (turn * 90) % 360);
        const Vector3 c = Centre(piece);
        // The origin is not at the middle of the body, so it has to shift with each turn for the
        // centre to stay; after four turns the shifts must cancel out.
        EXPECT_NEAR(c.x, centre.x, 1e-4f) << turn;
        EXPECT_NEAR(c.y, centre.y, 1e-4f) << turn;
    }
    EXPECT_TRUE(piece->transform()->position() == start);
}

TEST_F(PiecesContainerTest, TurningBackUprightFrom270MovesByOneCellUp) {
    Begin(4);
    PourOut();
    GameObject* piece = At(3, 3);
    Park(piece, {0, 0, 0});
    // Three quarter turns bring the piece to 270 degrees.
    for (int i = 0; i < 3; ++i) scene.container->RotateSinglePiece(piece, false, false);
    const Vector3 before = piece->transform()->position();
    scene.container->RotateSinglePiece(piece, false, true);
    // The distance between row 1 and row 2, which is one cell. Turning upright from 270 must move
    // the origin by exactly that much in y and not at all in x.
    const float a = scene.container->PiecePosition({1, 1, 0}).y - scene.container->PiecePosition({1, 2, 0}).y;
    EXPECT_EQ(static_cast<int>(piece->transform()->localEulerAngles().z), 0);
    EXPECT_NEAR(piece->transform()->position().x, before.x, 1e-5f);
    EXPECT_NEAR(piece->transform()->position().y, before.y + a, 1e-5f);
}

}  // namespace
}  // namespace puzzletest
