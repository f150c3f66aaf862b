#include "content/puzzle/PieceLookQuads.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/puzzle/PieceGlowBaker.h"
#include "content/puzzle/PieceShadowBaker.h"
#include "content/puzzle/PieceShapeGeometry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "puzzle/PieceLook.h"

namespace jigsaw {

namespace {

constexpr int kShadowPixelsPerUnit = 48;
constexpr int kGlowPixelsPerUnit = 64;
constexpr int kAtlasWidth = 1024;
constexpr int kGap = 2;  // clear pixels between masks, so filtering never reaches a neighbour
// A loose piece's shadow falls a twentieth of a cell: on a quad under 10 px (a cell of about 7 px,
// as when a fine cut is poured out and seen whole) that is a third of a pixel, too little to see,
// so it is not drawn; from 10,000 pieces that halves what is drawn.
constexpr float kLooseShadowMinimumPixels = 10;

// One mask and where its quad goes: over the picture-space rectangle min..max of the piece,
// `depth` in front of it (its local +z faces the camera). Where a shadow falls is laid out when
// it is shown, so the quad itself sits right under the piece.
struct Mask {
    const char* name;
    engine::Image image;
    OutlinePoint min, max;
    float depth;
    engine::Transform* parent;
    bool glow;
    float minimumPixels = 0;  // drawn only from this size on screen
    int x = 0, y = 0;         // place in the atlas, from its top-left corner
};

// The blurred outline as a black mask at `opacity`.
Mask ShadowMaskOf(const char* name, const std::vector<OutlinePoint>& outline, float blur, float opacity,
                  engine::Transform* parent) {
    const ShadowMask mask = PieceShadowBaker::Bake(outline, kShadowPixelsPerUnit, blur);
    engine::Image image(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            image.Set(x, y, engine::Color32{0, 0, 0, static_cast<std::uint8_t>(mask.At(x, y) * opacity)});
    return {name, std::move(image), mask.min, mask.max, -0.003f, parent, false};
}

// Rows of masks left to right; answers the atlas height.
int Pack(std::vector<Mask>& masks) {
    int x = kGap, y = kGap, rowHeight = 0;
    for (Mask& m : masks) {
        if (x + m.image.width + kGap > kAtlasWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        m.x = x;
        m.y = y;
        x += m.image.width + kGap;
        rowHeight = std::max(rowHeight, m.image.height);
    }
    return y + rowHeight + kGap;
}

void Quad(const Mask& m, const std::shared_ptr<engine::Material>& material, int atlasHeight) {
    const OutlinePoint corners[4] = {
        {m.min.x, m.min.y}, {m.max.x, m.min.y}, {m.max.x, m.max.y}, {m.min.x, m.max.y}};
    std::vector<engine::Vector3> positions;
    for (const OutlinePoint& c : corners) {
        const ShapeVertex v = PieceShapeBuilder::ToTemplate(c);
        positions.push_back({v.x, v.y, 0.0f});
    }
    // Texture v runs up from the atlas's bottom row.
    const float w = static_cast<float>(kAtlasWidth), h = static_cast<float>(atlasHeight);
    const float u0 = static_cast<float>(m.x) / w, u1 = static_cast<float>(m.x + m.image.width) / w;
    const float v0 = 1.0f - static_cast<float>(m.y + m.image.height) / h,
                v1 = 1.0f - static_cast<float>(m.y) / h;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(std::string("piece_") + m.name);
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});

    engine::GameObject* quad = engine::GameObject::Create(m.name, m.parent);
    quad->transform()->SetLocalPosition({0, 0, m.depth});
    quad->AddComponent<engine::MeshFilter>(mesh);
    quad->AddComponent<engine::MeshRenderer>(material)->SetMinimumPixelSize(m.minimumPixels);
    quad->SetActive(false);
}

}  // namespace

void PieceLookQuads::Attach(const std::vector<Shape>& shapes) {
    std::vector<Mask> masks;
    for (const Shape& shape : shapes) {
        masks.push_back(
            ShadowMaskOf(PieceLook::kHeldShadowName, shape.outline, 0.07f, 0.55f, shape.transform));
        // A loose piece lies lower than a held one: a tighter, lighter shadow.
        masks.push_back(
            ShadowMaskOf(PieceLook::kLooseShadowName, shape.outline, 0.05f, 0.6f, shape.transform));
        masks.back().minimumPixels = kLooseShadowMinimumPixels;
        GlowMask glow = PieceGlowBaker::Bake(shape.outline, kGlowPixelsPerUnit, 0.04f);
        masks.push_back(
            {PieceLook::kGlowName, std::move(glow.image), glow.min, glow.max, 0.002f, shape.transform, true});
    }
    const int height = Pack(masks);
    engine::Image atlas(kAtlasWidth, height);
    for (const Mask& m : masks)
        for (int y = 0; y < m.image.height; ++y)
            for (int x = 0; x < m.image.width; ++x) atlas.Set(m.x + x, m.y + y, m.image.At(x, y));
    auto texture = std::make_shared<engine::Texture2D>(std::move(atlas));
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);

    auto shadows = std::make_shared<engine::Material>(texture);
    shadows->SetName("pieceShadows");
    auto glows = std::make_shared<engine::Material>(texture);
    glows->SetName("pieceGlow");
    for (const Mask& m : masks) Quad(m, m.glow ? glows : shadows, height);
}

}  // namespace jigsaw
