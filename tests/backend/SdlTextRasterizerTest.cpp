/*
 * Judges rendered text by measuring the images that come out, because exact pixels depend on the
 * font: widths, heights, ink columns and colours are compared with one another or with loose
 * bounds. The fixture gives each of its tests a rasterizer of its own and stops the test when that
 * one is not ready. The cache test works differently: it installs a rasterizer as the current one,
 * runs frames through a cache, and counts rasterisations and surviving entries.
 */
#include "engine/backend/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include "engine/render/TextCache.h"

namespace engine {
namespace {

// Columns (x range) that hold any visible pixel.
std::pair<int, int> InkColumns(const Image& image) {
    // With no ink at all these starting values come back unchanged as {width, -1}, so a last below
    // first means an empty image.
    int first = image.width, last = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Alpha of 128 or less counts as blank, which keeps faint antialiased edges from
            // widening the range.
            if (image.At(x, y).a > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TextStyle Sized(int fontSize) {
    TextStyle style;
    style.fontSize = fontSize;
    return style;
}

class Text : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is measured without
    // a font.
    void SetUp() override { ASSERT_TRUE(rasterizer.ready()) << "DejaVu Sans is not installed"; }
    SdlTextRasterizer rasterizer;
};

TEST_F(Text, SizeGrowsWithFontSizeAndEmptyTextIsEmpty) {
    const TextStyle small = Sized(12);
    const TextStyle large = Sized(48);
    const Image a = rasterizer.Render("Hello", small);
    const Image b = rasterizer.Render("Hello", large);
    EXPECT_GT(a.width, 0);
    // 48 is four times 12; asking only for more than three times leaves room for rounding of the
    // glyph sizes.
    EXPECT_GT(b.width, a.width * 3);
    EXPECT_GT(b.height, a.height * 3);
    EXPECT_TRUE(rasterizer.Render("", small).empty());
}

TEST_F(Text, AlignsShortLinesWithinTheLongest) {
    struct Case {
        TextAlignment alignment;
        bool inkAtLeft;
        bool inkAtRight;
    };
    for (const Case c : {Case{TextAlignment::Left, true, false}, Case{TextAlignment::Right, false, true},
                         Case{TextAlignment::Center, false, false}}) {
        TextStyle style = Sized(20);
        style.alignment = c.alignment;
        const Image image = rasterizer.Render("WWWWWWWWWW\nI", style);
        // Look only at the second line.
        Image second(image.width, image.height / 2);
        // Both lines have the same font size, so the rows from half the height down are taken as
        // the second line.
        for (int y = 0; y < second.height; ++y)
            for (int x = 0; x < image.width; ++x) second.Set(x, y, image.At(x, y + image.height / 2));
        const auto [first, last] = InkColumns(second);
        // A centred "I" must miss both outer quarters, which is why its case expects false on each
        // side.
        EXPECT_EQ(first < image.width / 4, c.inkAtLeft) << static_cast<int>(c.alignment);
        EXPECT_EQ(last > image.width * 3 / 4, c.inkAtRight) << static_cast<int>(c.alignment);
    }
}

TEST_F(Text, WrapsAtSpacesWithinTheWidth) {
    TextStyle narrow = Sized(20);
    narrow.wrapWidth = 80;
    const Image oneLine = rasterizer.Render("one two three four", Sized(20));
    const Image wrapped = rasterizer.Render("one two three four", narrow);
    // The image keeps the full wrap width even if its lines are shorter; the max matters only when
    // ink reaches past column 80.
    EXPECT_EQ(wrapped.width, std::max(80, InkColumns(wrapped).second + 1));
    EXPECT_GE(wrapped.height, oneLine.height * 2);
}

TEST_F(Text, SizeTagMakesItsRunTaller) {
    const Image plain = rasterizer.Render("17 May", Sized(20));
    const Image tagged = rasterizer.Render("<size=60>17</size> May", Sized(20));
    EXPECT_GT(tagged.height, plain.height * 2);
}

TEST_F(Text, DrawsFillAndOutlineInTheirColours) {
    TextStyle style = Sized(40);
    style.outlineWidth = 3;
    style.outlineColor = {255, 0, 0, 255};
    const Image image = rasterizer.Render("I", style);
    const Image bare = rasterizer.Render("I", Sized(40));
    // The outline adds its width on both sides: 2 * 3 = 6.
    EXPECT_EQ(image.width, bare.width + 6);
    bool sawWhite = false, sawRed = false;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color32 p = image.At(x, y);
            // Edge pixels blend fill, outline and background, so only nearly opaque ones are
            // judged.
            if (p.a < 250) continue;
            sawWhite |= p.r > 240 && p.g > 240;
            sawRed |= p.r > 240 && p.g < 20;
        }
    }
    EXPECT_TRUE(sawWhite);
    EXPECT_TRUE(sawRed);
}

TEST(TextCacheTest, RasterisesStaticTextOnceAndDropsIdleEntries) {
    SdlTextRasterizer rasterizer;
    TextRasterizer::SetCurrent(&rasterizer);
    TextCache cache;
    cache.SetMaxIdleFrames(1);
    const TextStyle style = Sized(16);
    auto first = cache.Get("Score", style);
    ASSERT_NE(first, nullptr);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(cache.Get("Score", style), first);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.rasterizeCount(), 1u);
    // The style is part of what identifies an entry, so the same word at size 17 is rasterised
    // anew.
    EXPECT_NE(cache.Get("Score", Sized(17)), first);
    EXPECT_EQ(cache.rasterizeCount(), 2u);

    // The test gives up its own reference before the idle frames; 60 is far above the limit of 1,
    // so the exact frame of removal is left open.
    first.reset();
    for (int frame = 0; frame < 60; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.size(), 0u);
    // The current rasterizer is a global pointer to a local variable, so it has to be cleared
    // before this function returns.
    TextRasterizer::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine
