/*
 * Builds the inactive template tree that pieces are copied from. For each type the shape builder
 * supplies vertices, indices and an outline; the first two become a mesh with the bevel baked into
 * its vertex colours, while the outline is kept with the node's transform. Once the nine shapes
 * exist, the collected list goes to PieceLookQuads in one call.
 */
#include "content/puzzle/PieceTemplates.h"

#include <vector>

#include "content/puzzle/PieceLookQuads.h"
#include "content/puzzle/PieceShapeGeometry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/PuzzleGrid.h"

namespace jigsaw {

namespace {

constexpr const char* kTypes[] = {"TL", "T", "TR", "L", "C", "R", "BL", "B", "BR"};

// Bevel shade to a vertex tint: edges facing the light keep the picture's full brightness, the far
// edges darken, the inside is a touch below full so the light edge reads.
engine::Color ShadeTint(float shade) {
    // Both branches meet at 0.95 for shade 0, so there is no step across the bevel: shade 1 gives
    // 1.0 and shade -1 gives 0.62.
    const float level = shade >= 0 ? 0.95f + 0.05f * shade : 0.95f + 0.33f * shade;
    return {level, level, level, 1.0f};
}

std::shared_ptr<engine::Mesh> PieceMesh(const PieceShapeGeometry& geometry, std::string_view type) {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    positions.reserve(geometry.vertices.size());
    uv.reserve(geometry.vertices.size());
    colors.reserve(geometry.vertices.size());
    // The three arrays stay parallel, one entry per geometry vertex in the same order, because the
    // triangle indices address them together.
    for (const ShapeVertex& v : geometry.vertices) {
        positions.push_back({v.x, v.y, 0.0f});
        uv.push_back({v.u, v.v});
        colors.push_back(ShadeTint(v.shade));
    }
    std::vector<int> triangles(geometry.indices.begin(), geometry.indices.end());
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(std::string(PuzzleGrid::kDefaultTemplateKey) + std::string(type));
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace

engine::GameObject* PieceTemplates::Build(engine::Transform* parent,
                                          const std::shared_ptr<engine::Material>& pieceMaterial) {
    engine::GameObject* root = engine::GameObject::Create("jigsaw", parent);
    root->SetActive(false);
    const std::string key(PuzzleGrid::kDefaultTemplateKey);
    engine::GameObject* base = engine::GameObject::Create(key, root->transform());
    std::vector<PieceLookQuads::Shape> shapes;
    for (const char* type : kTypes) {
        PieceShapeGeometry geometry = PieceShapeBuilder::Build(type);
        engine::GameObject* shape = engine::GameObject::Create(key + type, base->transform());
        shape->AddComponent<engine::MeshFilter>(PieceMesh(geometry, type));
        shape->AddComponent<engine::MeshRenderer>(pieceMaterial);
        // The outline is moved out last, after PieceMesh has read the geometry; the geometry is
        // not used again in this iteration.
        shapes.push_back({std::move(geometry.outline), shape->transform()});
    }
    PieceLookQuads::Attach(shapes);
    return root;
}

}  // namespace jigsaw
