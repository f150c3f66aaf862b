/*
 * Draws one textured quad before and after a resize, to check that a texture already used on the
 * device can still be drawn at the new size.
 */
#include "engine/backend/HeadlessSurface.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(HeadlessSurfaceTest, ResizingKeepsTexturesDrawable) {
    HeadlessSurface surface(8, 8);
    Texture2D texture(Image(1, 1, {0, 255, 0, 255}));
    const Color32 white{255, 255, 255, 255};
    const DeviceVertex quad[] = {
        {0, 0, white, 0, 0}, {20, 0, white, 1, 0}, {20, 10, white, 1, 1}, {0, 10, white, 0, 1}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    surface.device().DrawTriangles(texture.DeviceTexture(surface.device()), BlendMode::Alpha, quad, indices);

    surface.Resize(20, 10);
    EXPECT_EQ(surface.device().width(), 20);
    EXPECT_EQ(surface.device().height(), 10);
    surface.device().Clear({0, 0, 0, 255});
    surface.device().DrawTriangles(texture.DeviceTexture(surface.device()), BlendMode::Alpha, quad, indices);
    // Pixel (15, 5) lies outside the first 8 x 8 surface, so green here also shows that the added
    // area is drawn.
    EXPECT_EQ(surface.device().ReadPixels().At(15, 5), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
