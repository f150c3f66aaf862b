#include "engine/backend/SdlImageDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Texture2D.h"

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
