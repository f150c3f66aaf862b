#pragma once
// Places rectangles on square pages in rows, left to right and top to bottom, in the order given:
// things drawn one after another land on the same page and can be drawn together.
#include <cstddef>
#include <vector>

namespace engine {

class AtlasPacker {
public:
    struct Place {
        int page = 0, x = 0, y = 0;
    };

    /// `gap` clear texels are kept between rectangles and round the page's border.
    AtlasPacker(int pageSize, int gap) : pageSize_(pageSize), gap_(gap) {}

    /// The place of a `width` x `height` rectangle; one larger than a page gets a page of its own
    /// and is cut at the page's edge.
    Place Add(int width, int height);
    int pageCount() const { return static_cast<int>(heights_.size()); }
    /// Height of page `page` that holds anything (pages are cut to it).
    int UsedHeight(int page) const { return heights_[static_cast<std::size_t>(page)]; }

private:
    int pageSize_;
    int gap_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
    std::vector<int> heights_;
};

}  // namespace engine
