/*
 * Turns world positions into viewport, screen and device coordinates and back for an orthographic
 * view, and keeps the list of enabled cameras. The conversions rest on pixelRect and aspect, which
 * follow the screen's present size. View caches the two matrices that are asked for most, while
 * WorldToDeviceMatrix builds its own on each call from the cached camera matrix. OnEnable and
 * OnDisable maintain the list that main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
std::vector<Camera*>& Live() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// view_ is left out, so the copy starts with an invalid cache and works out its own matrices.
// Entering the live list is left to OnEnable.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      orthographicSize_(other.orthographicSize_),
      near_(other.near_),
      far_(other.far_),
      depth_(other.depth_),
      cullingMask_(other.cullingMask_),
      clearFlags_(other.clearFlags_),
      backgroundColor_(other.backgroundColor_),
      rect_(other.rect_) {}

Camera::~Camera() {
    // Erasing again after OnDisable does no harm, and it keeps a destroyed camera from staying in
    // the list as a dangling pointer.
    std::erase(Live(), this);
}

void Camera::OnEnable() {
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Live(), this);
}

Camera* Camera::main() {
    for (Camera* c : Live()) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    // Depth can change at any time; the list is short and nearly always in order already, so an
    // insertion sort keeps it ordered (equal depths by age) without allocating each frame.
    auto& live = Live();
    // This reorders the live list itself, so main also searches in the order left here. A camera
    // enabled again joins at the end and stays behind others of equal depth.
    for (size_t i = 1; i < live.size(); ++i) {
        Camera* c = live[i];
        size_t j = i;
        for (; j > 0 && live[j - 1]->depth_ > c->depth_; --j) live[j] = live[j - 1];
        live[j] = c;
    }
    return live;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The edges are clamped, not the size: a rect of (0.5, 0, 1, 1) on an 800 x 600 screen reaches
    // only to x = 1 and gives a viewport 400 pixels wide.
    const float x0 = std::clamp(rect_.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect_.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty viewport reports a square aspect instead of dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

const Camera::ViewCache& Camera::View() const {
    const Transform* t = transform();
    const Matrix4x4 placement = t->localToWorldMatrix();
    const Rect pixels = pixelRect();
    // Bit for bit: any change at all, however small, is a new view.
    if (view_.valid && std::memcmp(&placement, &view_.placement, sizeof placement) == 0 &&
        pixels == view_.pixels && orthographicSize_ == view_.size)
        return view_;
    view_.valid = true;
    view_.placement = placement;
    view_.pixels = pixels;
    view_.size = orthographicSize_;
    // Built from position and rotation with unit scale, so scaling the object does not zoom the
    // view, although a change of scale does refresh the cache.
    view_.worldToCamera = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
    // Camera space to screen pixels: scale to the viewport and move to its centre.
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * aspect();
    Matrix4x4 toScreen = Matrix4x4::identity();
    // With an 800 x 600 viewport and size 5, both axes come to 60 pixels per unit: 600 / 10
    // upwards and 800 / 13.33 across. A point one unit right of the axis lands at (460, 300).
    toScreen(0, 0) = pixels.width / (2 * halfWidth);
    toScreen(0, 3) = pixels.x + pixels.width * 0.5f;
    toScreen(1, 1) = pixels.height / (2 * halfHeight);
    toScreen(1, 3) = pixels.y + pixels.height * 0.5f;
    view_.worldToScreen = toScreen * view_.worldToCamera;
    return view_;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 c = worldToCameraMatrix().MultiplyPoint3x4(position);
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * aspect();
    // The view axis lands at 0.5, 0.5. Nothing is clamped, so points outside the view fall outside
    // 0 to 1.
    return {c.x / (2 * halfWidth) + 0.5f, c.y / (2 * halfHeight) + 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * aspect();
    // Undoes WorldToViewportPoint: camera-space offsets first, then the camera's rotation and
    // position.
    const Vector3 c{(v.x - 0.5f) * 2 * halfWidth, (v.y - 0.5f) * 2 * halfHeight, v.z};
    const Transform* t = transform();
    return t->position() + t->rotation() * c;
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return worldToScreenMatrix().MultiplyPoint3x4(position);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    const Rect r = pixelRect();
    // A viewport without width or height divides by 1 instead of 0.
    const float w = r.width > 0 ? r.width : 1.0f;
    const float h = r.height > 0 ? r.height : 1.0f;
    return ViewportToWorldPoint({(position.x - r.x) / w, (position.y - r.y) / h, position.z});
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    // The direction is the same for every screen point, since the view has no perspective; only
    // the origin on the near plane moves.
    return Ray(ScreenToWorldPoint({position.x, position.y, near_}), transform()->forward());
}

Matrix4x4 Camera::WorldToDeviceMatrix(float outputHeight) const {
    const Rect r = pixelRect();
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * aspect();
    // Camera space to device pixels: scale to the viewport, move to its centre, flip y downwards.
    Matrix4x4 toDevice = Matrix4x4::identity();
    toDevice(0, 0) = r.width / (2 * halfWidth);
    toDevice(0, 3) = r.x + r.width * 0.5f;
    toDevice(1, 1) = -r.height / (2 * halfHeight);
    // For a full 800 x 600 output at size 5 the centre lands at y = 300, and one unit up at 240.
    toDevice(1, 3) = outputHeight - (r.y + r.height * 0.5f);
    return toDevice * worldToCameraMatrix();
}

}  // namespace engine
