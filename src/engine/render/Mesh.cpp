/*
 * Checks and stores mesh geometry and builds two ready-made shapes. Positions must go in before
 * triangles, since SetTriangles checks its indices against the vertices present at that moment.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) throw std::out_of_range("triangle index count is not a multiple of three");
    // Every index is checked before the move, so a throw leaves the old triangles in place.
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount())
            throw std::out_of_range("triangle index outside the vertices");
    }
    triangles_ = std::move(triangles);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex, not zero, keeps the origin out of the box of a mesh lying
    // elsewhere.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    const float w = width * 0.5f, h = height * 0.5f;
    mesh->SetName("Quad");
    mesh->SetVertices({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The corners run anticlockwise from the bottom left as seen from -z; these indices reverse
    // that to clockwise, so the front faces -z.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    struct Face {
        Vector3 normal, up;
    };
    // Each up must be perpendicular to its normal or the cross product below collapses, hence +z
    // for top and bottom.
    const Face faces[6] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},
                           {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}}};
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const Face& f : faces) {
        // A viewer outside looks along -normal; in these left-handed axes their right is up x forward.
        const Vector3 right = Vector3::Cross(f.up, f.normal * -1.0f);
        const Vector3 c = f.normal * 0.5f;
        // Corners are not shared between faces, as each needs its own uv; the third face starts at
        // 8 and uses triangles 8, 11, 10 and 8, 10, 9.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {c - right * 0.5f - f.up * 0.5f, c + right * 0.5f - f.up * 0.5f,
                                         c + right * 0.5f + f.up * 0.5f, c - right * 0.5f + f.up * 0.5f});
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        triangles.insert(triangles.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Cube");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace engine
