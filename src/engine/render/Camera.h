#pragma once
// An orthographic camera: it shows the box of half-height orthographicSize around its view axis
// (its forward direction) between the near and far planes, in its viewport rectangle of the screen.
// Screen points are pixels with the origin bottom-left; their z is the distance along the view axis.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    Camera() = default;

    /// Half the height of the view in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    /// Cameras draw in increasing depth: a higher one draws over a lower one.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    /// Bit n set: objects on layer n are drawn.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    /// Skybox and SolidColor clear the viewport to backgroundColor; Depth and Nothing keep what lies below.
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    /// Viewport as fractions of the screen (0,0,1,1 is all of it).
    Rect rect() const { return rect_; }
    void SetRect(Rect rect) { rect_ = rect; }

    /// The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the viewport.
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    /// The ray from the near plane through the screen point along the view axis.
    Ray ScreenPointToRay(Vector3 position) const;

    /// World to camera space: x right, y up, z along the view axis, in world units (scale ignored).
    const Matrix4x4& worldToCameraMatrix() const { return View().worldToCamera; }
    /// World to screen pixels (origin bottom-left); z stays the distance along the view axis.
    const Matrix4x4& worldToScreenMatrix() const { return View().worldToScreen; }
    /// World to device pixels (origin top-left, y down) for an output of the given height; z stays the
    /// distance.
    Matrix4x4 WorldToDeviceMatrix(float outputHeight) const;

    /// The first live camera tagged "MainCamera", or null.
    static Camera* main();
    /// Live cameras in drawing order (depth, then age).
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Camera(*this));
    }

protected:
    Camera(const Camera& other);
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The matrices of the present view, worked out again only when the camera's placement, size
    // or viewport changed: a frame asks for them once per point it turns into pixels.
    struct ViewCache {
        bool valid = false;
        Matrix4x4 placement;
        Rect pixels;
        float size = 0;
        Matrix4x4 worldToCamera;
        Matrix4x4 worldToScreen;
    };
    const ViewCache& View() const;

    mutable ViewCache view_;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect_{0, 0, 1, 1};
};

}  // namespace engine
