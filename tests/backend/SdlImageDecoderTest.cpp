#include "engine/backend/SdlImageDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/ImageHeader.h"
#include "engine/render/Texture2D.h"
#include "support/HostilePictures.h"

namespace engine {
namespace {

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(JIGSAW_TEST_OUTPUT_DIR) / "decoder";
        std::filesystem::create_directories(dir);
        ImageDecoder::SetCurrent(&decoder);
    }
    void TearDown() override { ImageDecoder::SetCurrent(nullptr); }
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
    image.Set(2, 1, {10, 20, 30, 128});
    const std::string path = (dir / "round.png").string();
    ASSERT_TRUE(decoder.WritePng(image, path));
    auto back = decoder.Decode(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->At(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(back->At(2, 1), (Color32{10, 20, 30, 128}));
    EXPECT_EQ(back->At(1, 0).a, 0);
}

TEST_F(ImageFiles, SvgRasterisesAtTheAskedSize) {
    const std::string path =
        Write("box.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
              "<rect x='0' y='0' width='5' height='10' fill='#00ff00'/></svg>");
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
        EXPECT_EQ(Texture2D::Load(path), nullptr) << path;
    }
}

// Pictures that would take gigabytes are refused from their header, before the decoder runs; the
// reason names the size. Broken ones fail in the decoder without harm.
TEST_F(ImageFiles, HostilePicturesAreRefusedBeforeDecoding) {
    using testing_support::HostilePictures;
    const std::string claiming = HostilePictures::PngClaiming(60000, 60000);
    const std::string small = HostilePictures::BlackPng(64, 64);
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
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(Texture2D::Load(path, c.boxWidth, c.boxHeight), nullptr) << c.name;
    }
    std::string error;
    EXPECT_FALSE(decoder.Decode("/dev/zero", 0, 0, error).has_value());
    EXPECT_EQ(error, "not a regular file");
}

// The same maker's pictures decode when they are within the limits, by what they hold rather than
// by their name, so the refusals above are the limits' doing.
TEST_F(ImageFiles, PicturesWithinTheLimitsDecodeWhateverTheirName) {
    using testing_support::HostilePictures;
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
        ASSERT_TRUE(image.has_value()) << c.name << ": " << error;
        EXPECT_EQ(image->width, c.width) << c.name;
        EXPECT_EQ(image->height, c.height) << c.name;
    }
}

TEST_F(ImageFiles, TextureLoadReadsRowsBottomUp) {
    Image image(1, 2);
    image.Set(0, 0, {255, 0, 0, 255});  // top row
    image.Set(0, 1, {0, 0, 255, 255});
    const std::string path = (dir / "rows.png").string();
    ASSERT_TRUE(decoder.WritePng(image, path));
    auto texture = Texture2D::Load(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::blue());
    EXPECT_EQ(texture->GetPixel(0, 1), Color::red());
}

}  // namespace
}  // namespace engine
