#pragma once
// The puzzle grid's vocabulary: the nine piece types a cell belongs to, and piece names.
#include <string>
#include <string_view>

#include "puzzle/GridPosition.h"

namespace jigsaw {

class PuzzleGrid {
public:
    /// The template key of the one shape library, the piece set's default `topLeftPiece`.
    static constexpr std::string_view kDefaultTemplateKey = "11";

    /// The type of the cell at `pos` in an n x n grid: "TL", "T", "TR", "L", "C", "R", "BL", "B" or
    /// "BR". Rows are tested first and columns 1 before n, so a 1 x 1 grid's only cell is "TL".
    static std::string GetType(GridPosition pos, float n);
    /// Template key, type, "-" and sequence number: PieceName("11", "TL", 1) is "11TL-1".
    static std::string PieceName(std::string_view templateKey, std::string_view type, int number);
};

}  // namespace jigsaw
