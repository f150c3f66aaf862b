// Small scenes drawn by the headless display, checked by sampling pixel regions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/HeadlessDisplay.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveFactory.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/support/SceneTest.h"

namespace engine {
namespace {

constexpr int kSize = 64;  // pixels; the camera below shows -1..1 in x and y, 32 pixels a unit

Color32 kBackground{20, 30, 40, 255};

// Gives each test a 64 x 64 display and a camera that sees all layers. A test places quads, calls
// Frame to draw and read the pixels, and compares small regions through Sample and ExpectColor.
class RenderSceneTest : public enginetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        display = std::make_unique<HeadlessDisplay>(kSize, kSize);
        camera = MakeCamera(0, -1);
    }
    // The scene is torn down while the display that drew it still exists.
    void TearDown() override {
        SceneTest::TearDown();
        display.reset();
    }

    // The camera stands at z -10 and the tests place their objects beyond it, so a smaller z is
    // nearer. A mask of -1 has each bit set and hides no layer.
    Camera* MakeCamera(float depth, int mask) {
        GameObject* go = GameObject::Create("camera");
        go->transform()->SetPosition({0, 0, -10});
        auto* c = go->AddComponent<Camera>();
        c->SetOrthographicSize(1);
        c->SetDepth(depth);
        c->SetCullingMask(mask);
        c->SetBackgroundColor(Color(kBackground));
        return c;
    }

    /// A quad of `size` centred at (x, y, z) with a plain material of `color`.
    GameObject* Quad(float x, float y, float z, Vector2 size, Color color, int layer = 0) {
        GameObject* go = GameObject::Create("quad");
        go->transform()->SetPosition({x, y, z});
        go->transform()->SetLocalScale({size.x, size.y, 1});
        go->AddComponent<MeshFilter>(Mesh::Quad());
        // A material for each quad, so a change through MaterialOf does not reach the other quads.
        auto material = std::make_shared<Material>();
        material->SetColor(color);
        go->AddComponent<MeshRenderer>(material);
        go->SetLayer(layer);
        return go;
    }
    // Hands out the renderer's shared material itself, not a copy: a change shows on whatever else
    // uses that material.
    Material& MaterialOf(GameObject* go) { return *go->GetComponent<MeshRenderer>()->sharedMaterial(); }

    /// Left half red, right half blue, drawn pixel-sharp. Wide enough that the software
    /// renderer's rounding of texture coordinates stays well inside one half.
    static std::shared_ptr<Texture2D> RedBlueHalves() {
        Image texels(32, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 32; ++x)
                texels.Set(x, y, x < 16 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
        auto texture = std::make_shared<Texture2D>(texels);
        texture->SetFilterMode(FilterMode::Point);
        return texture;
    }

    Image Frame() {
        display->Render();
        return display->ReadPixels();
    }
    /// The mean colour of the 4 x 4 pixels around world point (x, y), rows counted from the top.
    static Color32 Sample(const Image& image, float x, float y) {
        // World -1..1 becomes pixel 0..64, with y turned over because image rows count from the
        // top: point (0.5, 0) is pixel (48, 32), and the loops read columns 46 to 49. Points must
        // therefore stay within -0.9375..0.9375, or the region would leave the image.
        const int px = static_cast<int>((x + 1) * kSize / 2), py = static_cast<int>((1 - y) * kSize / 2);
        int sum[4] = {0, 0, 0, 0};
        for (int dy = -2; dy < 2; ++dy) {
            for (int dx = -2; dx < 2; ++dx) {
                const Color32 c = image.At(px + dx, py + dy);
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
            }
        }
        // Sixteen values of at most 255 add up to 4080, too much for a byte, but their mean fits
        // one again.
        return {static_cast<std::uint8_t>(sum[0] / 16), static_cast<std::uint8_t>(sum[1] / 16),
                static_cast<std::uint8_t>(sum[2] / 16), static_cast<std::uint8_t>(sum[3] / 16)};
    }
    static std::string Str(Color32 c) {
        return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    }
    // Alpha is not compared. The tolerance leaves room for rounding in blending and averaging, and
    // `where` names the sample, which matters when a loop checks many cases.
    static void ExpectColor(Color32 actual, Color32 expected, const std::string& where, int tolerance = 6) {
        EXPECT_TRUE(std::abs(actual.r - expected.r) <= tolerance &&
                    std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance)
            << where << ": " << Str(actual) << " expected " << Str(expected);
    }

    std::unique_ptr<HeadlessDisplay> display;
    Camera* camera = nullptr;
};

TEST_F(RenderSceneTest, TilingAndOffsetPlaceTheTextureWhereExpected) {
    auto texture = RedBlueHalves();
    GameObject* quad = Quad(0, 0, 0, {2, 2}, Color::white());
    MaterialOf(quad).SetMainTexture(texture);

    struct Case {
        const char* name;
        Vector2 scale, offset;
        TextureWrapMode wrap;
        Color32 quarters[4];  // at x = -0.75, -0.25, 0.25, 0.75
    };
    const Color32 r{255, 0, 0, 255}, b{0, 0, 255, 255};
    const auto repeat = TextureWrapMode::Repeat, clamp = TextureWrapMode::Clamp;
    // The quad fills the view, so the texture coordinate at x is (x + 1) / 2 * scale + offset, red
    // in the first half of a tile and blue in the second. "Tiled twice" at x -0.25 gives 0.375 * 2
    // = 0.75, blue. "Clamped past the right edge" at x 0.25 gives 0.625 * 2 = 1.25, held at the
    // blue edge, where repeating would give 0.25, red.
    const Case cases[] = {
        {"plain", {1, 1}, {0, 0}, repeat, {r, r, b, b}},
        {"tiled twice", {2, 1}, {0, 0}, repeat, {r, b, r, b}},
        {"offset by half", {1, 1}, {0.5f, 0}, repeat, {b, b, r, r}},
        {"tiled and offset by half", {2, 1}, {0.5f, 0}, repeat, {b, r, b, r}},
        {"clamped past the right edge", {2, 1}, {0, 0}, clamp, {r, b, b, b}},
        {"clamped before the left edge", {1, 1}, {-0.5f, 0}, clamp, {r, r, r, r}},
        {"clamped on both sides", {2, 1}, {-0.5f, 0}, clamp, {r, r, b, b}},
        // Far past the limit of tiles one triangle is cut into: drawn clamped, but drawn.
        {"very many tiles", {1000, 1}, {0, 0}, repeat, {}},
    };
    for (const Case& c : cases) {
        // The quad and the texture serve all the cases, so wrap, scale and offset are each set
        // anew; one left out would carry over from the case before.
        texture->SetWrapMode(c.wrap);
        MaterialOf(quad).SetMainTextureScale(c.scale);
        MaterialOf(quad).SetMainTextureOffset(c.offset);
        const Image frame = Frame();
        const float xs[4] = {-0.75f, -0.25f, 0.25f, 0.75f};
        // This case lists no expected colours, so its empty quarters must not be compared; it is
        // enough that the sample differs from the background.
        if (c.scale.x > 100) {
            const Color32 middle = Sample(frame, 0.5f, 0);
            EXPECT_FALSE(middle == kBackground) << c.name << " drew nothing: " << Str(middle);
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            // Sampled a little left of each quarter's middle, clear of every texel border.
            ExpectColor(Sample(frame, xs[i] - 0.06f, 0), c.quarters[i],
                        std::string(c.name) + " quarter " + std::to_string(i));
        }
    }
}

TEST_F(RenderSceneTest, CullingMaskHidesALayer) {
    GameObject* red = Quad(-0.5f, 0, 0, {0.8f, 0.8f}, Color::red(), 0);
    Quad(0.5f, 0, 0, {0.8f, 0.8f}, Color::green(), LayerMask::NameToLayer("NoLight"));
    // A first frame with both quads visible shows that the background found later comes from the
    // mask and not from a misplaced quad.
    Image frame = Frame();
    ExpectColor(Sample(frame, -0.5f, 0), {255, 0, 0, 255}, "default layer");
    ExpectColor(Sample(frame, 0.5f, 0), {0, 255, 0, 255}, "NoLight layer");

    // The complement clears just the NoLight bit, so the other layers stay visible.
    camera->SetCullingMask(~LayerMask::GetMask({"NoLight"}));
    frame = Frame();
    ExpectColor(Sample(frame, -0.5f, 0), {255, 0, 0, 255}, "default layer still drawn");
    ExpectColor(Sample(frame, 0.5f, 0), kBackground, "hidden layer");

    // A layer changed between frames counts in the next one.
    red->SetLayer(LayerMask::NameToLayer("NoLight"));
    frame = Frame();
    ExpectColor(Sample(frame, -0.5f, 0), kBackground, "moved onto the hidden layer");
}

TEST_F(RenderSceneTest, ARendererTooSmallOnScreenIsNotDrawn) {
    // 32 pixels a unit at the camera's size of 1; the quad is 0.5 units square.
    MeshRenderer* renderer = Quad(0, 0, 0, {0.5f, 0.5f}, Color::red())->GetComponent<MeshRenderer>();
    struct Case {
        float minimumPixels;
        float cameraSize;
        bool drawn;
    };
    // The quad's size in pixels is 0.5 * 32 / cameraSize: 16 at size 1, 32 at 0.5 and 4 at 4. The
    // row {40, 0.5f} is therefore hidden although the camera is zoomed in, as 32 is below 40.
    const Case cases[] = {
        {0, 1, true},                       // no minimum
        {12, 1, true},                      // 16 px against 12
        {20, 1, false},                     // 16 px against 20
        {20, 0.5f, true},                   // zoomed in: 32 px
        {40, 0.5f, false}, {20, 4, false},  // zoomed out: 4 px
    };
    for (const Case& c : cases) {
        renderer->SetMinimumPixelSize(c.minimumPixels);
        camera->SetOrthographicSize(c.cameraSize);
        // Sample assumes a camera size of 1, but the world's origin is the middle of the image at
        // any size, so this point holds for all rows.
        const Color32 middle = Sample(Frame(), 0, 0);
        const std::string at =
            "minimum " + std::to_string(c.minimumPixels) + " px, camera size " + std::to_string(c.cameraSize);
        if (c.drawn)
            EXPECT_FALSE(middle == kBackground) << at << ": not drawn";
        else
            ExpectColor(middle, kBackground, at);
    }
}

TEST_F(RenderSceneTest, AlphaAndAdditiveBlending) {
    Quad(0, 0, 1, {2, 2}, Color(0.8f, 0, 0, 1));
    // Nearer than the red quad, so it is drawn later and blends with red already in place.
    GameObject* over = Quad(0, 0, 0, {1, 1}, Color(0, 0, 1, 0.5f));
    Image frame = Frame();
    // Half of each colour: red 204 * 0.5 = 102 and blue 255 * 0.5, about 128. Point (0.8, 0.8)
    // below lies outside the small quad, which ends at 0.5, and shows red 0.8 * 255 = 204.
    ExpectColor(Sample(frame, 0, 0), {102, 0, 128, 255}, "half blue over red");
    ExpectColor(Sample(frame, 0.8f, 0.8f), {204, 0, 0, 255}, "red alone");

    MaterialOf(over).SetColor(Color(0, 0.5f, 0, 1));
    MaterialOf(over).SetBlendMode(BlendMode::Additive);
    frame = Frame();
    // Additive blending keeps the red 204 underneath and adds green 0.5 * 255, about 128.
    ExpectColor(Sample(frame, 0, 0), {204, 128, 0, 255}, "green added to red");
}

TEST_F(RenderSceneTest, NearerDrawsOverFartherWhateverTheCreationOrder) {
    Quad(0, 0, -1, {1, 1}, Color::green());  // nearer, made first
    // Drawing in order of creation would put this larger red quad over the green one, so green in
    // the middle can only come from sorting by distance. The green quad ends at 0.5, which leaves
    // (0.75, 0.75) red.
    Quad(0, 0, 2, {2, 2}, Color::red());
    const Image frame = Frame();
    ExpectColor(Sample(frame, 0, 0), {0, 255, 0, 255}, "nearer quad on top");
    ExpectColor(Sample(frame, 0.75f, 0.75f), {255, 0, 0, 255}, "farther quad around it");
}

TEST_F(RenderSceneTest, SortingOrderBreaksTiesAtOneDistance) {
    GameObject* a = Quad(0, 0, 0, {1, 1}, Color::green());
    GameObject* b = Quad(0, 0, 0, {1, 1}, Color::red());
    // Both quads lie at the same distance and the red one was made later, so the order of 1
    // against the default has to bring green to the top.
    a->GetComponent<MeshRenderer>()->SetSortingOrder(1);
    ExpectColor(Sample(Frame(), 0, 0), {0, 255, 0, 255}, "higher order on top");
    b->GetComponent<MeshRenderer>()->SetSortingOrder(2);
    ExpectColor(Sample(Frame(), 0, 0), {255, 0, 0, 255}, "raised order on top");
}

TEST_F(RenderSceneTest, CameraDepthDecidesWhichPassDrawsOver) {
    // The masks do not overlap: the first camera draws layer 0 alone and the second layer 5 alone,
    // so the colour in the middle tells which camera drew last.
    camera->SetCullingMask(LayerMask::Bit(0));
    Camera* second = MakeCamera(1, LayerMask::Bit(5));
    // Clearing depth alone keeps the colours of the first camera's pass and lets the farther green
    // quad draw over the nearer red one.
    second->SetClearFlags(CameraClearFlags::Depth);
    Quad(0, 0, 0, {1, 1}, Color::red(), 0);
    Quad(0, 0, 5, {1, 1}, Color::green(), 5);  // farther away, but drawn by the later camera
    Image frame = Frame();
    ExpectColor(Sample(frame, 0, 0), {0, 255, 0, 255}, "higher depth draws last");
    ExpectColor(Sample(frame, 0.8f, 0.8f), kBackground, "second camera kept the first one's clear");

    // Now below the first camera's depth of 0, so the two passes change places while quads and
    // masks stay the same.
    second->SetDepth(-5);
    frame = Frame();
    ExpectColor(Sample(frame, 0, 0), {255, 0, 0, 255}, "now the first camera draws last");
}

TEST_F(RenderSceneTest, ClipRectCutsARenderer) {
    GameObject* quad = Quad(0, 0, 0, {2, 2}, Color::red());
    // The left half of the screen, in pixels from the bottom-left.
    quad->GetComponent<MeshRenderer>()->SetClipRect(Rect(0, 0, kSize / 2.0f, static_cast<float>(kSize)));
    const Image frame = Frame();
    // The clip ends at pixel 32. The samples sit around pixels 16 and 48, well away from that
    // border on either side.
    ExpectColor(Sample(frame, -0.5f, 0), {255, 0, 0, 255}, "inside the clip");
    ExpectColor(Sample(frame, 0.5f, 0), kBackground, "outside the clip");
}

TEST_F(RenderSceneTest, LightUpBrightensThePiece) {
    GameObject* quad = Quad(0, 0, 0, {1, 1}, Color(0.4f, 0.4f, 0.4f, 1));
    const Color32 plain = Sample(Frame(), 0, 0);
    quad->GetComponent<MeshRenderer>()->material()->SetFloat("_LightUp", 0.2f);
    const Color32 lit = Sample(Frame(), 0, 0);
    // The light is added to the colour: 0.4 * 255 = 102 unlit, and (0.4 + 0.2) * 255 = 153 lit.
    ExpectColor(plain, {102, 102, 102, 255}, "unlit");
    ExpectColor(lit, {153, 153, 153, 255}, "lit by 0.2");
    // After material() has been used, sharedMaterial() on the same renderer gives that same
    // material, so the value reads back.
    EXPECT_FLOAT_EQ(quad->GetComponent<MeshRenderer>()->sharedMaterial()->GetFloat("_LightUp"), 0.2f);
}

TEST_F(RenderSceneTest, OwnMaterialLeavesTheSharedOneAlone) {
    GameObject* a = Quad(-0.5f, 0, 0, {0.8f, 0.8f}, Color::red());
    GameObject* b = Quad(0.5f, 0, 0, {0.8f, 0.8f}, Color::red());
    // From here both renderers use one material object, so a colour set on it directly would turn
    // both quads green.
    b->GetComponent<MeshRenderer>()->SetSharedMaterial(a->GetComponent<MeshRenderer>()->sharedMaterial());
    // material() gives this renderer a copy of its own before the colour changes, which is why the
    // left quad stays red.
    b->GetComponent<MeshRenderer>()->material()->SetColor(Color::green());
    const Image frame = Frame();
    ExpectColor(Sample(frame, -0.5f, 0), {255, 0, 0, 255}, "shared material unchanged");
    ExpectColor(Sample(frame, 0.5f, 0), {0, 255, 0, 255}, "own copy changed");
}

TEST_F(RenderSceneTest, BackFacesAreCulledWhenTheMaterialSaysSo) {
    GameObject* quad = Quad(0, 0, 0, {1, 1}, Color::red());
    // Half a turn about y shows the camera the quad's back.
    quad->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    ExpectColor(Sample(Frame(), 0, 0), {255, 0, 0, 255}, "two-sided by default");
    MaterialOf(quad).SetCullMode(CullMode::Back);
    ExpectColor(Sample(Frame(), 0, 0), kBackground, "seen from behind");

    // A mirrored quad still shows its front.
    MaterialOf(quad).SetCullMode(CullMode::Back);
    quad->transform()->SetRotation(Quaternion::identity());
    // A negative scale on one axis reverses the winding of the triangles on screen. Culling has to
    // allow for that, or this front face would be dropped as a back face.
    quad->transform()->SetLocalScale({-1, 1, 1});
    ExpectColor(Sample(Frame(), 0, 0), {255, 0, 0, 255}, "mirrored");
}

TEST_F(RenderSceneTest, CubeShowsOnlyTheFaceTowardTheCamera) {
    // A mirrored face would swap the texture's red and blue halves.
    auto texture = RedBlueHalves();
    // The half turn brings the opposite face to the camera, and both faces must show the texture
    // the same way round, red on the left.
    for (float turn : {0.0f, 180.0f}) {
        GameObject* cube = PrimitiveFactory::CreateCube();
        cube->transform()->SetLocalScale({1.6f, 1.6f, 1.6f});
        cube->transform()->SetRotation(Quaternion::Euler(0, turn, 0));
        cube->GetComponent<MeshRenderer>()->material()->SetMainTexture(texture);
        const Image frame = Frame();
        const std::string name = "turned " + std::to_string(static_cast<int>(turn));
        ExpectColor(Sample(frame, -0.4f, 0), {255, 0, 0, 255}, name + " left");
        ExpectColor(Sample(frame, 0.4f, 0), {0, 0, 255, 255}, name + " right");
        // Destroyed at once, since otherwise the first cube would still be drawn in the frame of
        // the second.
        Object::DestroyImmediate(cube);
    }
}

TEST_F(RenderSceneTest, TextIsDrawnInsideItsBox) {
    GameObject* go = GameObject::Create("text");
    auto* text = go->AddComponent<TextRenderer>("<b>HI</b>");
    text->SetFontSize(40);
    text->SetColor({255, 255, 255, 255});
    text->SetPixelsPerUnit(32);  // one text pixel to one screen pixel here
    const Vector2 size = text->size();
    // The width bounds protect the loop below: under 2 units, its samples start right of x -0.9
    // and stay inside the image.
    ASSERT_GT(size.x, 0.5f);
    ASSERT_LT(size.x, 2.0f);
    const Image frame = Frame();
    int bright = 0;
    // Steps along the middle line of the text, keeping 0.1 clear of both ends. The background's
    // red is 20, so a mean above 150 needs white strokes. Neighbouring samples are about 3 pixels
    // apart and overlap, so the count is one of bright samples, not of strokes.
    for (float x = -size.x / 2 + 0.1f; x < size.x / 2 - 0.1f; x += 0.1f)
        bright += Sample(frame, x, 0).r > 150;
    EXPECT_GT(bright, 2) << "white strokes inside the text's box";
    ExpectColor(Sample(frame, 0, 0.85f), kBackground, "above the text");
}

TEST_F(RenderSceneTest, ParticleBurstGlowsThenFades) {
    GameObject* go = GameObject::Create("firework");
    auto* fireworks = go->AddComponent<ParticleSystem>();
    fireworks->bursts = {{0.0f, 60}};
    // Equal minimum and maximum values take the chance out of speed, size and lifetime, so the
    // burst's reach at a given time is known.
    fireworks->startSpeedMin = fireworks->startSpeedMax = 0.4f;
    fireworks->startSizeMin = fireworks->startSizeMax = 0.3f;
    fireworks->startLifetimeMin = fireworks->startLifetimeMax = 1.0f;
    fireworks->gravity = Vector3::zero();
    fireworks->palette = {Color(1, 0.8f, 0.2f, 1)};
    fireworks->duration = 1.0f;
    fireworks->Play();
    EXPECT_EQ(fireworks->particleCount(), 60);
    fireworks->Simulate(0.5f);
    // After 0.5 seconds at 0.4 units a second the particles are 0.2 from the centre. With a size
    // of 0.3 they reach 0.15 to either side, so x 0.12 is covered by those flying to the right.
    const Color32 ring = Sample(Frame(), 0.12f, 0);
    EXPECT_GT(ring.r, kBackground.r + 40) << Str(ring);
    // The background has more blue than red, and the palette colour the reverse, so this tells the
    // particles from a brighter background.
    EXPECT_GT(ring.r, ring.b) << "the burst's colour";

    // 0.5 + 0.6 = 1.1 seconds, past both the lifetime and the duration of 1, so no particle is
    // left and the system has stopped.
    fireworks->Simulate(0.6f);
    EXPECT_EQ(fireworks->particleCount(), 0);
    EXPECT_FALSE(fireworks->isPlaying());
    ExpectColor(Sample(Frame(), 0.12f, 0), kBackground, "burnt out");
}

TEST_F(RenderSceneTest, StaticTextIsRasterisedOnce) {
    GameObject* go = GameObject::Create("label");
    go->AddComponent<TextRenderer>("steady");
    // The cache is shared and may have counted other texts already, so the test compares with the
    // count before the first frame. One more after five frames means that the later four reused
    // the result.
    const auto before = TextCache::Shared().rasterizeCount();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(TextCache::Shared().rasterizeCount(), before + 1);
}

TEST_F(RenderSceneTest, SpriteDrawsItsPartOfTheTextureAtItsPivot) {
    // The sprite is the right (blue) half of the texture, 16 x 4 texels at 16 texels a unit, with
    // its pivot at its left edge: it covers x 0..1, y -0.125..0.125.
    auto sprite = Sprite::Create(RedBlueHalves(), Rect(16, 0, 16, 4), {0, 0.5f}, 16);
    GameObject* go = GameObject::Create("sprite");
    auto* renderer = go->AddComponent<SpriteRenderer>(sprite);
    Image frame = Frame();
    ExpectColor(Sample(frame, 0.5f, 0), {0, 0, 255, 255}, "inside");
    ExpectColor(Sample(frame, -0.5f, 0), kBackground, "left of the pivot");
    ExpectColor(Sample(frame, 0.5f, 0.5f), kBackground, "above");

    renderer->SetColor(Color(1, 1, 1, 0.5f));
    frame = Frame();
    // Half sprite and half background: red 20 / 2 = 10, green 30 / 2 = 15, blue (255 + 40) / 2,
    // about 148.
    ExpectColor(Sample(frame, 0.5f, 0), {10, 15, 148, 255}, "half transparent");

    // Turned half about z, the sprite lies left of its pivot.
    go->transform()->SetRotation(Quaternion::Euler(0, 0, 180));
    frame = Frame();
    ExpectColor(Sample(frame, 0.5f, 0), kBackground, "turned away");
    ExpectColor(Sample(frame, -0.5f, 0), {10, 15, 148, 255}, "turned over the pivot");
}

TEST_F(RenderSceneTest, SpriteFlipMirrorsThePicture) {
    auto sprite = Sprite::Create(RedBlueHalves(), Rect(0, 0, 32, 4), {0.5f, 0.5f}, 16);  // x -1..1
    GameObject* go = GameObject::Create("sprite");
    auto* renderer = go->AddComponent<SpriteRenderer>(sprite);
    Image frame = Frame();
    ExpectColor(Sample(frame, -0.5f, 0), {255, 0, 0, 255}, "red on the left");
    // The pivot is in the middle, so the flipped sprite covers the same area and just its halves
    // change sides.
    renderer->SetFlipX(true);
    frame = Frame();
    ExpectColor(Sample(frame, -0.5f, 0), {0, 0, 255, 255}, "blue on the left once flipped");
    ExpectColor(Sample(frame, 0.5f, 0), {255, 0, 0, 255}, "red on the right once flipped");
}

TEST_F(RenderSceneTest, SortingGroupDrawsItsRenderersAsOneUnit) {
    // Group A: a red back quad and a green one in front of it. A lone blue quad lies between
    // them in distance: without the group it would cover the red one only.
    GameObject* group = GameObject::Create("group");
    group->transform()->SetPosition({0, 0, 0});
    GameObject* back = Quad(0, 0, 2, {2, 2}, Color::red());
    GameObject* front = Quad(-0.5f, 0, -2, {0.8f, 0.8f}, Color::green());
    back->transform()->SetParent(group->transform(), true);
    front->transform()->SetParent(group->transform(), true);
    Quad(0.5f, 0, 1, {0.8f, 0.8f}, Color::blue());

    Image frame = Frame();
    // By distance alone the order is red at z 2, blue at 1, then green at -2, each over the one
    // before.
    ExpectColor(Sample(frame, 0.5f, 0), {0, 0, 255, 255}, "ungrouped: blue over the red back");
    ExpectColor(Sample(frame, -0.5f, 0), {0, 255, 0, 255}, "ungrouped: green nearest");

    auto* sorting = group->AddComponent<SortingGroup>();
    sorting->SetSortingOrder(5);  // the group's place: after the lone quad at the same distance
    // The group now stands at z 1, level with the blue quad, so its sorting order of 5 decides.
    // Its children move along to z 3 and -1: red is still farther than blue, and can cover it only
    // because the group draws as a unit.
    group->transform()->SetPosition({0, 0, 1});
    frame = Frame();
    ExpectColor(Sample(frame, 0.5f, 0), {255, 0, 0, 255}, "the whole group draws over the lone quad");
    ExpectColor(Sample(frame, -0.5f, 0), {0, 255, 0, 255}, "inside the group its own order holds");

    // The positions stay as they were, with red at z 3 behind blue at z 1, so the quads sort one
    // by one again.
    sorting->SetEnabled(false);
    frame = Frame();
    ExpectColor(Sample(frame, 0.5f, 0), {0, 0, 255, 255}, "a disabled group sorts nothing");
}

TEST_F(RenderSceneTest, ScreenshotIsAPngOfTheFrame) {
    Quad(0, 0, 0, {2, 2}, Color::red());
    // The image is not needed here; the call draws the frame that the screenshot then saves.
    Frame();
    const std::string path = std::string(JIGSAW_TEST_OUTPUT_DIR) + "/render_scene_shot.png";
    // The output directory may not exist yet, and it has to before the file is written.
    std::filesystem::create_directories(JIGSAW_TEST_OUTPUT_DIR);
    ASSERT_TRUE(display->SaveScreenshot(path));
    const auto decoded = ImageDecoder::Current()->Decode(path);
    // Stops the test here if decoding failed, as the lines below dereference the result.
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, kSize);
    // Decoding the file again checks its contents as well as its size, through the same sampling
    // as a frame read directly.
    ExpectColor(Sample(*decoded, 0, 0), {255, 0, 0, 255}, "decoded screenshot");
}

}  // namespace
}  // namespace engine
