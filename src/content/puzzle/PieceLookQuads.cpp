#include "content/puzzle/PieceLookQuads.h"

#include <memory>
#include <string>

#include "content/puzzle/PieceGlowBaker.h"
#include "content/puzzle/PieceShadowBaker.h"
#include "content/puzzle/PieceShapeGeometry.h"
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

// A hidden quad showing `image` over the picture-space rectangle min..max of the piece, `depth`
// in front of the piece (its local +z faces the camera). Where a shadow falls is laid out when it
// is shown, so the quad itself sits right under the piece.
void MaskQuad(const char* name, engine::Image image, OutlinePoint min, OutlinePoint max, float depth,
              engine::Transform* parent) {
    auto texture = std::make_shared<engine::Texture2D>(std::move(image));
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    const OutlinePoint corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    std::vector<engine::Vector3> positions;
    for (const OutlinePoint& c : corners) {
        const ShapeVertex v = PieceShapeBuilder::ToTemplate(c);
        positions.push_back({v.x, v.y, 0.0f});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(std::string("piece_") + name);
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});

    engine::GameObject* quad = engine::GameObject::Create(name, parent);
    quad->transform()->SetLocalPosition({0, 0, depth});
    quad->AddComponent<engine::MeshFilter>(mesh);
    auto material = std::make_shared<engine::Material>(texture);
    material->SetName(std::string("piece_") + name);
    quad->AddComponent<engine::MeshRenderer>(material);
    quad->SetActive(false);
}

// The blurred outline as a black mask at `opacity`.
void ShadowQuad(const char* name, const std::vector<OutlinePoint>& outline, float blur, float opacity,
                engine::Transform* parent) {
    const ShadowMask mask = PieceShadowBaker::Bake(outline, kShadowPixelsPerUnit, blur);
    engine::Image image(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            image.Set(x, y, engine::Color32{0, 0, 0, static_cast<std::uint8_t>(mask.At(x, y) * opacity)});
    MaskQuad(name, std::move(image), mask.min, mask.max, -0.0003f, parent);
}

}  // namespace

void PieceLookQuads::Attach(const std::vector<OutlinePoint>& outline, engine::Transform* shape) {
    ShadowQuad(PieceLook::kHeldShadowName, outline, 0.07f, 0.55f, shape);
    // A loose piece lies lower than a held one: a tighter, lighter shadow.
    ShadowQuad(PieceLook::kLooseShadowName, outline, 0.05f, 0.5f, shape);
    GlowMask glow = PieceGlowBaker::Bake(outline, kGlowPixelsPerUnit, 0.04f);
    MaskQuad(PieceLook::kGlowName, std::move(glow.image), glow.min, glow.max, 0.0002f, shape);
}

}  // namespace jigsaw
