#pragma once
// The root of an interface: it sizes its rectangle to the screen (through its scaler), stands in
// front of the camera that draws it, and draws every graphic below it in hierarchy order, later
// children over earlier ones, with the fade groups' alpha and the masks' clipping applied.
// A nested canvas is part of its parent's drawing unless it overrides the sorting.
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderBatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/InterfaceRole.h"
#include "engine/ui/UIMesh.h"

namespace engine {
class Camera;
}  // namespace engine

namespace engine::ui {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Renderer {
public:
    Canvas() { AddRoleBits(InterfaceRole::kCanvas); }

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    /// The camera that draws a screen-space-camera canvas (and sees its touches).
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    /// Distance of a screen-space-camera canvas in front of its camera, in world units.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    /// A nested canvas that overrides sorting draws on its own, with its own sorting layer and order.
    bool overrideSorting = false;

    /// Screen pixels per canvas unit (from the scaler; 1 without one).
    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    /// The outermost canvas above (or this one).
    Canvas* rootCanvas();
    /// The camera that turns this canvas's points into screen points: the world camera, or for
    /// an overlay the topmost camera (which draws it); none when no camera exists.
    const Camera* EventCamera() const;
    RectTransform* rectTransform() const;

    /// Sizes and places a root canvas for the present screen. Cheap when nothing changed.
    void UpdatePlacement();
    /// Screen position (pixels, origin bottom-left) of a world point on this canvas.
    Vector2 WorldToScreen(Vector3 world) const;
    /// The world point on `rect`'s plane under a screen point, seen by `camera` (none for an
    /// overlay, whose world is the screen); false when the ray misses the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& local);
    /// Whether the screen point falls inside `rect` as the camera shows it.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);

    /// Places every root canvas and rebuilds the layouts marked since the last call: what the
    /// interface needs before it is drawn or touched.
    static void ForceUpdateCanvases();
    /// Every live canvas.
    static const std::vector<Canvas*>& allCanvases();
    /// Graphics this canvas draws, in drawing order, as of its last draw or ray cast preparation.
    struct DrawnGraphic {
        Graphic* graphic;
        std::optional<Rect> clip;
        float alpha;
        bool blocksRaycasts;
    };
    /// The graphics of this canvas in drawing order with their clipping and combined alpha.
    const std::vector<DrawnGraphic>& CollectGraphics();

    Bounds bounds() const override;
    void Render(RenderBatcher& batcher) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Canvas(*this));
    }

protected:
    Canvas(const Canvas& other);
    ~Canvas() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Visit(Transform* node, float alpha, bool blocks, std::optional<Rect> clip, bool isSelf,
               bool inLayout);
    // Whether a layout's cell and everything below it lie wholly outside the mask's clip.
    bool OutsideMask(const Transform& node, const Rect& clip) const;
    // Visits the children of a layout that may show through the clip, found through the
    // layout's cell index; false (nothing visited) when the layout's plane is turned on screen,
    // where its cells' boxes say too little.
    bool VisitCellsNear(Transform* node, float alpha, bool blocks, const Rect& clip);
    bool DrawsForCamera(const Camera* camera) const;

public:
    /// The screen rectangle (pixels, origin bottom-left) around `rect` as this canvas shows it.
    Rect ScreenRectOf(const RectTransform& rect) const;

private:
    // The same through a camera already looked up (none: an overlay, whose world is the screen).
    static Rect ScreenRectOf(const RectTransform& rect, const Camera* camera);

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceCamera;
    WeakRef<Camera> worldCamera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    // What the last placement was made for, so that an unchanged screen costs nothing.
    Vector2 placedScreen_{-1, -1};
    float placedFactor_ = -1;
    std::vector<DrawnGraphic> drawn_;
    // The camera of the walk in progress, looked up once per walk rather than per corner.
    const Camera* visitCamera_ = nullptr;
    UIMesh mesh_;
    std::vector<ScreenVertex> screenVertices_;
};

}  // namespace engine::ui
