#pragma once
// A mesh drawn once, as its material shows it, into a texture: one rectangle in the mesh's local
// plane and the part of an atlas page it shows. A renderer draws it in place of the mesh's
// triangles while it still matches what it was baked from.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material;
class Mesh;

struct MeshBake {
    std::shared_ptr<Texture2D> page;
    /// The rectangle in the local xy plane that the baked texels cover.
    Rect local;
    /// The part of the page on `local` (texture coordinates, v up; a negative size flips it).
    Rect uv;

    // What it was baked from.
    std::weak_ptr<const Mesh> mesh;
    std::weak_ptr<const Texture2D> source;
    Vector2 uvScale;
    Vector2 uvOffset;

    /// Still shows `mesh` with `material`: the same mesh, texture and texture mapping.
    bool Matches(const std::shared_ptr<Mesh>& currentMesh, const Material& material) const;
};

}  // namespace engine
