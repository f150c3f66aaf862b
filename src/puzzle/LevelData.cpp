#include "puzzle/LevelData.h"

#include <algorithm>
#include <cstdint>

namespace jigsaw {
namespace {

std::uint64_t changes = 0;

}  // namespace

std::int32_t LevelData::totalCount() const {
    if (size < 1) return 0;
    // 64-bit so that an absurd size read from a file cannot overflow.
    const std::int64_t total = std::int64_t{size} * size;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

std::int32_t LevelData::puzzleProgress() const {
    const std::int32_t total = totalCount();
    // Without cells the division would give infinity or NaN, whose conversion is undefined.
    if (total == 0) return 0;
    const float percent = static_cast<float>(placedPieces.size()) / static_cast<float>(total) * 100.0f;
    // A hand-made file could list more cells than the grid holds; stay inside the int range.
    if (percent >= 2147483520.0f) return INT32_MAX;
    return static_cast<std::int32_t>(percent);
}

bool LevelData::RecordPlacedPiece(GridPosition cell) {
    if (std::find(placedPieces.begin(), placedPieces.end(), cell) != placedPieces.end()) return false;
    placedPieces.push_back(cell);
    ++changes;
    return true;
}

void LevelData::Restart(std::int32_t newSize, bool newRotate) {
    size = newSize;
    rotate = newRotate;
    placedPieces.clear();
    playedTime = 0;
    ++changes;
}

std::uint64_t LevelData::changeStamp() {
    return changes;
}

}  // namespace jigsaw
