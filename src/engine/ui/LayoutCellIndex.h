#pragma once
// Where the cells of one layout lie in its own plane, kept between frames: the walk over a long
// row scrolled behind a mask finds the few cells near the mask's opening by a search instead of
// turning every cell into screen pixels. Worked out again only when a cell comes, goes, is
// switched, moves or changes size.
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

namespace engine::ui {

class RectTransform;

class LayoutCellIndex {
public:
    /// Child indices [first, last) of a range that holds every cell that may be near an area.
    struct Range {
        int first = 0;
        int last = 0;
    };

    /// Brings the index up to date with `node`'s children (cheap when nothing changed).
    void Refresh(const RectTransform& node);
    /// The children that may lie near `area` (a rectangle in the node's own plane), as a range
    /// of child indices; within it `MayBeNear` tells them apart. Children outside the range are
    /// cells that lie wholly away from it.
    Range RangeNear(const Rect& area) const;
    /// Whether child `index` may be near `area`: its cell grown by its own size on every side
    /// overlaps it, or it is no rectangle (whose extent says nothing of its children).
    bool MayBeNear(int index, const Rect& area) const;

private:
    struct Cell {
        float xMin, yMin, xMax, yMax;
        bool always;
    };
    // Whether both ends of the cells grow along `axis` in child order, so that those overlapping
    // an interval along it are one run of children.
    bool SortedAlong(int axis) const;

    std::vector<Cell> cells_;
    int sortedAxis_ = -1;
    const RectTransform* node_ = nullptr;
    std::uint64_t childrenVersion_ = 0;
    std::uint64_t placementVersion_ = 0;
    std::uint64_t dimensionsVersion_ = 0;
};

}  // namespace engine::ui
