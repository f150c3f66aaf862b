#include "engine/render/MeshAtlasBaker.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ParallelFor.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBake.h"
#include "engine/render/MeshBaker.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

constexpr int kGap = 1;

struct Job {
    MeshRenderer* renderer;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture2D> source;
    Vector2 scale, offset;
    std::optional<MeshFootprint> footprint;
    AtlasPacker::Place place;
};

// Baked texels per picture pixel: the picture's own resolution, finer where a mesh would cover
// too few texels to show its outline and bevel (a small picture cut fine), coarser where one would
// not fit on a page or the whole bake would take more memory than it is worth.
float TexelScale(const std::vector<Job>& jobs) {
    double area = 0;
    int side = 0;
    for (const Job& job : jobs) {
        if (!job.footprint) continue;
        area += static_cast<double>(job.footprint->width) * job.footprint->height;
        side = std::max({side, job.footprint->width, job.footprint->height});
    }
    if (side == 0) return 1.0f;
    float scale = std::max(1.0f, static_cast<float>(MeshAtlasBaker::kMinSide) / static_cast<float>(side));
    area *= static_cast<double>(scale) * scale;
    // A few texels spare for the border and the rounding out to whole texels.
    const float pageSide = static_cast<float>(MeshAtlasBaker::kPageSize - 2 * kGap - 4);
    scale = std::min(scale, pageSide / static_cast<float>(side));
    const double maxTexels = static_cast<double>(MeshAtlasBaker::kMaxTexels);
    if (area > maxTexels) scale *= static_cast<float>(std::sqrt(maxTexels / area));
    return scale;
}

void Measure(std::vector<Job>& jobs, float texelScale) {
    for (Job& job : jobs)
        job.footprint = MeshBaker::Measure(*job.mesh, job.source->width(), job.source->height(), job.scale,
                                           job.offset, texelScale);
}

// The page's texture coordinates (v up) over the footprint's local rectangle.
Rect PageUv(const MeshFootprint& f, const AtlasPacker::Place& place, int pageHeight) {
    const float pw = static_cast<float>(MeshAtlasBaker::kPageSize), ph = static_cast<float>(pageHeight);
    auto u = [&](int column) { return static_cast<float>(place.x + column) / pw; };
    auto v = [&](int row) { return 1.0f - static_cast<float>(place.y + row) / ph; };
    // Texel columns run along local x one way or the other, as the mapping says.
    const float uMin = f.ax > 0 ? u(0) : u(f.width), uMax = f.ax > 0 ? u(f.width) : u(0);
    const float vMin = f.ay > 0 ? v(0) : v(f.height), vMax = f.ay > 0 ? v(f.height) : v(0);
    return {uMin, vMin, uMax - uMin, vMax - vMin};
}

}  // namespace

int MeshAtlasBaker::Bake(std::span<MeshRenderer* const> renderers) {
    std::vector<Job> jobs;
    jobs.reserve(renderers.size());
    for (MeshRenderer* renderer : renderers) {
        const std::shared_ptr<Material>& material = renderer->sharedMaterial();
        std::shared_ptr<Mesh> mesh = renderer->currentMesh();
        if (!material || !mesh || !material->mainTexture()) continue;
        if (renderer->bake() && renderer->bake()->Matches(mesh, *material)) continue;
        renderer->SetBake(nullptr);
        // Decoded here, on this thread, before any worker reads it.
        if (material->mainTexture()->image().empty()) continue;
        jobs.push_back({renderer,
                        std::move(mesh),
                        material->mainTexture(),
                        material->mainTextureScale(),
                        material->mainTextureOffset(),
                        std::nullopt,
                        {}});
    }
    if (jobs.empty()) return 0;
    Measure(jobs, 1.0f);
    if (const float scale = TexelScale(jobs); scale != 1.0f) Measure(jobs, scale);

    AtlasPacker packer(kPageSize, kGap);
    for (Job& job : jobs)
        if (job.footprint) job.place = packer.Add(job.footprint->width, job.footprint->height);
    std::vector<Image> pages;
    for (int p = 0; p < packer.pageCount(); ++p) pages.emplace_back(kPageSize, packer.UsedHeight(p));

    ParallelFor::Run(static_cast<int>(jobs.size()), [&jobs, &pages](int i) {
        const Job& job = jobs[static_cast<size_t>(i)];
        if (!job.footprint) return;
        MeshBaker::Draw(*job.mesh, job.source->image(), job.scale, job.offset, *job.footprint,
                        pages[static_cast<size_t>(job.place.page)], job.place.x, job.place.y);
    });

    std::vector<std::shared_ptr<Texture2D>> textures;
    for (size_t p = 0; p < pages.size(); ++p) {
        const int height = pages[p].height;
        auto texture = std::make_shared<Texture2D>(std::move(pages[p]));
        texture->SetName("mesh bake " + std::to_string(p) + " (" + std::to_string(height) + " rows)");
        texture->SetWrapMode(TextureWrapMode::Clamp);
        textures.push_back(std::move(texture));
    }
    int baked = 0;
    for (Job& job : jobs) {
        if (!job.footprint) continue;
        auto bake = std::make_shared<MeshBake>();
        bake->page = textures[static_cast<size_t>(job.place.page)];
        bake->page->SetFilterMode(job.source->filterMode());
        bake->local = job.footprint->LocalRect();
        bake->uv = PageUv(*job.footprint, job.place, bake->page->height());
        bake->mesh = job.mesh;
        bake->source = job.source;
        bake->uvScale = job.scale;
        bake->uvOffset = job.offset;
        job.renderer->SetBake(std::move(bake));
        ++baked;
    }
    return baked;
}

}  // namespace engine
