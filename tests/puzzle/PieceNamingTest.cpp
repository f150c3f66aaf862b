/*
 * Pins down the names given to the pieces of an n x n grid, listed row by row. A name joins a
 * two-digit template key, the cell's type and a number, and no two pieces of a grid may share one.
 * The names must come out the same on each build, since cached pieces are found by them.
 */
#include "puzzle/PieceNaming.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

using jigsaw::PieceNaming;

TEST(PieceNamingTest, NamesOfSmallGridsRowByRow) {
    struct Case {
        int n;
        std::vector<std::string> names;
    };
    // With key 11 the number restarts at 1 in each row, rises with each cell and skips names
    // already used. In the third row of the 4 x 4 grid, 11L-1 is gone, so it opens with 11L-2;
    // 11C-3 is gone too, so 11C-4, 11C-5 and 11R-6 follow.
    const Case cases[] = {
        {2, {"11TL-1", "11TR-2", "11BL-1", "11BR-2"}},
        {3, {"11TL-1", "11T-2", "11TR-3", "11L-1", "11C-2", "11R-3", "11BL-1", "11B-2", "11BR-3"}},
        {4,
         {"11TL-1", "11T-2", "11T-3", "11TR-4", "11L-1", "11C-2", "11C-3", "11R-4", "11L-2", "11C-4", "11C-5",
          "11R-6", "11BL-1", "11B-2", "11B-3", "11BR-4"}},
    };
    for (const Case& c : cases) EXPECT_EQ(PieceNaming::BuildNames("11", c.n), c.names) << c.n << " x " << c.n;
}

TEST(PieceNamingTest, NamesAreUniqueAndStableForEveryGridSize) {
    for (int n : {2, 5, 8, 13, 32, 100}) {
        const std::vector<std::string> names = PieceNaming::BuildNames("11", n);
        ASSERT_EQ(names.size(), static_cast<size_t>(n * n));
        // The set drops repeats, so equal sizes mean that no name occurs twice.
        const std::unordered_set<std::string> distinct(names.begin(), names.end());
        EXPECT_EQ(distinct.size(), names.size()) << n;
        // A rebuild of the same size must meet the same names, or cached pieces go unused.
        EXPECT_EQ(PieceNaming::BuildNames("11", n), names) << n;
    }
}

TEST(PieceNamingTest, ABiggerGridReusesTheNamesOfASmallerOneWhereTheyRecur) {
    const std::vector<std::string> four = PieceNaming::BuildNames("11", 4);
    const std::vector<std::string> five = PieceNaming::BuildNames("11", 5);
    const std::unordered_set<std::string> fiveSet(five.begin(), five.end());
    int recurring = 0;
    for (const std::string& name : four) recurring += fiveSet.contains(name) ? 1 : 0;
    // Corners, edges and the interior all carry over in part; never all, never none.
    EXPECT_GT(recurring, 0);
    EXPECT_LT(recurring, 16);
    EXPECT_TRUE(fiveSet.contains("11TL-1"));
    EXPECT_TRUE(fiveSet.contains("11C-2"));
    EXPECT_FALSE(fiveSet.contains("11TR-4"));  // the 5 x 5 top-right corner is 11TR-5
}

// A skipped number pushes the rest of its row along: with 11T-2 taken the top row runs 1, 3, 4.
// The bottom row has no taken name and keeps 1, 2, 3.
TEST(PieceNamingTest, NamesTakenElsewhereAreSkipped) {
    const auto taken = [](const std::string& name) { return name == "11T-2" || name == "11C-2"; };
    const std::vector<std::string> names = PieceNaming::BuildNames("11", 3, taken);
    const std::vector<std::string> expected = {"11TL-1", "11T-3",  "11TR-4", "11L-1", "11C-3",
                                               "11R-4",  "11BL-1", "11B-2",  "11BR-3"};
    EXPECT_EQ(names, expected);
}

// The result is an empty list, not an error, so callers have to expect no names. A 1 x 1 grid is
// refused here although PuzzleGrid does give its single cell a type.
TEST(PieceNamingTest, AKeyOtherThanTwoDigitsOrATinyGridNamesNothing) {
    struct Case {
        const char* key;
        int n;
    };
    const Case cases[] = {{"1", 4}, {"111", 4}, {"", 4}, {"a1", 4}, {"11", 1}, {"11", 0}, {"11", -3}};
    for (const Case& c : cases)
        EXPECT_TRUE(PieceNaming::BuildNames(c.key, c.n).empty()) << c.key << " " << c.n;
}

// The key's second digit moves with the column, 12, 13, 14, and since that already tells the names
// apart the number stays at 1. With a second digit of 1 the key stays put along the row and the
// number rises instead.
TEST(PieceNamingTest, ATemplateColumnAboveOneAdvancesAlongTheRow) {
    const std::vector<std::string> expected = {"12TL-1", "13T-1",  "14TR-1", "12L-1", "13C-1",
                                               "14R-1",  "12BL-1", "13B-1",  "14BR-1"};
    EXPECT_EQ(PieceNaming::BuildNames("12", 3), expected);
    // A template row above one advances per row.
    EXPECT_EQ(PieceNaming::BuildNames("21", 2),
              (std::vector<std::string>{"21TL-1", "21TR-2", "31BL-1", "31BR-2"}));
}

}  // namespace
