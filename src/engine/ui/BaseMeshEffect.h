#pragma once
// Base of the components that change a graphic's triangles after the graphic made them (shadows,
// outlines). Effects on one object apply in the order they were added, each to what the one
// before left.
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/InterfaceRole.h"
#include "engine/ui/UIMesh.h"

namespace engine::ui {

class BaseMeshEffect : public MonoBehaviour {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;

protected:
    BaseMeshEffect() { AddRoleBits(InterfaceRole::kMeshEffect); }
    BaseMeshEffect(const BaseMeshEffect& other) = default;
};

}  // namespace engine::ui
