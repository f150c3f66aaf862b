#include "puzzle/PuzzleGrid.h"

namespace jigsaw {

std::string PuzzleGrid::GetType(GridPosition pos, float n) {
    // Exact comparisons: cells hold whole numbers, so a position between cells is interior.
    const char* column = pos.x == 1.0f ? "L" : pos.x == n ? "R" : "";
    if (pos.y == 1.0f) return std::string("T") + column;
    if (pos.y == n) return std::string("B") + column;
    return *column ? column : "C";
}

std::string PuzzleGrid::PieceName(std::string_view templateKey, std::string_view type, int number) {
    std::string name(templateKey);
    name += type;
    name += '-';
    name += std::to_string(number);
    return name;
}

}  // namespace jigsaw
