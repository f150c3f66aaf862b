// A picture id must always show the same picture: saved puzzles refer to pictures by id.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "mediagen/core/Catalogue.h"

using mediagen::Canvas;
using mediagen::Catalogue;
using mediagen::RenderPicture;

namespace {

constexpr int kSize = 64;  // small: the composers draw the same at any size

std::vector<uint8_t> Render(const mediagen::Category& cat, int id) {
    Canvas canvas(kSize, kSize);
    RenderPicture(canvas, cat, id);
    return canvas.ToRgb8(1);
}

TEST(PictureGenerator, SameCategoryAndIdGiveTheSamePixels) {
    for (const auto& cat : Catalogue()) {
        for (int id : {0, cat.count - 1}) {
            EXPECT_EQ(Render(cat, id), Render(cat, id)) << cat.name << " " << id;
        }
    }
}

TEST(PictureGenerator, NeighbouringPicturesDiffer) {
    for (const auto& cat : Catalogue()) {
        auto a = Render(cat, 0), b = Render(cat, 1);
        long diff = 0;
        for (size_t i = 0; i < a.size(); ++i) diff += std::abs(a[i] - b[i]);
        EXPECT_GT(diff / static_cast<double>(a.size()), 10.0) << cat.name;
    }
}

TEST(PictureGenerator, PicturesFillTheWholeSquare) {
    // A composer that forgets its background leaves black pixels behind.
    for (const auto& cat : Catalogue()) {
        auto px = Render(cat, 2);
        int black = 0;
        for (size_t i = 0; i < px.size(); i += 3)
            if (px[i] < 3 && px[i + 1] < 3 && px[i + 2] < 3) ++black;
        EXPECT_LT(black, kSize * kSize / 50) << cat.name;
    }
}

}  // namespace

namespace {

TEST(PictureGenerator, NoPixelEverBecomesNotANumber) {
    // A NaN from a degenerate paint is written out as black; catch it before it is quantised.
    // Every scene comes up: a regular category's kinds among its first twelve pictures, and every
    // daily and mystery picture is a scene of its own.
    for (const auto& cat : Catalogue()) {
        for (int id = 0; id < (cat.value < 0 ? cat.count : std::min(cat.count, 12)); ++id) {
            Canvas canvas(40, 40);
            RenderPicture(canvas, cat, id);
            int bad = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) {
                    const auto& c = canvas.At(x, y);
                    bad += !std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b);
                }
            EXPECT_EQ(bad, 0) << cat.name << " " << id;
        }
    }
}

}  // namespace
