/*
 * Checks the saved record of a level, whose progress is computed from its list of placed cells,
 * and the grid helper that names a cell's type by its place. Cells count from 1, with x along the
 * row and y down from the top.
 */
#include "puzzle/LevelData.h"

#include <gtest/gtest.h>

#include "puzzle/PuzzleGrid.h"

namespace {

using jigsaw::GridPosition;
using jigsaw::LevelData;
using jigsaw::PuzzleGrid;

TEST(LevelDataTest, ANewRecordHasNoProgressAndEmptyAddresses) {
    LevelData record(4, 2, 8, true);
    EXPECT_EQ(record.puzzleProgress(), 0);
    EXPECT_FALSE(record.isComplete());
    EXPECT_EQ(record.totalCount(), 64);
    EXPECT_TRUE(record.placedPieces.empty());
    EXPECT_TRUE(record.bigUrl.empty());
    EXPECT_TRUE(record.thumbnailUrl.empty());
}

// Truncating keeps 100 for finished levels only: 1023 of 1024 is 99.9 percent and must read 99. A
// size of -3 must not count as 9 cells, which would give 22 instead of 0.
TEST(LevelDataTest, ProgressIsTheTruncatedPercentOfPlacedCells) {
    struct Case {
        int size;
        int placed;
        int percent;
        bool complete;
    } cases[] =
        {
            {8, 63, 98, false}, {8, 64, 100, true}, {3, 1, 11, false},  {3, 2, 22, false},
            {3, 8, 88, false},  {3, 9, 100, true},  {7, 48, 97, false}, {32, 1023, 99, false},
            {0, 0, 0, false},  // a record without cells reports nothing rather than dividing by zero
            {-3, 2, 0, false},
        };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.placed << " of " << c.size << "x" << c.size);
        LevelData record(0, 1, c.size, false);
        // Entries go straight into the list, past the duplicate check. Many lie outside the grid,
        // such as (9, 1) on an 8 x 8 record; only their number matters here.
        for (int i = 0; i < c.placed; ++i)
            record.placedPieces.push_back({float(i % 64 + 1), float(i / 64 + 1)});
        EXPECT_EQ(record.puzzleProgress(), c.percent);
        EXPECT_EQ(record.isComplete(), c.complete);
    }
}

TEST(LevelDataTest, RecordingTheSameCellTwiceKeepsOneEntry) {
    LevelData record(0, 1, 2, false);
    EXPECT_TRUE(record.RecordPlacedPiece({1, 1}));
    EXPECT_TRUE(record.RecordPlacedPiece({2, 1}));
    EXPECT_FALSE(record.RecordPlacedPiece({1, 1}));
    ASSERT_EQ(record.placedPieces.size(), 2u);
    // Two of four cells; a second entry for (1, 1) would make it 75.
    EXPECT_EQ(record.puzzleProgress(), 50);
}

// Types of every cell, row by row from the top.
TEST(PuzzleGridTest, CellTypesFollowRowsThenColumns) {
    struct Case {
        int n;
        std::vector<std::string> types;
    } cases[] = {
        {1, {"TL"}},
        {2, {"TL", "TR", "BL", "BR"}},
        {3, {"TL", "T", "TR", "L", "C", "R", "BL", "B", "BR"}},
        {4, {"TL", "T", "T", "TR", "L", "C", "C", "R", "L", "C", "C", "R", "BL", "B", "B", "BR"}},
    };
    // A lone cell touches all four sides and is typed TL, so top and left win over bottom and
    // right.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<std::string> types;
        for (int y = 1; y <= c.n; ++y)
            for (int x = 1; x <= c.n; ++x)
                types.push_back(PuzzleGrid::GetType(GridPosition(x, y), float(c.n)));
        EXPECT_EQ(types, c.types);
    }
}

TEST(PuzzleGridTest, PieceNamesJoinKeyTypeAndNumber) {
    EXPECT_EQ(PuzzleGrid::PieceName(PuzzleGrid::kDefaultTemplateKey, "TL", 1), "11TL-1");
    EXPECT_EQ(PuzzleGrid::PieceName("11", "C", 4), "11C-4");
}

}  // namespace
