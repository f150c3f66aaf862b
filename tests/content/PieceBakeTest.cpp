// A piece drawn from its bake looks as its triangles do: one real piece shape on a small headless
// screen, drawn once as a mesh and once baked, under every placement the game gives it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "content/puzzle/PieceShapeGeometry.h"
#include "content/puzzle/PieceTemplates.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshAtlasBaker.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/support/SceneTest.h"
#include "puzzle/BoardLayout.h"

namespace jigsaw {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::Vector3;

constexpr int kScreen = 160;  // pixels; the camera shows -1.25..1.25, 64 pixels a unit
const Color32 kBackground{20, 30, 40, 255};

// Gradients each way, so that a piece showing another part of the picture differs everywhere,
// while the mesh path's own rounding of texture coordinates (a texel either way) stays small.
std::shared_ptr<engine::Texture2D> Picture(bool flat, int side = 240) {
    Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int gx = x * 240 / side, gy = y * 240 / side;
            image.Set(x, y,
                      flat ? Color32{120, 160, 200, 255}
                           : Color32{static_cast<std::uint8_t>(gx), static_cast<std::uint8_t>(255 - gy),
                                     static_cast<std::uint8_t>((gx + gy) / 2), 255});
        }
    auto texture = std::make_shared<engine::Texture2D>(std::move(image));
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

struct Placement {
    const char* name;
    Vector3 position{0, 0, 0};
    float turn = 0;     // degrees about the view axis
    float zoom = 1;     // times the body's size at rest
    float glow = 0;     // "_LightUp"
    bool clip = false;  // cut by a renderer rectangle, as the tray's viewport cuts its pieces
    // Share of the inside that may differ: zoomed past the picture's resolution, the bevel shows
    // the picture's texels where the triangles shade it smoothly.
    int differingShare = 50;
};

class PieceBakeTest : public enginetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        display = std::make_unique<engine::HeadlessDisplay>(kScreen, kScreen);
        GameObject* eye = GameObject::Create("camera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(1.25f);
        camera->SetBackgroundColor(engine::Color(kBackground));
        GameObject* library = GameObject::Create("library");
        GameObject* templates =
            PieceTemplates::Build(library->transform(), std::make_shared<engine::Material>());
        shape = templates->transform()->Find("11/11C")->gameObject();
    }
    void TearDown() override {
        SceneTest::TearDown();
        display.reset();
    }

    // The middle piece of a 3 x 3 cut, placed as the board places pieces (turned half a turn about y).
    engine::MeshRenderer* Piece(const Placement& p, const std::shared_ptr<engine::Texture2D>& picture) {
        GameObject* piece = engine::Object::Instantiate(shape);
        const float scale = 1.1f * p.zoom / PieceShapeBuilder::kBodySize;
        piece->transform()->SetLocalScale({scale, scale, 1});
        piece->transform()->SetRotation(engine::Quaternion::Euler(0, 180, p.turn));
        // The body lies left and down of the origin: centre it on the placement.
        const float half = 0.55f * p.zoom;
        piece->transform()->SetPosition(p.position + piece->transform()->rotation() * Vector3(half, half, 0));
        auto* renderer = piece->GetComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>(picture);
        const TextureMapping m = BoardLayout::PictureMapping(2, 2, 3);
        material->SetMainTextureScale({m.scaleU, m.scaleV});
        material->SetMainTextureOffset({m.offsetU, m.offsetV});
        material->SetFloat("_LightUp", p.glow);
        renderer->SetMaterial(material);
        if (p.clip) renderer->SetClipRect(engine::Rect(50, 40, 50, 70));
        return renderer;
    }

    Image Frame() {
        display->Render();
        return display->ReadPixels();
    }

    std::unique_ptr<engine::HeadlessDisplay> display;
    GameObject* shape = nullptr;
};

bool IsBackground(Color32 c) {
    return std::abs(c.r - kBackground.r) + std::abs(c.g - kBackground.g) + std::abs(c.b - kBackground.b) < 6;
}

// Pixels that differ between the two frames: in what they cover, and by more than a few levels
// inside (away from the rim, which the bake smooths); and how many pixels the piece covers.
struct Difference {
    int covered = 0, coverage = 0, colour = 0;
};

bool Inside(const Image& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsBackground(image.At(x + dx, y + dy))) return false;
    return true;
}

Difference Compare(const Image& mesh, const Image& baked) {
    Difference d;
    for (int y = 0; y < kScreen; ++y) {
        for (int x = 0; x < kScreen; ++x) {
            const Color32 a = mesh.At(x, y), b = baked.At(x, y);
            const bool inA = !IsBackground(a), inB = !IsBackground(b);
            d.covered += inA ? 1 : 0;
            if (inA != inB) {
                ++d.coverage;
            } else if (Inside(mesh, x, y) && Inside(baked, x, y) &&
                       std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) {
                ++d.colour;
            }
        }
    }
    return d;
}

TEST_F(PieceBakeTest, ABakedPieceLooksAsItsTrianglesDo) {
    const Placement placements[] = {
        {"at rest"},
        {"turned a quarter", {0, 0, 0}, 90},
        {"turned a little", {0.1f, -0.05f, 0}, 37},
        {"held, a little larger", {0.05f, 0.05f, -0.5f}, 0, 1.15f},
        {"zoomed in past the picture's resolution", {0, 0, 0}, 0, 2.0f, 0, false, 20},
        {"half out of view", {1.2f, 0.2f, 0}, 180},
        {"glowing", {0, 0, 0}, 0, 1, 0.2f},
        {"cut by the tray's viewport", {0, 0, 0}, 270, 1, 0, true},
    };
    const auto picture = Picture(false);
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        engine::MeshRenderer* piece = Piece(p, picture);
        const Image mesh = Frame();
        ASSERT_EQ(engine::MeshAtlasBaker::Bake({&piece, 1}), 1);
        const Image baked = Frame();
        const Difference d = Compare(mesh, baked);
        ASSERT_GT(d.covered, 400) << "the piece is on screen";
        // Only the rim may differ (the bake smooths its edges), and the inside by rounding.
        EXPECT_LT(d.coverage, d.covered / 12) << "pixels covered by one frame only";
        EXPECT_LT(d.colour, d.covered / p.differingShare) << "pixels of a different colour";
        engine::Object::DestroyImmediate(piece->gameObject());
    }
}

TEST_F(PieceBakeTest, AGlowingBakedPieceIsLitEvenlyWithoutSeams) {
    const auto picture = Picture(true);
    engine::MeshRenderer* piece = Piece({"glowing", {0, 0, 0}, 20, 1.0f, 0.2f}, picture);
    const Image unlitMesh = [&] {
        piece->sharedMaterial()->SetFloat("_LightUp", 0);
        return Frame();
    }();
    piece->sharedMaterial()->SetFloat("_LightUp", 0.2f);
    ASSERT_EQ(engine::MeshAtlasBaker::Bake({&piece, 1}), 1);
    const Image lit = Frame();
    // The middle of the body: the picture is one colour there and the bevel does not reach it.
    const Color32 unlit = unlitMesh.At(kScreen / 2, kScreen / 2);
    const Color32 centre = lit.At(kScreen / 2, kScreen / 2);
    EXPECT_GT(centre.r, unlit.r + 15) << "the glow brightens the piece";
    int uneven = 0;
    for (int y = kScreen / 2 - 12; y < kScreen / 2 + 12; ++y)
        for (int x = kScreen / 2 - 12; x < kScreen / 2 + 12; ++x) {
            const Color32 c = lit.At(x, y);
            if (std::abs(c.r - centre.r) + std::abs(c.g - centre.g) + std::abs(c.b - centre.b) > 3) ++uneven;
        }
    EXPECT_EQ(uneven, 0) << "pixels lit more or less than the rest of the middle";
}

TEST_F(PieceBakeTest, ABakeNoLongerMatchingItsMaterialIsNotDrawn) {
    const auto picture = Picture(false);
    engine::MeshRenderer* piece = Piece({"at rest"}, picture);
    ASSERT_EQ(engine::MeshAtlasBaker::Bake({&piece, 1}), 1);
    // Another cell's part of the picture: the piece shows that, not what was baked.
    const TextureMapping corner = BoardLayout::PictureMapping(1, 1, 3);
    piece->sharedMaterial()->SetMainTextureOffset({corner.offsetU, corner.offsetV});
    const Image stale = Frame();
    piece->SetBake(nullptr);
    const Image mesh = Frame();
    const Difference d = Compare(mesh, stale);
    EXPECT_EQ(d.coverage + d.colour, 0);
    // Baked again, it matches once more.
    EXPECT_EQ(engine::MeshAtlasBaker::Bake({&piece, 1}), 1);
    EXPECT_EQ(engine::MeshAtlasBaker::Bake({&piece, 1}), 0) << "a matching bake is kept";
}

// A fine cut's bake has few texels a piece: drawn more than twice its size (a tray slot, a close
// zoom) its rim would blur, so the piece's triangles are drawn there instead, exactly as without a
// bake; small on screen, the bake is what is drawn.
TEST_F(PieceBakeTest, ABakeMagnifiedMoreThanTwiceGivesWayToItsTriangles) {
    const auto picture = Picture(false, 48);  // 16 texels a cell
    struct Case {
        const char* name;
        float zoom;
        bool baked;
    };
    for (const Case& c : {Case{"small on screen", 0.4f, true}, Case{"large on screen", 1.5f, false}}) {
        SCOPED_TRACE(c.name);
        engine::MeshRenderer* piece = Piece({c.name, {0, 0, 0}, 0, c.zoom}, picture);
        ASSERT_EQ(engine::MeshAtlasBaker::Bake({&piece, 1}), 1);
        const Image drawn = Frame();
        piece->SetBake(nullptr);
        const Image triangles = Frame();
        const Difference d = Compare(triangles, drawn);
        ASSERT_GT(d.covered, 100) << "the piece is on screen";
        if (c.baked) {
            EXPECT_GT(d.coverage + d.colour, 0) << "the bake, with its smoothed rim, was drawn";
        } else {
            EXPECT_EQ(d.coverage + d.colour, 0) << "the triangles were drawn";
        }
        engine::Object::DestroyImmediate(piece->gameObject());
    }
}

}  // namespace
}  // namespace jigsaw
