#pragma once
// Bakes the meshes of many renderers, each as its own material shows it, into a few shared atlas
// pages on worker threads, and hands every renderer its bake: from then on each draws as one
// textured rectangle, and renderers on the same page draw together in one device call.
#include <span>

namespace engine {

class MeshRenderer;

class MeshAtlasBaker {
public:
    /// Side of an atlas page in texels (a size every graphics device takes).
    static constexpr int kPageSize = 2048;
    /// Texels the largest mesh spans at least, so that its outline and shading show.
    static constexpr int kMinSide = 16;
    /// Texels that all pages of one bake may hold at most; a finer picture is baked coarser.
    static constexpr long long kMaxTexels = 64LL * 1024 * 1024;

    /// Bakes every renderer whose bake no longer matches its mesh and material; a renderer whose
    /// mesh cannot be baked, or that has no picture, keeps drawing its triangles. The pixels are
    /// ready when this returns (the device upload follows on first draw). Answers how many were
    /// baked.
    static int Bake(std::span<MeshRenderer* const> renderers);
};

}  // namespace engine
