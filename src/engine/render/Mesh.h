#pragma once
// Triangles with per-vertex positions, texture coordinates and colours. Shared between renderers
// through shared_ptr; a renderer's own copy is made only when asked for.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    /// Replaces the positions and recomputes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    /// Texture coordinates, one per vertex (missing ones read as zero).
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    /// Vertex colours, one per vertex; none means white.
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    /// Three vertex indices per triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    /// Indices outside the vertex list are refused (std::out_of_range), as is a count not divisible by three.
    void SetTriangles(std::vector<int> triangles);

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    void Clear();

    /// A unit quad in the xy plane centred on the origin, uv 0..1.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    /// The unit cube centred on the origin: four corners per face, each face's uv 0..1 upright
    /// and unmirrored when seen from outside (side faces up along +y).
    static std::shared_ptr<Mesh> Cube();

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine
