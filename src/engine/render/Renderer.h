#pragma once
// Base of everything a camera draws. A live renderer (enabled, on an active object) is listed for
// the cameras; they draw it when its object's layer is in their culling mask and its bounds are in view.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class RenderBatcher;

class Renderer : public Behaviour {
public:
    /// Draw order within a sorting layer among renderers at the same distance: higher draws later.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    /// An unknown name is added as a new layer above the others.
    void SetSortingLayerName(std::string name);
    int sortingLayerValue() const { return sortingLayerValue_; }

    /// Screen rectangle (pixels, origin bottom-left) outside which nothing of this renderer shows:
    /// how masks cut what lies under them.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void SetClipRect(std::optional<Rect> rect) { clipRect_ = rect; }

    /// World-space box around what this renderer draws (used for culling and distance sorting).
    virtual Bounds bounds() const = 0;
    /// The box around what this renderer draws in the space `worldToSpace` leads to (a camera's).
    virtual Bounds BoundsIn(const Matrix4x4& worldToSpace) const {
        return bounds().Transformed(worldToSpace);
    }

    /// Pixels on screen (the longer side of its box) below which the renderer is not drawn: a
    /// detail too small to see there (a soft shadow falling a fraction of a pixel). 0 draws always.
    float minimumPixelSize() const { return minimumPixelSize_; }
    void SetMinimumPixelSize(float pixels) { minimumPixelSize_ = pixels; }
    /// Adds this renderer's triangles for the camera the batcher is drawing for.
    virtual void Render(RenderBatcher& batcher) = 0;

    /// Every live renderer, in no particular order.
    static const std::vector<Renderer*>& all();
    /// Increases with each registration; breaks ties in the drawing order so that it stays stable.
    std::uint64_t registrationSerial() const { return registrationSerial_; }

protected:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();

    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
    std::optional<Rect> clipRect_;
    float minimumPixelSize_ = 0;
    std::uint64_t registrationSerial_ = 0;
    // Position in the list of live renderers, -1 when not listed; makes removal O(1).
    int listIndex_ = -1;
};

}  // namespace engine
