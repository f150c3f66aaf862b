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

MeshFilter* MeshRenderer::Filter() const {
    // The filter is looked up once and then held weakly, so that a destroyed filter reads as gone.
    MeshFilter* filter = filter_.get();
    if (!filter) {
        filter = GetComponent<MeshFilter>();
        filter_ = WeakRef<MeshFilter>(filter);
    }
    return filter;
}

std::shared_ptr<Mesh> MeshRenderer::currentMesh() const {
    const MeshFilter* filter = Filter();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    return BoundsIn(Matrix4x4::identity());
}

Bounds MeshRenderer::BoundsIn(const Matrix4x4& worldToSpace) const {
    const MeshFilter* filter = Filter();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh) return {worldToSpace.MultiplyPoint3x4(transform()->position()), Vector3::zero()};
    // The mesh's box carried once, straight into the space asked for.
    return mesh->bounds().Transformed(worldToSpace * transform()->localToWorldMatrix());
}

void MeshRenderer::Render(RenderBatcher& batcher) {
    const MeshFilter* filter = Filter();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh || !sharedMaterial_) return;
    // Culling is for closed shapes, which are never baked flat.
    if (bake_ && sharedMaterial_->cullMode() == CullMode::Off &&
        bake_->Matches(filter->sharedMesh(), *sharedMaterial_) &&
        batcher.DrawBake(*bake_, transform()->localToWorldMatrix(), *sharedMaterial_))
        return;
    batcher.DrawMesh(*mesh, transform()->localToWorldMatrix(), *sharedMaterial_);
}

}  // namespace engine
