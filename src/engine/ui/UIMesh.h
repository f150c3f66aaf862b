#pragma once
// The triangles one interface element draws, in its rectangle's own coordinates.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

struct UIVertex {
    Vector2 position;
    Color32 color;
    /// Texture coordinates, v up.
    Vector2 uv;
};

class UIMesh {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// A rectangle as two triangles, `uv` stretched over it.
    void AddQuad(Rect rect, Rect uv, Color32 color);
    /// A quad given by four corners (lower-left, upper-left, upper-right, lower-right).
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color32 color);

    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine::ui
