/*
 * Checks the loader that turns a picture file into an opaque square image, or refuses it with a
 * reason. The accepted pictures are generated with known colours, so that single pixels tell which
 * part was kept, how transparency was filled and whether the size was limited. The refused ones
 * are written as raw bytes, and the tests look for a fragment of the error text, not the whole
 * message.
 */
#include "pictures/SquarePicture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/SdlMediaServices.h"
#include "engine/render/ImageDecoder.h"
#include "support/HostilePictures.h"
#include "support/TempFolder.h"

namespace {

using jigsaw::SquarePicture;

class SquarePictureTest : public ::testing::Test {
protected:
    // Red grows with the column and blue with the row, so a pixel's colour tells where in the
    // source it came from. In a picture 300 wide, column 100 has red 100 * 255 / 300 = 85.
    std::string WritePicture(const std::string& name, int w, int h) {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.Set(
                    x, y,
                    {static_cast<std::uint8_t>(x * 255 / w), 0, static_cast<std::uint8_t>(y * 255 / h), 255});
        const std::string path = (folder / name).string();
        EXPECT_TRUE(engine::ImageDecoder::Current()->WritePng(image, path));
        return path;
    }
    engine::SdlMediaServices media;
    testing_support::TempFolder folder;
};

TEST_F(SquarePictureTest, AWidePictureKeepsItsMiddleSquare) {
    const std::string path = WritePicture("wide.png", 300, 100);
    std::string error;
    const auto picture = SquarePicture::Load(path, error);
    ASSERT_TRUE(picture.has_value()) << error;
    EXPECT_EQ(picture->width, 100);
    EXPECT_EQ(picture->height, 100);
    // The left edge of the square is the picture's column 100: red about a third of the way.
    EXPECT_NEAR(picture->At(0, 50).r, 85, 3);
    // The right edge is source column 199, where red is 199 * 255 / 300 = 169. Together with the
    // left edge this shows a crop; a squeezed picture would run from about 0 to 255. The tolerance
    // of 3 leaves room for small rounding differences.
    EXPECT_NEAR(picture->At(99, 50).r, 169, 3);
}

TEST_F(SquarePictureTest, ASeeThroughPictureIsLaidOnAnOpaqueBackground) {
    // Left half opaque red, right half fully clear, a middle column half clear.
    engine::Image image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.Set(x, y, {255, 0, 0, static_cast<std::uint8_t>(x < 32 ? 255 : (x == 32 ? 128 : 0))});
    const std::string path = (folder / "clear.png").string();
    ASSERT_TRUE(engine::ImageDecoder::Current()->WritePng(image, path));
    std::string error;
    const auto picture = SquarePicture::Load(path, error);
    ASSERT_TRUE(picture.has_value()) << error;
    const engine::Image& shown = *picture;
    // Samples both outer edges and the three columns around the change, since the result must be
    // opaque whatever the source alpha was.
    for (int x : {0, 31, 32, 33, 63}) EXPECT_EQ(shown.At(x, 10).a, 255) << x;
    EXPECT_EQ(shown.At(10, 10).r, 255);
    EXPECT_EQ(shown.At(10, 10).g, 0);
    // The clear half shows the light paper colour, not black and not the red's colour.
    EXPECT_GT(shown.At(50, 10).g, 200);
    EXPECT_GT(shown.At(50, 10).b, 200);
    // Red stays high because both the picture and the light background have it, while green comes
    // from the background alone at about half strength.
    EXPECT_GT(shown.At(32, 10).r, shown.At(32, 10).g) << "half clear: a mix of both";
}

TEST_F(SquarePictureTest, AHugePictureIsScaledDown) {
    // The sides differ, so cropping and scaling both apply: the middle 2500 x 2500 is kept and
    // then reduced to the limit.
    const std::string path = WritePicture("huge.png", 2600, 2500);
    std::string error;
    const auto picture = SquarePicture::Load(path, error);
    ASSERT_TRUE(picture.has_value()) << error;
    EXPECT_EQ(picture->width, SquarePicture::kMaxSide);
    EXPECT_EQ(picture->height, SquarePicture::kMaxSide);
}

TEST_F(SquarePictureTest, MissingOrBrokenPicturesAreRefusedWithAReason) {
    std::ofstream(folder / "broken.jpg") << "this is not a picture";
    std::ofstream(folder / "empty.png");
    struct Case {
        std::string path, says;
    };
    // Text in a .jpg and an empty .png give the same reason, so the type is judged by content and
    // not by extension. A folder has its own reason, distinct from a missing file.
    const Case cases[] = {
        {(folder / "absent.png").string(), "no such file"},
        {(folder / "broken.jpg").string(), "not a PNG, JPEG or SVG"},
        {(folder / "empty.png").string(), "not a PNG, JPEG or SVG"},
        {folder.path().string(), "not a file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SquarePicture::Load(c.path, error).has_value()) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// The player's own picture gets the same limits as the shipped ones, and the reason they hear
// says what was wrong with it.
TEST_F(SquarePictureTest, OversizedOrCutShortPicturesAreRefusedWithAReason) {
    using testing_support::HostilePictures;
    // Small enough to pass the size limits, so when its end is cut off the decoder is what refuses
    // it.
    const std::string small = HostilePictures::BlackPng(32, 32);
    // A real photo whose scan stops half way: its header is whole, so only the end gives it away.
    const std::string photo =
        testing_support::TempFolder::Read(std::filesystem::path(JIGSAW_ASSET_DIR) / "pictures/Nature/00.jpg");
    // The first PNG merely claims its size and the second really has it; both must be refused with
    // the size in the message. Taking 20 bytes off the small PNG removes its 12-byte end chunk and
    // the last 8 bytes of the chunk before, so the header still reads well and the fault appears
    // on decoding. Ten bytes of a JPEG fail earlier, while the header is being read.
    const struct {
        const char* name;
        std::string bytes, says;
    } cases[] = {
        {"claims-60000.png", HostilePictures::PngClaiming(60000, 60000), "too large: 60000 x 60000"},
        {"real-30000.png", HostilePictures::BlackPng(30000, 30000), "too large: 30000 x 30000"},
        {"huge.svg", HostilePictures::Svg("width='100000' height='100000'"), "too large"},
        {"cut.png", small.substr(0, small.size() - 20), "cannot be decoded"},
        {"cut.jpg", HostilePictures::JpegHeader(64, 64).substr(0, 10), "truncated JPEG"},
        {"half.jpg", photo.substr(0, photo.size() / 2), "cut short"},
    };
    for (const auto& c : cases) {
        testing_support::TempFolder::Write(folder / c.name, c.bytes);
        std::string error;
        EXPECT_FALSE(SquarePicture::Load((folder / c.name).string(), error).has_value()) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        // The reason must also name the file, which is why each case is written under its own
        // name.
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
    }
}

}  // namespace
