/*
 * Builds small PNG, JPEG and SVG byte strings in memory and checks what the header reader makes of
 * them. Reading yields a format, a size and a damage text. Whether the picture may be decoded is
 * then asked of that result, and the answer is an empty string for yes or a reason for no. A PNG
 * is held to limits on the size it declares, while an SVG is judged at the box it is to fill.
 * Reading by path is tested only on paths that must be refused.
 */
#include "engine/render/ImageHeader.h"

#include <gtest/gtest.h>

#include <string>

#include "support/HostilePictures.h"

namespace engine {
namespace {

using testing_support::HostilePictures;

struct SizeCase {
    const char* name;
    std::string bytes;
    ImageFormat format;
    // Signed 64-bit, so that the largest PNG field, 0xFFFFFFFF, stays a positive number instead of
    // turning into -1.
    std::int64_t width, height;
};

// Every kind says its size in its own way; each must be found without decoding a pixel.
TEST(ImageHeaderTest, ReadsTheSizeEachKindDeclares) {
    // Two cases below reuse this header through substr(2), which drops its two-byte start marker
    // because their own literal already supplies one.
    const std::string jpeg = HostilePictures::JpegHeader(640, 480);
    // SVG lengths are expected in pixels at 96 to the inch: 2in gives 192, and 2.54cm is one inch,
    // so 96. Fractions go up, 10.2 to 11 and 7.0001 to 8, and a percent width gives way to the
    // view box. In the huffman case the segment length 6 counts its own two bytes plus the four of
    // "abcd"; a reader that took C4 for a frame would find its size in that filler.
    const SizeCase cases[] = {
        {"png", HostilePictures::PngClaiming(60000, 60000), ImageFormat::Png, 60000, 60000},
        {"png past 32 bits signed", HostilePictures::PngClaiming(0xFFFFFFFFu, 1), ImageFormat::Png,
         0xFFFFFFFFLL, 1},
        {"jpeg baseline", jpeg, ImageFormat::Jpeg, 640, 480},
        {"jpeg progressive", HostilePictures::JpegHeader(65535, 65535, 0xC2), ImageFormat::Jpeg, 65535,
         65535},
        {"jpeg arithmetic", HostilePictures::JpegHeader(300, 200, 0xC9), ImageFormat::Jpeg, 300, 200},
        {"jpeg after a long exif block", HostilePictures::JpegHeader(1000, 800, 0xC0, 65000),
         ImageFormat::Jpeg, 1000, 800},
        {"jpeg with fill bytes, restart markers and stray bytes",
         "\xFF\xD8\xFF\xFF\xFF\xD0junk" + jpeg.substr(2), ImageFormat::Jpeg, 640, 480},
        {"jpeg with a huffman table first (C4 is no frame)",
         "\xFF\xD8\xFF\xC4" + HostilePictures::BigEndian16(6) + "abcd" + jpeg.substr(2), ImageFormat::Jpeg,
         640, 480},
        {"svg pixels", HostilePictures::Svg("width='120' height='80'"), ImageFormat::Svg, 120, 80},
        {"svg units", HostilePictures::Svg("width='2in' height='2.54cm'"), ImageFormat::Svg, 192, 96},
        {"svg view box only", HostilePictures::Svg("viewBox='0 0 100000 100000'"), ImageFormat::Svg, 100000,
         100000},
        {"svg view box with commas, percent width", HostilePictures::Svg("width='100%' viewBox='0,0,30,40'"),
         ImageFormat::Svg, 30, 40},
        {"svg fractions round up", HostilePictures::Svg("width='10.2' height=\"7.0001\""), ImageFormat::Svg,
         11, 8},
        {"svg without a size", HostilePictures::Svg(""), ImageFormat::Svg, 0, 0},
        {"svg after a prolog, a comment and a byte-order mark",
         "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- <svgs are not roots -->\n" +
             HostilePictures::Svg("width='5' height='6'"),
         ImageFormat::Svg, 5, 6},
        {"svg attribute names inside other names",
         HostilePictures::Svg("data-width='9999999' width='3' height='4'"), ImageFormat::Svg, 3, 4},
    };
    for (const SizeCase& c : cases) {
        const ImageHeader header = ImageHeader::ReadBytes(c.bytes);
        // An SVG that states no size is still undamaged: it reads as 0 x 0, and the default is put
        // in only when the decoded size is asked for.
        EXPECT_EQ(header.damage, "") << c.name;
        EXPECT_EQ(header.format, c.format) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
    }
}

// Files that stop short or are something else say why, and are never taken for a size.
TEST(ImageHeaderTest, TruncatedAndForeignFilesAreDamaged) {
    // Cutting at 8 leaves just the PNG signature. Cutting at 20 leaves signature, chunk length,
    // chunk type and width (8 + 4 + 4 + 4), so the height is what is missing.
    const std::string png = HostilePictures::PngClaiming(10, 10);
    // The 100-byte exif block makes the cut at 60 fall inside it, well before the frame header.
    const std::string jpeg = HostilePictures::JpegHeader(10, 10, 0xC0, 100);
    // The zeros are built with a count because a plain literal would end at its first zero byte
    // and repeat the empty case. A JPEG segment length includes its own two bytes, so the length 1
    // can't be true of any segment.
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "not a PNG, JPEG or SVG"},
        {"text", "hello, world", "not a PNG, JPEG or SVG"},
        {"zeros", std::string(4096, '\0'), "not a PNG, JPEG or SVG"},
        {"xml without svg", "<html><svgfont/></html>", "not a PNG, JPEG or SVG"},
        {"png signature only", png.substr(0, 8), "truncated PNG"},
        {"png cut inside IHDR", png.substr(0, 20), "truncated PNG"},
        {"png starting with another chunk",
         png.substr(0, 8) + HostilePictures::PngChunk("tEXt", "a") + png.substr(8), "IHDR"},
        {"jpeg cut inside the exif block", jpeg.substr(0, 60), "truncated JPEG"},
        {"jpeg cut inside the frame header", jpeg.substr(0, jpeg.size() - 8), "truncated JPEG frame"},
        {"jpeg start only", "\xFF\xD8\xFF", "truncated JPEG"},
        {"jpeg scan before any frame", "\xFF\xD8\xFF\xDA" + HostilePictures::BigEndian16(2),
         "without a frame"},
        {"jpeg segment length below 2", "\xFF\xD8\xFF\xE0" + HostilePictures::BigEndian16(1), "damaged JPEG"},
        {"svg root never closed", "<svg width='10' height='10'", "not closed"},
    };
    for (const auto& c : cases) {
        const ImageHeader header = ImageHeader::ReadBytes(c.bytes);
        // Matching a part of the text leaves the reader free to say more around it.
        EXPECT_NE(header.damage.find(c.says), std::string::npos) << c.name << ": " << header.damage;
        // A damaged header has no size worth judging, so the damage text itself must come back as
        // the problem, unchanged.
        EXPECT_EQ(header.Problem(), header.damage) << c.name;
    }
}

TEST(ImageHeaderTest, RefusesPastSixteenThousandASideOrSixtyFourMegapixels) {
    // Both limits are inclusive. 16384 x 4096 and 8192 x 8192 are each exactly 67,108,864 pixels
    // and pass, while 8193 x 8192 is 8,192 pixels over. 16385 x 1 has few pixels but too long a
    // side. The largest pair multiplies to almost 2^64, which doesn't fit a signed 64-bit product,
    // and must still be refused. A zero side is refused too.
    const struct {
        std::uint32_t width, height;
        bool fits;
    } cases[] = {
        {16384, 4096, true}, {8192, 8192, true},  {1, 16384, true},      {16385, 1, false},
        {1, 16385, false},   {8193, 8192, false}, {60000, 60000, false}, {0xFFFFFFFFu, 0xFFFFFFFFu, false},
        {0, 100, false},     {100, 0, false},
    };
    for (const auto& c : cases) {
        const std::string problem =
            ImageHeader::ReadBytes(HostilePictures::PngClaiming(c.width, c.height)).Problem();
        EXPECT_EQ(problem.empty(), c.fits) << c.width << " x " << c.height << ": " << problem;
    }
    // The message has to name the declared size, so that whoever reads it can tell which picture
    // was meant.
    EXPECT_NE(
        ImageHeader::ReadBytes(HostilePictures::PngClaiming(60000, 60000)).Problem().find("60000 x 60000"),
        std::string::npos);
}

// An SVG is drawn into the box it is asked for, so its own size matters only when none is asked.
TEST(ImageHeaderTest, AnSvgIsMeasuredAtTheBoxItIsDrawnIn) {
    const ImageHeader huge = ImageHeader::ReadBytes(HostilePictures::Svg("width='100000' height='100000'"));
    EXPECT_NE(huge.Problem().find("too large"), std::string::npos);
    // The same header passes once a box is given, because 256 x 256 is then all that gets drawn.
    EXPECT_EQ(huge.Problem(256, 256), "");
    const ImageHeader wide = ImageHeader::ReadBytes(HostilePictures::Svg("viewBox='0 0 400 100'"));
    // A box side of 0 means not asked for. With both sides given the box is taken as it is, even
    // where the shape differs (40 x 40). With one side given the other follows the 4:1 view box:
    // width 80 gives 80 * 100 / 400 = 20, and height 50 gives 50 * 400 / 100 = 200.
    const struct {
        int boxWidth, boxHeight;
        std::int64_t width, height;
    } cases[] = {
        {0, 0, 400, 100}, {40, 40, 40, 40}, {80, 0, 80, 20}, {0, 50, 200, 50}, {0, 20000, 80000, 20000}};
    for (const auto& c : cases) {
        std::int64_t w = 0, h = 0;
        wide.DecodedSize(c.boxWidth, c.boxHeight, w, h);
        EXPECT_EQ(w, c.width) << c.boxWidth << "x" << c.boxHeight;
        EXPECT_EQ(h, c.height) << c.boxWidth << "x" << c.boxHeight;
    }
    // Asking for one side doesn't get round the limits: the height 20000 brings a width of 80000
    // with it.
    EXPECT_NE(wide.Problem(0, 20000), "");
    // Nothing said about the size: the default box, as wide as it is high.
    std::int64_t w = 0, h = 0;
    ImageHeader::ReadBytes(HostilePictures::Svg("")).DecodedSize(0, 0, w, h);
    EXPECT_EQ(w, ImageHeader::kDefaultSvgSide);
    EXPECT_EQ(h, ImageHeader::kDefaultSvgSide);
}

// /dev/zero opens and reads without ever ending, so the kind of file has to be settled before its
// content is read. A directory and a missing path get the same answer.
TEST(ImageHeaderTest, OnlyRegularFilesAreRead) {
    EXPECT_EQ(ImageHeader::ReadFile("/dev/zero").damage, "not a regular file");
    EXPECT_EQ(ImageHeader::ReadFile("/").damage, "not a regular file");
    EXPECT_EQ(ImageHeader::ReadFile("/no/such/picture.png").damage, "not a regular file");
}

}  // namespace
}  // namespace engine
