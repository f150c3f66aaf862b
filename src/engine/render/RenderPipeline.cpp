#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// How many renderers ahead of the one in hand are fetched.
constexpr size_t kAhead = 8;

}  // namespace

void RenderPipeline::Render() {
    GatherRenderers();
    const int callsBefore = batcher_.drawCalls();
    lastRendererCount_ = 0;
    bool cleared = false;
    for (const Camera* camera : Camera::allCameras()) {
        // The first camera to clear nothing would show the last frame's leftovers underneath.
        if (!cleared && camera->clearFlags() != CameraClearFlags::SolidColor &&
            camera->clearFlags() != CameraClearFlags::Skybox) {
            device_.SetClipRect(std::nullopt);
            device_.Clear({0, 0, 0, 255});
        }
        cleared = true;
        RenderCamera(*camera);
    }
    if (!cleared) {
        device_.SetClipRect(std::nullopt);
        device_.Clear({0, 0, 0, 255});
    }
    lastDrawCalls_ = batcher_.drawCalls() - callsBefore;
    TextCache::Shared().EndFrame();
}

void RenderPipeline::GatherRenderers() {
    const std::vector<Renderer*>& all = Renderer::all();
    live_.clear();
    live_.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        // Thousands of renderers lie scattered in memory: asking for the next ones early hides
        // most of the wait for them.
        if (i + kAhead < all.size()) __builtin_prefetch(all[i + kAhead]);
        if (i + kAhead / 2 < all.size()) __builtin_prefetch(all[i + kAhead / 2]->gameObject());
        live_.push_back({all[i], all[i]->gameObject()->layer()});
    }
}

void RenderPipeline::RenderCamera(const Camera& camera) {
    batcher_.BeginCamera(camera);
    if (camera.clearFlags() == CameraClearFlags::SolidColor ||
        camera.clearFlags() == CameraClearFlags::Skybox) {
        const Color bg = camera.backgroundColor();
        device_.SetClipRect(std::nullopt);
        const Rect r = camera.pixelRect();
        const float h = static_cast<float>(device_.height());
        device_.Clear(Color32(Color(bg.r, bg.g, bg.b, 1.0f)),
                      PixelRect{static_cast<int>(r.x), static_cast<int>(h - r.yMax()),
                                static_cast<int>(r.width), static_cast<int>(r.height)});
    }

    // View box in camera space, to skip what lies wholly outside it.
    const Matrix4x4 worldToCamera = camera.worldToCameraMatrix();
    const float halfHeight = camera.orthographicSize();
    const float halfWidth = halfHeight * camera.aspect();
    const int mask = camera.cullingMask();

    items_.clear();
    const bool groups = SortingGroup::liveCount() > 0;
    // World units to pixels, for renderers too small on screen to be worth drawing.
    const float pixelsPerUnit = halfHeight > 0 ? camera.pixelRect().height / (2 * halfHeight) : 0.0f;
    // The renderers on this camera's layers, found without reaching into any of them.
    seen_.clear();
    for (const LiveRenderer& live : live_)
        if ((mask >> live.layer) & 1) seen_.push_back(live.renderer);
    for (size_t i = 0; i < seen_.size(); ++i) {
        if (i + kAhead < seen_.size()) __builtin_prefetch(seen_[i + kAhead]);
        Renderer* r = seen_[i];
        const Bounds b = r->BoundsIn(worldToCamera);
        const Vector3 lo = b.min(), hi = b.max();
        if (hi.x < -halfWidth || lo.x > halfWidth || hi.y < -halfHeight || lo.y > halfHeight) continue;
        if (hi.z < camera.nearClipPlane() || lo.z > camera.farClipPlane()) continue;
        if (std::max(hi.x - lo.x, hi.y - lo.y) * pixelsPerUnit < r->minimumPixelSize()) continue;
        Item item{r,
                  r->sortingLayerValue(),
                  b.center.z,
                  r->sortingOrder(),
                  r->registrationSerial(),
                  r->sortingLayerValue(),
                  b.center.z,
                  r->sortingOrder(),
                  r->registrationSerial()};
        if (groups) {
            if (const SortingGroup* group = r->GetComponentInParent<SortingGroup>();
                group && group->enabled()) {
                item.outerLayer = group->sortingLayerValue();
                item.outerOrder = group->sortingOrder();
                item.outerDistance = worldToCamera.MultiplyPoint3x4(group->transform()->position()).z;
                // Groups of one place stay apart: a group's renderers are never interleaved with
                // another's. The top bit keeps group serials clear of renderer serials.
                item.outerSerial = (std::uint64_t{1} << 63) | group->registrationSerial();
            }
        }
        items_.push_back(item);
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.outerLayer != b.outerLayer) return a.outerLayer < b.outerLayer;
        if (a.outerDistance != b.outerDistance) return a.outerDistance > b.outerDistance;
        if (a.outerOrder != b.outerOrder) return a.outerOrder < b.outerOrder;
        if (a.outerSerial != b.outerSerial) return a.outerSerial < b.outerSerial;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.serial < b.serial;
    });
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i + kAhead < items_.size()) __builtin_prefetch(&items_[i + kAhead].renderer->clipRect());
        const Item& item = items_[i];
        batcher_.SetRendererClip(item.renderer->clipRect());
        item.renderer->Render(batcher_);
    }
    batcher_.Flush();
    lastRendererCount_ += static_cast<int>(items_.size());
}

}  // namespace engine
