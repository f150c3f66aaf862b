#pragma once
// Draws the mesh of the MeshFilter on the same object with its material, or, once the mesh has been
// baked into a texture (MeshAtlasBaker), the bake's one rectangle while it still matches.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshBake.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/WeakRef.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) : sharedMaterial_(std::move(material)) {}

    /// The material as assigned, possibly shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material: the shared one is copied on first use, so that changing it
    /// (a glow, a tint) touches no other object.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);

    /// The mesh of the MeshFilter on the same object, or nullptr.
    std::shared_ptr<Mesh> currentMesh() const;
    /// The baked picture of the mesh, drawn instead of its triangles while it matches the mesh and
    /// the material's texture mapping (colour, blending and "_LightUp" still come from the material).
    const std::shared_ptr<const MeshBake>& bake() const { return bake_; }
    void SetBake(std::shared_ptr<const MeshBake> bake) { bake_ = std::move(bake); }

    Bounds bounds() const override;
    Bounds BoundsIn(const Matrix4x4& worldToSpace) const override;
    void Render(RenderBatcher& batcher) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new MeshRenderer(*this));
    }

protected:
    // A copy shares the material until it asks for its own.
    MeshRenderer(const MeshRenderer& other)
        : Renderer(other), sharedMaterial_(other.sharedMaterial_), bake_(other.bake_) {}

private:
    MeshFilter* Filter() const;

    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<const MeshBake> bake_;
    bool ownsMaterial_ = false;
    mutable WeakRef<MeshFilter> filter_;
};

}  // namespace engine
