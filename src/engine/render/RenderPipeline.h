#pragma once
// Draws one frame: every live camera in depth order clears its viewport as asked and draws the live
// renderers on the layers of its culling mask that lie in its view, sorted by sorting layer, then
// distance (farthest first), then sorting order, then age. A sorting group's renderers take the
// group's place in that order and keep it among themselves.
#include <cstdint>
#include <vector>

#include "engine/render/RenderBatcher.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;
class Renderer;

class RenderPipeline {
public:
    explicit RenderPipeline(RenderDevice& device) : device_(device), batcher_(device) {}

    /// Draws all cameras into the device (without presenting).
    void Render();
    /// Device draw calls of the last frame.
    int lastDrawCalls() const { return lastDrawCalls_; }
    /// Renderers drawn in the last frame, summed over cameras.
    int lastRendererCount() const { return lastRendererCount_; }

private:
    // The drawing order of one renderer: its group's place among the others (its own when it is
    // in no sorting group), then its own place within the group, then age.
    struct Item {
        Renderer* renderer;
        int outerLayer;
        float outerDistance;
        int outerOrder;
        std::uint64_t outerSerial;
        int sortingLayer;
        float distance;
        int sortingOrder;
        std::uint64_t serial;
    };
    // A live renderer with its object's layer, read once a frame for every camera.
    struct LiveRenderer {
        Renderer* renderer;
        int layer;
    };
    void GatherRenderers();
    void RenderCamera(const Camera& camera);

    RenderDevice& device_;
    RenderBatcher batcher_;
    std::vector<LiveRenderer> live_;
    std::vector<Renderer*> seen_;
    std::vector<Item> items_;
    int lastDrawCalls_ = 0;
    int lastRendererCount_ = 0;
};

}  // namespace engine
