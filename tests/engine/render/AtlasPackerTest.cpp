#include "engine/render/AtlasPacker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AtlasPackerTest, PlacesInRowsInOrderAndStartsANewPageWhenOneIsFull) {
    AtlasPacker packer(100, 2);
    struct Case {
        int width, height;
        AtlasPacker::Place expected;
    };
    const Case cases[] = {
        {40, 30, {0, 2, 2}},    // the first, in from the border
        {40, 20, {0, 44, 2}},   // beside it
        {40, 10, {0, 2, 34}},   // no room beside: the next row, below the tallest of the first
        {90, 60, {1, 2, 2}},    // no room below: a new page
        {200, 200, {2, 2, 2}},  // larger than a page: a page of its own
        {10, 10, {3, 2, 2}},    // and nothing beside it
    };
    for (const Case& c : cases) {
        const AtlasPacker::Place place = packer.Add(c.width, c.height);
        EXPECT_EQ(place.page, c.expected.page) << c.width << "x" << c.height;
        EXPECT_EQ(place.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(place.y, c.expected.y) << c.width << "x" << c.height;
    }
    EXPECT_EQ(packer.pageCount(), 4);
    EXPECT_EQ(packer.UsedHeight(0), 46) << "pages are cut to what they hold";
    EXPECT_EQ(packer.UsedHeight(2), 100) << "never taller than a page";
}

}  // namespace
}  // namespace engine
