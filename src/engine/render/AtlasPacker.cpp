/*
 * Fills pages row by row: (x_, y_) is the next free corner and rowHeight_ the tallest rectangle of
 * the current row. With page 64 and gap 2, two 30 x 10 rectangles land at (2, 2) and (2, 14),
 * since 34 + 30 + 2 exceeds 64.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace engine {

AtlasPacker::Place AtlasPacker::Add(int width, int height) {
    if (heights_.empty()) {
        heights_.push_back(0);
        x_ = y_ = gap_;
        rowHeight_ = 0;
    }
    if (x_ + width + gap_ > pageSize_ && x_ > gap_) {
        x_ = gap_;
        y_ += rowHeight_ + gap_;
        rowHeight_ = 0;
    }
    if (y_ + height + gap_ > pageSize_ && y_ > gap_) {
        heights_.push_back(0);
        x_ = y_ = gap_;
        rowHeight_ = 0;
    }
    const Place place{static_cast<int>(heights_.size()) - 1, x_, y_};
    x_ += width + gap_;
    rowHeight_ = std::max(rowHeight_, height);
    heights_.back() = std::min(pageSize_, std::max(heights_.back(), y_ + rowHeight_ + gap_));
    return place;
}

}  // namespace engine
