/*
 * Places tinted, displaced copies of a graphic's mesh ahead of its own triangles, so that they are
 * drawn beneath it. ModifyMesh saves the incoming mesh in original_, then AddCopyUnderneath
 * assembles the copy and everything so far in result_ and swaps that into the mesh.
 */
#include "engine/ui/Shadow.h"

namespace engine::ui {

void Shadow::AddCopyUnderneath(UIMesh& mesh, const UIMesh& original, Vector2 offset) {
    // The copy goes first in drawing order: vertices and triangles of `mesh` so far are shifted
    // behind it.
    UIMesh& result = result_;
    result.Clear();
    for (const UIVertex& v : original.vertices) {
        Color32 c(effectColor);
        // Alphas multiply on a scale of 255: 128 with 128 gives 64.
        if (useGraphicAlpha) c.a = static_cast<std::uint8_t>(c.a * v.color.a / 255);
        result.vertices.push_back({v.position + offset, c, v.uv});
    }
    result.indices.insert(result.indices.end(), original.indices.begin(), original.indices.end());
    const int shift = static_cast<int>(original.vertices.size());
    for (const UIVertex& v : mesh.vertices) result.vertices.push_back(v);
    // Indices move past the copy's vertices: after a copy of 4, index 0 becomes 4.
    for (int index : mesh.indices) result.indices.push_back(index + shift);
    mesh.vertices.swap(result.vertices);
    mesh.indices.swap(result.indices);
}

void Shadow::ModifyMesh(UIMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    original_.vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
    original_.indices.assign(mesh.indices.begin(), mesh.indices.end());
    AddCopyUnderneath(mesh, original_, effectDistance);
}

void Outline::ModifyMesh(UIMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    original_.vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
    original_.indices.assign(mesh.indices.begin(), mesh.indices.end());
    const Vector2 d = effectDistance;
    for (const Vector2 offset :
         {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) {
        // Copies come from the saved original, not from the growing mesh, so 4 vertices end as 20
        // rather than doubling each time.
        AddCopyUnderneath(mesh, original_, offset);
    }
}

}  // namespace engine::ui
