#include "engine/ui/UIMesh.h"

namespace engine::ui {

void UIMesh::AddQuad(Rect rect, Rect uv, Color32 color) {
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()},
                                {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()},
                            {uv.xMax(), uv.yMin()}};
    AddQuad(corners, uvs, color);
}

void UIMesh::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color32 color) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
    for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(base + i);
}

}  // namespace engine::ui
