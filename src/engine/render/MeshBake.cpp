#include "engine/render/MeshBake.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Compares who owns the objects, so that a new object at a freed one's address never matches.
template <typename T, typename U>
bool Same(const std::weak_ptr<T>& held, const std::shared_ptr<U>& current) {
    return current != nullptr && !held.owner_before(current) && !current.owner_before(held);
}

}  // namespace

bool MeshBake::Matches(const std::shared_ptr<Mesh>& currentMesh, const Material& material) const {
    return page != nullptr && Same(mesh, currentMesh) && Same(source, material.mainTexture()) &&
           material.mainTextureScale() == uvScale && material.mainTextureOffset() == uvOffset;
}

}  // namespace engine
