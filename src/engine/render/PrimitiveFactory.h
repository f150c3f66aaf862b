#pragma once
// Ready-made objects: a box or a flat quad with a mesh, a plain white material that skips back
// faces, and a box collider.
#include <string>

namespace engine {

class GameObject;

class PrimitiveFactory {
public:
    /// A unit cube with MeshFilter, MeshRenderer and a BoxCollider of the same size.
    static GameObject* CreateCube(const std::string& name = "Cube");
    /// A unit quad in the xy plane (facing -z) with MeshFilter, MeshRenderer and a flat BoxCollider.
    static GameObject* CreateQuad(const std::string& name = "Quad");
};

}  // namespace engine
