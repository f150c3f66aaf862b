/*
 * Picture files are written to disk and read back through SdlImageDecoder, checking size, pixels,
 * the cut-short mark and the error text. The fixture also installs the decoder as the current
 * ImageDecoder, which lets the same files be tried through Texture2D::Load. Refusals and successes
 * are paired: one test feeds pictures that must be turned down with a stated reason, the next
 * feeds similar ones inside the limits. Image counts rows from the top and Texture2D from the
 * bottom, which the last test pins down.
 */
#include "engine/backend/SdlImageDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/ImageHeader.h"
#include "engine/render/Texture2D.h"
#include "support/HostilePictures.h"

namespace engine {
namespace {

// The static current decoder points at a member of this fixture, so TearDown has to clear it
// before the fixture is destroyed.
class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is not emptied between tests or runs, so files stay there; Write replaces one
        // that has the same name.
        dir = std::filesystem::path(JIGSAW_TEST_OUTPUT_DIR) / "decoder";
        std::filesystem::create_directories(dir);
        ImageDecoder::SetCurrent(&decoder);
    }
    void TearDown() override { ImageDecoder::SetCurrent(nullptr); }
    // Binary mode keeps line-feed bytes as they are on every platform. The stream is a temporary,
    // closed at the end of its statement, so the file is complete when its path is returned.
    std::string Write(const std::string& name, const std::string& content) {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    SdlImageDecoder decoder;
    std::filesystem::path dir;
};

TEST_F(ImageFiles, PngRoundTripKeepsPixelsAndAlpha) {
    Image image(3, 2, {0, 0, 0, 0});
    image.Set(0, 0, {255, 0, 0, 255});
    // Unequal channels with a partial alpha would show swapped colours or colours multiplied by
    // alpha.
    image.Set(2, 1, {10, 20, 30, 128});
    const std::string path = (dir / "round.png").string();
    ASSERT_TRUE(decoder.WritePng(image, path));
    auto back = decoder.Decode(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->At(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(back->At(2, 1), (Color32{10, 20, 30, 128}));
    // This pixel was never set, so it must still have the transparent fill.
    EXPECT_EQ(back->At(1, 0).a, 0);
}

TEST_F(ImageFiles, SvgRasterisesAtTheAskedSize) {
    const std::string path =
        Write("box.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
              "<rect x='0' y='0' width='5' height='10' fill='#00ff00'/></svg>");
    // The 10-unit drawing at 40 pixels is scaled by 4, so the green half covers x 0 to 19: x 5
    // lies inside it and x 35 on the transparent part.
    auto image = decoder.Decode(path, 40, 40);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 40);
    EXPECT_EQ(image->At(5, 20), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(image->At(35, 20).a, 0);
}

TEST_F(ImageFiles, BrokenMissingAndEmptyFilesGiveNothing) {
    for (const std::string& path : {Write("broken.png", "\x89PNG not really"), Write("empty.jpg", ""),
                                    (dir / "missing.png").string()}) {
        EXPECT_FALSE(decoder.Decode(path).has_value()) << path;
        // Load reports failure as a null pointer, where Decode gives an empty optional.
        EXPECT_EQ(Texture2D::Load(path), nullptr) << path;
    }
}

// Pictures that would take gigabytes are refused from their header, before the decoder runs; the
// reason names the size. Broken ones fail in the decoder without harm.
TEST_F(ImageFiles, HostilePicturesAreRefusedBeforeDecoding) {
    using testing_support::HostilePictures;
    // At 4 bytes a pixel, 60000 x 60000 would need 14.4 GB.
    const std::string claiming = HostilePictures::PngClaiming(60000, 60000);
    const std::string small = HostilePictures::BlackPng(64, 64);
    // A box of 0 x 0 asks for the picture's own size. The small SVG in a 20000 x 20000 box is
    // refused for the size asked, not for its own. Half of a valid PNG passes the header check and
    // fails in the decoder, while 12 bytes end right after the signature and the first chunk's
    // length, so the header check reports it as truncated.
    const struct {
        const char* name;
        std::string bytes;
        int boxWidth, boxHeight;
        const char* says;
    } cases[] = {
        {"claiming.png", claiming, 0, 0, "too large: 60000 x 60000"},
        {"real-30000.png", HostilePictures::BlackPng(30000, 30000), 0, 0, "too large: 30000 x 30000"},
        {"huge.svg", HostilePictures::Svg("width='100000' height='100000'"), 0, 0,
         "too large: 100000 x 100000"},
        {"huge-box.svg", HostilePictures::Svg("width='10' height='10'"), 20000, 20000, "too large"},
        {"jpeg-65535.jpg", HostilePictures::JpegHeader(65535, 65535, 0xC2), 0, 0, "too large"},
        {"cut.png", small.substr(0, small.size() / 2), 0, 0, "cannot be decoded"},
        {"cut-header.png", claiming.substr(0, 12), 0, 0, "truncated PNG"},
        {"cut.jpg", HostilePictures::JpegHeader(64, 64, 0xC0, 500).substr(0, 300), 0, 0, "truncated JPEG"},
        {"bitmap.bmp", "BM" + std::string(60, '\0'), 0, 0, "not a PNG, JPEG or SVG"},
    };
    for (const auto& c : cases) {
        const std::string path = Write(c.name, c.bytes);
        std::string error;
        EXPECT_FALSE(decoder.Decode(path, c.boxWidth, c.boxHeight, error).has_value()) << c.name;
        // Only a part of the message is looked for, so the text around the reason may change.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(Texture2D::Load(path, c.boxWidth, c.boxHeight), nullptr) << c.name;
    }
    std::string error;
    // This device never reaches an end, so reading it whole would not finish; the kind of file has
    // to be checked before its contents.
    EXPECT_FALSE(decoder.Decode("/dev/zero", 0, 0, error).has_value());
    EXPECT_EQ(error, "not a regular file");
}

// The same maker's pictures decode when they are within the limits, by what they hold rather than
// by their name, so the refusals above are the limits' doing.
TEST_F(ImageFiles, PicturesWithinTheLimitsDecodeWhateverTheirName) {
    using testing_support::HostilePictures;
    // The side limit is inclusive: a picture exactly kMaxSide wide decodes. For an SVG the size to
    // be drawn is what counts, so one that claims 100000 x 100000 is fine in a 64 x 64 box, and
    // one without width and height takes 30 x 20 from its viewBox.
    const struct {
        const char* name;
        std::string bytes;
        int boxWidth, boxHeight, width, height;
    } cases[] = {
        {"black.png", HostilePictures::BlackPng(64, 48), 0, 0, 64, 48},
        {"png-named.jpg", HostilePictures::BlackPng(16, 16), 0, 0, 16, 16},
        {"edge.png", HostilePictures::BlackPng(ImageHeader::kMaxSide, 2), 0, 0, ImageHeader::kMaxSide, 2},
        {"big-drawing-small-box.svg", HostilePictures::Svg("width='100000' height='100000'"), 64, 64, 64, 64},
        {"own-size.svg", HostilePictures::Svg("viewBox='0 0 30 20'"), 0, 0, 30, 20},
        {"svg-named.png", HostilePictures::Svg("width='12' height='12'"), 0, 0, 12, 12},
    };
    for (const auto& c : cases) {
        std::string error;
        auto image = decoder.Decode(Write(c.name, c.bytes), c.boxWidth, c.boxHeight, error);
        // ASSERT rather than EXPECT, because the lines below read through the optional.
        ASSERT_TRUE(image.has_value()) << c.name << ": " << error;
        EXPECT_EQ(image->width, c.width) << c.name;
        EXPECT_EQ(image->height, c.height) << c.name;
    }
}

// Four 8 x 8 squares in a row, red, green, blue and white, saved as a CMYK JPEG by an image editor
// (with the Adobe marker, so the ink values are stored inverted).
const std::string kCmykQuadrants(
    "\xff\xd8\xff\xee\x00\x0e\x41\x64\x6f\x62\x65\x00\x64\x00\x00\x00\x00\x02\xff\xdb"
    "\x00\x43\x00\x02\x01\x01\x01\x01\x01\x02\x01\x01\x01\x02\x02\x02\x02\x02\x04\x03"
    "\x02\x02\x02\x02\x05\x04\x04\x03\x04\x06\x05\x06\x06\x06\x05\x06\x06\x06\x07\x09"
    "\x08\x06\x07\x09\x07\x06\x06\x08\x0b\x08\x09\x0a\x0a\x0a\x0a\x0a\x06\x08\x0b\x0c"
    "\x0b\x0a\x0c\x09\x0a\x0a\x0a\xff\xdb\x00\x43\x01\x02\x02\x02\x02\x02\x02\x05\x03"
    "\x03\x05\x0a\x07\x06\x07\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a"
    "\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a"
    "\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\xff\xc0\x00\x14"
    "\x08\x00\x08\x00\x20\x04\x01\x11\x00\x02\x11\x01\x03\x11\x01\x04\x11\x00\xff\xc4"
    "\x00\x17\x00\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x09\x08\x0a\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\xff\xc4\x00\x17\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x0a\x08\x07\x09\xff\xc4\x00\x14\x11\x01\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xda\x00\x0e\x04\x01\x00\x02"
    "\x11\x03\x11\x04\x00\x00\x3f\x00\xd9\x8a\xb0\x7f\xd7\xf1\x35\xd5\x21\xd6\x0b\xc8"
    "\x15\xee\x53\x8e\x1d\xc8\x01\x95\x8f\xff\xd9",
    311);

// The picture's bytes are given with an explicit length of 311 because they contain zeros, and a
// string built from the bare literal would end at the first one.
TEST_F(ImageFiles, ACmykJpegDecodesWithItsOwnColours) {
    std::string error;
    auto image = decoder.Decode(Write("cmyk.jpg", kCmykQuadrants), 0, 0, error);
    ASSERT_TRUE(image.has_value()) << error;
    ASSERT_EQ(image->width, 32);
    struct Case {
        int x, y;
        Color32 expected;
    };
    // Each square is 8 pixels wide, so x 4, 12, 20 and 28 with y 4 are their middles, away from
    // the edges where JPEG blurs neighbouring colours.
    const Case cases[] = {{4, 4, {255, 0, 0, 255}},
                          {12, 4, {0, 255, 0, 255}},
                          {20, 4, {0, 0, 255, 255}},
                          {28, 4, {255, 255, 255, 255}}};
    for (const Case& c : cases) {
        const Color32 got = image->At(c.x, c.y);
        // JPEG and the ink conversion are lossy: close is right, inverted or swapped is not.
        EXPECT_NEAR(got.r, c.expected.r, 40) << c.x << "," << c.y;
        EXPECT_NEAR(got.g, c.expected.g, 40) << c.x << "," << c.y;
        EXPECT_NEAR(got.b, c.expected.b, 40) << c.x << "," << c.y;
        // JPEG carries no alpha, so the decoded picture must be fully opaque, without a tolerance.
        EXPECT_EQ(got.a, 255);
    }
}

// The JPEG decoder fills a cut-short file with grey and calls it a picture: the image says so.
TEST_F(ImageFiles, ACutShortJpegIsMarked) {
    std::string error;
    // The whole file is decoded first to show that the mark is not set on a complete picture.
    const auto whole = decoder.Decode(Write("whole.jpg", kCmykQuadrants), 0, 0, error);
    ASSERT_TRUE(whole.has_value()) << error;
    EXPECT_FALSE(whole->cutShort);
    // Only the last 11 of 311 bytes are missing, so the header with the size is intact. Such a
    // file still decodes, unlike the cut JPEG in the refusal test, and callers have to look at
    // cutShort to tell.
    const auto cut = decoder.Decode(Write("cut.jpg", kCmykQuadrants.substr(0, 300)), 0, 0, error);
    ASSERT_TRUE(cut.has_value()) << error;
    EXPECT_TRUE(cut->cutShort);
    EXPECT_EQ(cut->width, 32) << "still the picture's size";
}

TEST_F(ImageFiles, TextureLoadReadsRowsBottomUp) {
    Image image(1, 2);
    image.Set(0, 0, {255, 0, 0, 255});  // top row
    image.Set(0, 1, {0, 0, 255, 255});
    const std::string path = (dir / "rows.png").string();
    ASSERT_TRUE(decoder.WritePng(image, path));
    auto texture = Texture2D::Load(path);
    ASSERT_NE(texture, nullptr);
    // Row 0 of the texture is the bottom row, which is the image's row 1, blue. PNG is lossless,
    // so the colours can be compared exactly.
    EXPECT_EQ(texture->GetPixel(0, 0), Color::blue());
    EXPECT_EQ(texture->GetPixel(0, 1), Color::red());
}

}  // namespace
}  // namespace engine
