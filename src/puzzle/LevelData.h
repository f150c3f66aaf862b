#pragma once
// The record of one puzzle: which picture, how finely it is cut, whether pieces start turned, and
// which grid cells the player has filled. Shared by reference between the lists, the difficulty
// dialog, the puzzle and the progress store.
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/GridPosition.h"

namespace jigsaw {

class LevelData {
public:
    /// The finest cut the game builds: a record read from a hand-edited file may claim more, and
    /// building that many pieces would hang the game.
    static constexpr std::int32_t kMaxSize = 100;
    /// The cuts a player can choose for a catalogue picture (the difficulty slider's range).
    static constexpr std::int32_t kMinChoiceSize = 4;
    static constexpr std::int32_t kMaxChoiceSize = 16;
    /// The category of the player's own pictures: a value no catalogue category has.
    static constexpr std::int32_t kOwnCategory = -3;

    /// The picture's number within its category (the daily picture: day of the month minus 1).
    std::int32_t id = 0;
    /// The picture's category: -2 mystery, -1 daily, positive values the catalogue's categories.
    std::int32_t cateId = 0;
    /// Cells of the placed pieces, in the order they were placed, each at most once.
    std::vector<GridPosition> placedPieces;
    /// Pieces along each side; the puzzle has size x size pieces.
    std::int32_t size = 0;
    /// Pieces start turned and must be turned upright.
    bool rotate = false;
    std::string bigUrl;
    std::string thumbnailUrl;
    /// Seconds spent on this puzzle over all visits since it was (re)started.
    double playedTime = 0;

    LevelData() = default;
    LevelData(std::int32_t id, std::int32_t cate, std::int32_t size, bool rotate)
        : id(id), cateId(cate), size(size), rotate(rotate) {}

    /// size x size (0 for a size below 1).
    std::int32_t totalCount() const;
    /// Whole percent of placed cells, truncated: 63 of 64 is 98. 0 when the grid has no cells.
    std::int32_t puzzleProgress() const;
    /// puzzleProgress() >= 100.
    bool isComplete() const { return puzzleProgress() >= 100; }

    /// Appends `cell` to placedPieces unless it is there already; true when it was appended.
    bool RecordPlacedPiece(GridPosition cell);
    /// Starts the puzzle over with another cut: no placed cells, no played time.
    void Restart(std::int32_t newSize, bool newRotate);

    /// Counts the changes made through RecordPlacedPiece and Restart to any record, so that the
    /// progress store sees that it has something to save without walking the records.
    static std::uint64_t changeStamp();
};

}  // namespace jigsaw
