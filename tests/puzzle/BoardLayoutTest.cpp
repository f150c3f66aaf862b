/*
 * Checks the board's geometry as pure arithmetic, with no scene or frames. The inputs are the cut
 * n (pieces along a side), the board's size and a spacing fraction; from these come cell origins,
 * piece scales, picture mappings, scatter bands and a fitted board. Some tests compare against
 * values worked out by hand, others check relations that must hold for several cuts. The last one
 * joins two calculations: it fits a board to an area and then scatters around the result.
 */
#include "puzzle/BoardLayout.h"

#include <gtest/gtest.h>

namespace {

using jigsaw::BoardLayout;

TEST(BoardLayoutTest, CellOriginsRunFromThePlusRAndPlusUCorner) {
    // A 9 x 9 board cut 6 x 6 with 1 % spacing: cells of 1.5, corners moved in by 0.0075.
    struct Case {
        float x, y, r, u;
    };
    // Cells count from 1 and both axes fall as the index grows. For x = 3: 4.5 - 2 * 1.5 = 1.5,
    // less half the spacing of one cell (1.5 * 0.01 / 2 = 0.0075), gives 1.4925.
    const Case cases[] = {
        {1, 1, 4.4925f, 4.4925f},   {6, 1, -3.0075f, 4.4925f}, {1, 6, 4.4925f, -3.0075f},
        {6, 6, -3.0075f, -3.0075f}, {3, 4, 1.4925f, -0.0075f},
    };
    for (const Case& c : cases) {
        const jigsaw::BoardAxes a = BoardLayout::CellOrigin(c.x, c.y, 6, 9, 9, 0.01f);
        EXPECT_NEAR(a.r, c.r, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(a.u, c.u, 1e-5f) << c.x << "," << c.y;
    }
}

TEST(BoardLayoutTest, NeighbouringOriginsAreOneCellApartOnNonSquareBoards) {
    const float w = 6, h = 4, n = 5;
    for (int i = 1; i < 5; ++i) {
        const auto a = BoardLayout::CellOrigin(i, i, n, w, h, 0.01f);
        const auto right = BoardLayout::CellOrigin(i + 1, i, n, w, h, 0.01f);
        const auto below = BoardLayout::CellOrigin(i, i + 1, n, w, h, 0.01f);
        // The spacing shrinks a piece but must not change the pitch: 6 / 5 = 1.2 across and 4 / 5
        // = 0.8 down. The loop stops at 4 because i + 1 has to remain a valid cell of the 5 x 5
        // cut.
        EXPECT_NEAR(a.r - right.r, w / n, 1e-5f);
        EXPECT_NEAR(a.u - below.u, h / n, 1e-5f);
        EXPECT_FLOAT_EQ(a.u, right.u);
        EXPECT_FLOAT_EQ(a.r, below.r);
    }
}

TEST(BoardLayoutTest, AScaledTemplateBodyCoversOneCellLessTheSpacing) {
    // Width of the template's body before scaling. For n = 2 the scaled body must measure 9 / 2 *
    // 0.99 = 4.455 by 7 / 2 * 0.99 = 3.465.
    const float body = 0.2f / 5.01f;
    for (float n : {2.0f, 8.0f, 32.0f, 100.0f}) {
        const auto s = BoardLayout::PieceScale(n, 9, 7, 1, 0.01f);
        EXPECT_NEAR(body * s[0], 9 / n * 0.99f, 1e-5f) << n;
        EXPECT_NEAR(body * s[1], 7 / n * 0.99f, 1e-5f) << n;
        // Depth shrinks with the square of the cut, unlike width and height: about 31 for n = 2
        // but about 0.0124 for n = 100.
        EXPECT_NEAR(s[2], 5.01f * 0.99f * 25 / (n * n), 1e-5f) << n;
    }
}

TEST(BoardLayoutTest, EachPieceShowsItsOwnPartOfThePicture) {
    // Template body: u 0..0.2, v 0.8..1; the mapping multiplies by the scale and adds the offset.
    struct Case {
        float n, x, y;
        float u0, u1, v0, v1;
    };
    // Column x covers u from (x - 1) / n to x / n, while rows count down from v = 1. For {8, 3, 1}
    // the body's 0.2 must become 0.125, so the scale is 0.625; the offsets are then 0.25 in u and
    // 0.375 in v.
    const Case cases[] = {
        {2, 1, 1, 0, 0.5f, 0.5f, 1},
        {2, 2, 2, 0.5f, 1, 0, 0.5f},
        {3, 2, 2, 1 / 3.f, 2 / 3.f, 1 / 3.f, 2 / 3.f},
        {8, 1, 1, 0, 0.125f, 0.875f, 1},
        {8, 8, 8, 0.875f, 1, 0, 0.125f},
        {8, 3, 1, 0.25f, 0.375f, 0.875f, 1},
        {100, 100, 100, 0.99f, 1, 0, 0.01f},
        {100, 1, 100, 0, 0.01f, 0, 0.01f},
    };
    for (const Case& c : cases) {
        const jigsaw::TextureMapping m = BoardLayout::PictureMapping(c.x, c.y, c.n);
        SCOPED_TRACE(testing::Message() << c.n << ": " << c.x << "," << c.y);
        EXPECT_NEAR(0.0f * m.scaleU + m.offsetU, c.u0, 1e-5f);
        EXPECT_NEAR(0.2f * m.scaleU + m.offsetU, c.u1, 1e-5f);
        EXPECT_NEAR(0.8f * m.scaleV + m.offsetV, c.v0, 1e-5f);
        EXPECT_NEAR(1.0f * m.scaleV + m.offsetV, c.v1, 1e-5f);
    }
}

TEST(BoardLayoutTest, ScatterBandsLieOnTheirSideOfTheBoardInsetFromItsEnds) {
    struct Board {
        float px, py, w, h, n;
    };
    const Board boards[] = {{0, 0, 9, 9, 2}, {0, 0, 9, 9, 8}, {1.5f, -2, 6, 6, 20}, {0, 0, 5.2f, 5.2f, 100}};
    const float fractions[] = {0.0f, 0.25f, 0.5f, 1.0f};
    for (const Board& b : boards) {
        const auto bands = BoardLayout::ScatterBands(b.px, b.py, b.w, b.h, b.n);
        const float left = b.px - b.w / 2, right = b.px + b.w / 2, top = b.py + b.h / 2,
                    bottom = b.py - b.h / 2;
        const float cw = b.w / b.n;
        SCOPED_TRACE(testing::Message() << "board " << b.w << " cut " << b.n);
        for (float f1 : fractions) {
            for (float f2 : fractions) {
                // Bands come in the order above, right, below, left. A body extends right and down
                // from its origin, so an origin exactly on the right or bottom edge already clears
                // the board; above and to the left the origin must lie strictly outside.
                EXPECT_GT(bands[0].Y(f2), top);
                EXPECT_LE(bands[2].Y(f2), bottom + 1e-5f);
                EXPECT_GE(bands[1].X(f1), right - 1e-5f);
                EXPECT_LT(bands[3].X(f1), left);
                // Above and below: inset by a tenth of the board's width (less half a cell).
                EXPECT_GE(bands[0].X(f1), left + b.w * 0.1f - cw * 0.5f - 1e-5f);
                EXPECT_LE(bands[0].X(f1), right - b.w * 0.1f - cw * 0.5f + 1e-5f);
                // Beside: from a tenth below the top down to a tenth above the bottom.
                EXPECT_LE(bands[1].Y(f2), top - b.h * 0.1f + 1e-5f);
                EXPECT_GE(bands[3].Y(f2), bottom + b.h * 0.1f - 1e-5f);
            }
        }
    }
}

TEST(BoardLayoutTest, ScatterBandValuesForOneBoard) {
    // 8 x 8 board cut 4 x 4: cells of 2, margin m = 2.
    const auto bands = BoardLayout::ScatterBands(0, 0, 8, 8, 4);
    // Columns are x0, y0, w, h. Above the board, x starts at -4 + 0.8 - 1 = -4.2 and runs 6.4 to
    // 2.2, so the body centres spread evenly from -3.2 to 3.2. The side bands have a negative h
    // because they run downwards, from 3.2 to -3.2.
    const float expected[4][4] = {
        {-4.2f, 7, 6.4f, 0}, {5, 3.2f, 0, -6.4f}, {-4.2f, -5, 6.4f, 0}, {-7, 3.2f, 0, -6.4f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bands[i].x0, expected[i][0], 1e-5f) << i;
        EXPECT_NEAR(bands[i].y0, expected[i][1], 1e-5f) << i;
        EXPECT_NEAR(bands[i].w, expected[i][2], 1e-5f) << i;
        EXPECT_NEAR(bands[i].h, expected[i][3], 1e-5f) << i;
    }
}

TEST(BoardLayoutTest, AFittedBoardKeepsEveryScatteredPieceInTheFreeArea) {
    struct Area {
        float halfWidth, top, bottom;
    };
    // A phone's free area (wide enough, tall), a tablet's (short), and one too small to hold
    // the largest board.
    for (const Area area : {Area{2.77f, 3.05f, -3.55f}, Area{2.77f, 1.9f, -2.7f}, Area{2.77f, 9, -9}}) {
        for (const float n : {2.0f, 3.0f, 4.0f, 8.0f, 25.0f}) {
            const jigsaw::BoardPlacement fit =
                BoardLayout::FitBoard(n, area.halfWidth, area.top, area.bottom, 5.2f, 0.5f);
            EXPECT_LE(fit.side, 5.2f);
            // The board sits midway between top and bottom, not at zero: the first area gives
            // (3.05 - 3.55) / 2 = -0.25. The bands below must be built around that same centre.
            EXPECT_NEAR(fit.centreY, (area.top + area.bottom) / 2, 1e-5f);
            const float w = fit.side, cell = w / n;
            for (const jigsaw::ScatterBand& band : BoardLayout::ScatterBands(0, fit.centreY, w, w, n)) {
                for (const float f : {0.0f, 1.0f}) {
                    // The body runs a cell right and down from the origin.
                    EXPECT_GE(band.X(f), -area.halfWidth) << n;
                    EXPECT_LE(band.X(f) + cell, area.halfWidth) << n;
                    EXPECT_LE(band.Y(f), area.top) << n;
                    EXPECT_GE(band.Y(f) - cell, area.bottom) << n;
                }
            }
        }
    }
}

}  // namespace
