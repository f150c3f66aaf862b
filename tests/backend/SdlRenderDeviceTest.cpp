#include "engine/backend/SdlRenderDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// A software renderer on an RGBA surface: the same path the headless backend draws through.
class SoftwareDevice : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        device = std::make_unique<SdlRenderDevice>(renderer);
    }
    void TearDown() override {
        device.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Two triangles covering [x0, x1) x [y0, y1) with one colour and the full texture.
    void Quad(TextureId texture, BlendMode blend, float x0, float y0, float x1, float y1, Color32 c) {
        const DeviceVertex v[] = {{x0, y0, c, 0, 0}, {x1, y0, c, 1, 0}, {x1, y1, c, 1, 1}, {x0, y1, c, 0, 1}};
        const int i[] = {0, 1, 2, 0, 2, 3};
        device->DrawTriangles(texture, blend, v, i);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(SoftwareDevice, ClearsDrawsAndReadsBackInRgbaOrder) {
    device->Clear({10, 20, 30, 255});
    Quad(0, BlendMode::Alpha, 8, 8, 24, 24, {200, 100, 50, 255});
    const Image shot = device->ReadPixels();
    ASSERT_EQ(shot.width, 32);
    EXPECT_EQ(shot.At(2, 2), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(shot.At(16, 16), (Color32{200, 100, 50, 255}));
}

TEST_F(SoftwareDevice, BlendsAlphaAndAdditively) {
    device->Clear({100, 100, 100, 255});
    Quad(0, BlendMode::Alpha, 0, 0, 16, 32, {200, 0, 0, 128});
    Quad(0, BlendMode::Additive, 16, 0, 32, 32, {100, 0, 0, 255});
    const Image shot = device->ReadPixels();
    const Color32 alpha = shot.At(8, 16);
    EXPECT_NEAR(alpha.r, 150, 2);
    EXPECT_NEAR(alpha.g, 50, 2);
    const Color32 added = shot.At(24, 16);
    EXPECT_EQ(added.r, 200);
    EXPECT_EQ(added.g, 100);
}

TEST_F(SoftwareDevice, ClipRectAndAreaClearStayInside) {
    device->Clear({0, 0, 0, 255});
    device->SetClipRect(PixelRect{0, 0, 16, 32});
    Quad(0, BlendMode::Alpha, 0, 0, 32, 32, {255, 255, 255, 255});
    device->SetClipRect(std::nullopt);
    device->Clear({0, 0, 255, 255}, PixelRect{0, 24, 32, 8});
    const Image shot = device->ReadPixels();
    EXPECT_EQ(shot.At(8, 8), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(shot.At(24, 8), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(shot.At(24, 28), (Color32{0, 0, 255, 255}));
}

TEST_F(SoftwareDevice, TexturesModulateByVertexColourAndFollowUpdates) {
    Image checker(2, 1);
    checker.Set(0, 0, {255, 255, 255, 255});
    checker.Set(1, 0, {0, 255, 0, 255});
    Texture2D texture(checker);
    texture.SetFilterMode(FilterMode::Point);
    device->Clear({0, 0, 0, 255});
    Quad(texture.DeviceTexture(*device), BlendMode::Alpha, 0, 0, 32, 32, {255, 0, 0, 255});
    Image shot = device->ReadPixels();
    EXPECT_EQ(shot.At(4, 16), (Color32{255, 0, 0, 255}));  // white texel tinted red
    EXPECT_EQ(shot.At(28, 16), (Color32{0, 0, 0, 255}));   // green texel times red is black

    texture.SetPixel(1, 0, Color::white());
    texture.Apply();
    Quad(texture.DeviceTexture(*device), BlendMode::Alpha, 0, 0, 32, 32, {255, 255, 255, 255});
    shot = device->ReadPixels();
    EXPECT_EQ(shot.At(28, 16), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(device->textureCount(), 1u);
}

TEST_F(SoftwareDevice, TextureOutlivingItsDeviceReleasesNothingTwice) {
    Texture2D texture(4, 4);
    texture.DeviceTexture(*device);
    EXPECT_EQ(device->textureCount(), 1u);
    device.reset();
    // The texture's destructor must not touch the destroyed device (ASan would catch it).
}

}  // namespace
// A picture card magnified to fill much of a 1920 x 1080 window used to wrap the software
// rasteriser's arithmetic and read far outside the texture (a crash as the completion card
// popped in). It is drawn whole, and the texels land where they belong.
TEST(SoftwareDeviceLargeWindow, MagnifiedPictureFillingTheWindowDrawsItsOwnTexels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        SdlRenderDevice device(renderer);
        Image picture(1024, 1024);
        for (int y = 0; y < 1024; ++y) {
            for (int x = 0; x < 1024; ++x) {
                picture.Set(x, y, Color32{static_cast<uint8_t>(x / 4), static_cast<uint8_t>(y / 4), 0, 255});
            }
        }
        const TextureId texture = device.CreateTexture(picture, false);
        const Color32 white{255, 255, 255, 255};
        // The card, 751 px wide and the window's height, as the completion card shows it part way
        // through popping in: picture texel (x, y) / (751, 1080) * 1024 at pixel (x, y).
        const DeviceVertex topLeft{0, 0, white, 0, 0}, topRight{751, 0, white, 1, 0},
            bottomRight{751, 1080, white, 1, 1}, bottomLeft{0, 1080, white, 0, 1};
        struct Case {
            const char* name;
            std::vector<DeviceVertex> vertices;
            std::vector<int> indices;
            bool wholeCard;  // else only its lower-right half
        };
        const Case cases[] = {
            {"the lower-right half", {topRight, bottomRight, bottomLeft}, {0, 1, 2}, false},
            // Two triangles sharing the diagonal from the top-right corner: the renderer rasterises
            // them (only the other diagonal is copied as a rectangle), so they too must be cut.
            {"the whole card, shared diagonal from the top right",
             {topRight, bottomRight, bottomLeft, topLeft},
             {0, 1, 2, 0, 2, 3},
             true},
            {"the whole card, shared diagonal from the top left",
             {topLeft, topRight, bottomRight, bottomLeft},
             {0, 1, 2, 0, 2, 3},
             true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            device.Clear({0, 0, 255, 255});
            device.DrawTriangles(texture, BlendMode::Opaque, c.vertices, c.indices);
            const Image shot = device.ReadPixels();
            // Every pixel of a grid over the shape (a pixel away from its edges) shows the texel under it.
            int wrong = 0, seen = 0;
            for (int y = 3; y < 1077; y += 31) {
                for (int x = 3; x < 748; x += 29) {
                    if (!c.wholeCard && x + 0.5 < (1080 - y - 0.5) * 751.0 / 1080 + 2) continue;
                    ++seen;
                    const Color32 px = shot.At(x, y);
                    const double r = (x + 0.5) / 751 * 1024 / 4, g = (y + 0.5) / 1080 * 1024 / 4;
                    if (std::abs(px.r - r) > 2 || std::abs(px.g - g) > 2 || px.b != 0) ++wrong;
                }
            }
            EXPECT_GT(seen, 300);
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(shot.At(1600, 540), (Color32{0, 0, 255, 255}));
            if (!c.wholeCard) EXPECT_EQ(shot.At(100, 100), (Color32{0, 0, 255, 255}));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace engine
