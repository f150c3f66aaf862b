#include "engine/ui/UIMesh.h"

namespace engine::ui {

void UIMesh::AddQuad(Rect rect, Rect uv, Color32 color) {
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                                {rect.xMin(), rect.yMax()},
                                {rect.xMax(), rect.yMax()},
                                {rect.xMax(), rect.yMin()}};
    // Texture coordinates run as given, so that a negative extent (a material tiled by a negative
    // scale) mirrors the picture instead of being turned back.
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    AddQuad(corners, uvs, color);
}

void UIMesh::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color32 color) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
    for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(base + i);
}

}  // namespace engine::ui
