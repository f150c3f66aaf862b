// Loading a packaged picture as a sprite: its size, pivot and scale, the alpha switch, and
// files that are missing or not pictures.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/SdlImageDecoder.h"
#include "engine/core/AssetPath.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "services/ZelkorUtil.h"
#include "support/TempFolder.h"

namespace {

using engine::Color32;

class PictureLoadTest : public ::testing::Test {
protected:
    // The loader finds its decoder and its base folder through globals, so both are set before any
    // picture is read. The decoder under test also writes the PNG.
    void SetUp() override {
        engine::ImageDecoder::SetCurrent(&decoder);
        engine::AssetPath::Set(folder.path());
        std::filesystem::create_directories(folder.path() / "pictures");
        // A 6 x 4 picture: opaque red with one half-transparent green pixel at the top left.
        engine::Image image(6, 4, Color32{255, 0, 0, 255});
        image.Set(0, 0, Color32{0, 255, 0, 128});
        // A fatal failure here makes the test body be skipped, so no test runs against a picture
        // that was never written.
        ASSERT_TRUE(decoder.WritePng(image, (folder.path() / "pictures" / "card.png").string()));
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before a test opens it.
        std::ofstream(folder.path() / "pictures" / "broken.png", std::ios::binary) << "not a picture";
    }
    // Both globals refer to members of this fixture and are cleared before those members are
    // destroyed.
    void TearDown() override {
        engine::AssetPath::Set({});
        engine::ImageDecoder::SetCurrent(nullptr);
    }

    testing_support::TempFolder folder;
    engine::SdlImageDecoder decoder;
};

TEST_F(PictureLoadTest, APictureBecomesAWholeTextureSpriteWithOrWithoutAlpha) {
    struct Case {
        bool hasAlpha;
        std::uint8_t cornerAlpha;
    };
    // The corner pixel is stored with alpha 128. With alpha it stays 128; without, it is raised to
    // 255.
    for (const Case& c : {Case{true, 128}, Case{false, 255}}) {
        SCOPED_TRACE(c.hasAlpha);
        auto sprite = jigsaw::ZelkorUtil::LoadTexture2DToSprite("pictures/card.png", c.hasAlpha);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->texture(), nullptr);
        EXPECT_EQ(sprite->texture()->width(), 6);
        EXPECT_EQ(sprite->texture()->height(), 4);
        EXPECT_EQ(sprite->rect().width, 6);
        EXPECT_EQ(sprite->rect().height, 4);
        EXPECT_EQ(sprite->pivot(), (engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(sprite->pixelsPerUnit(), 100);
        const engine::Image& pixels = sprite->texture()->image();
        EXPECT_EQ(pixels.At(0, 0).a, c.cornerAlpha);
        EXPECT_EQ(pixels.At(0, 0).g, 255) << "the colour is kept either way";
        // The last pixel of the 6 x 4 picture, opaque from the start, so it must come out the same
        // in both cases.
        EXPECT_EQ(pixels.At(5, 3), (Color32{255, 0, 0, 255}));
    }
}

TEST_F(PictureLoadTest, MissingOrBrokenFilesGiveNoSprite) {
    // The three paths fail differently: no such file, a file that exists but cannot be decoded,
    // and an empty path. Each must give null rather than an empty sprite.
    for (const char* path : {"pictures/none.png", "pictures/broken.png", ""}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(jigsaw::ZelkorUtil::LoadTexture2DToSprite(path, true), nullptr);
    }
}

}  // namespace
