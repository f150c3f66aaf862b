#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderBatcher.h"
#include "engine/scene/GameObject.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    ownsMaterial_ = false;
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ =
            sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    ownsMaterial_ = true;
}

const Mesh* MeshRenderer::CurrentMesh() const {
    // The filter is looked up once and then held weakly, so that a destroyed filter reads as gone.
    MeshFilter* filter = filter_.get();
    if (!filter) {
        filter = GetComponent<MeshFilter>();
        filter_ = WeakRef<MeshFilter>(filter);
    }
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = CurrentMesh();
    if (!mesh) return {transform()->position(), Vector3::zero()};
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::Render(RenderBatcher& batcher) {
    const Mesh* mesh = CurrentMesh();
    if (!mesh || !sharedMaterial_) return;
    batcher.DrawMesh(*mesh, transform()->localToWorldMatrix(), *sharedMaterial_);
}

}  // namespace engine
