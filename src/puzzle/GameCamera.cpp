/*
 * Turns wheel, drag and pinch input into the position and orthographic size of the board camera.
 * Update first adapts to a changed window, then handles the wheel, then the touches. A press
 * stores the pointer and camera positions, and later frames pan relative to those two. Panning and
 * wheel zoom end in ClampPosition, which uses the current size, so a new size has to be set before
 * it runs. Reset and SetRestingView set the view directly, without that clamp.
 */
#include "puzzle/GameCamera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "puzzle/CameraLimits.h"
#include "puzzle/GameOperatorByBoxCollider.h"

namespace jigsaw {

using engine::Input;
using engine::Vector3;

void GameCamera::Awake() {
    MonoSingleton::Awake();
    originPos = transform()->position();
    creationPos_ = originPos;
    camera_ = GetComponent<engine::Camera>();
    screenWidth_ = engine::Screen::width();
    screenHeight_ = engine::Screen::height();
    const float size = CameraLimits::CreationSize(screenWidth_, screenHeight_);
    if (camera_ != nullptr) camera_->SetOrthographicSize(size);
    originOrthographicSize = size;
    if (transform()->childCount() > 0) uiCamera_ = transform()->GetChild(0)->GetComponent<engine::Camera>();
}

void GameCamera::Reset() {
    transform()->SetPosition(originPos);
    if (camera_ != nullptr) camera_->SetOrthographicSize(originOrthographicSize);
    isAllow = true;
}

void GameCamera::SetRestingView(Vector3 position, float size) {
    // creationPos_ is left alone, so it still tells where the camera began after originPos has
    // moved.
    originPos = position;
    originOrthographicSize = size;
    transform()->SetPosition(position);
    if (camera_ != nullptr) camera_->SetOrthographicSize(size);
}

bool GameCamera::SwitchStatus() {
    isAllow = !isAllow;
    return isAllow;
}

void GameCamera::FollowScreenSize() {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // A window without width or height is ignored before its size is recorded; it would divide by
    // zero in CreationSize, and the next usable size still counts as a change.
    if ((width == screenWidth_ && height == screenHeight_) || width <= 0 || height <= 0 || camera_ == nullptr)
        return;
    screenWidth_ = width;
    screenHeight_ = height;
    const float size = CameraLimits::CreationSize(width, height);
    // The zoom is kept as a ratio: a view at 2.5 with a resting size of 5 has zoom 0.5, so a new
    // resting size of 4 shows at 2.
    const float zoom =
        originOrthographicSize > 0 ? camera_->orthographicSize() / originOrthographicSize : 1.0f;
    originOrthographicSize = size;
    camera_->SetOrthographicSize(size * zoom);
    if (uiCamera_ != nullptr) uiCamera_->SetOrthographicSize(size);
}

void GameCamera::Update() {
    FollowScreenSize();
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    const bool holding = op != nullptr && op->activePiece != nullptr;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // Desktop wheel zoom, kept to the pinch limits; over the interface the wheel is its own.
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel != 0 && !holding && (events == nullptr || !events->IsPointerOverGameObject()))
        ZoomAt(Input::mousePosition(), wheel);
    if (!isAllow || holding || Input::touchCount() == 0 || camera_ == nullptr) return;
    if (events != nullptr && events->IsPointerOverGameObject(Input::GetTouch(0).fingerId)) {
        lastDIc = 0;
        dragging = false;
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        hit_position =
            Input::touchCount() == 1 ? Vector3(Input::GetTouch(0).position) : Input::mousePosition();
        camera_position = transform()->position();
        current_position = Vector3::zero();
        lastDIc = 0;
        dragging = true;
    }
    if (Input::GetMouseButton(0)) {
        // A press that began on the interface never set dragging, so sliding off it onto the board
        // does not move the camera.
        if (!dragging) return;
        if (Input::touchCount() >= 2) {
            const float d =
                engine::Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
            // The first frame with two fingers has no earlier distance to compare with, so it only
            // records one; zooming starts on the next frame.
            if (lastDIc == 0) {
                lastDIc = d;
                return;
            }
            camera_->SetOrthographicSize(CameraLimits::PinchSize(camera_->orthographicSize(), d, lastDIc));
            lastDIc = d;
        }
        current_position = Input::mousePosition();
        Pan();
    }
    if (Input::GetMouseButtonUp(0)) {
        lastDIc = 0;
        dragging = false;
    }
}

// Both points are converted with the same camera state, so their difference does not depend on
// where the camera is now. Adding it to the position stored at the press avoids the drift that
// adding up frame by frame would bring.
void GameCamera::Pan() {
    const Vector3 worldCurrent = camera_->ScreenToWorldPoint(current_position);
    const Vector3 worldHit = camera_->ScreenToWorldPoint(hit_position);
    const Vector3 d = -(worldCurrent - worldHit);
    ClampPosition(camera_position + d);
}

// With size 5, aspect 2 and the default borders, x is kept within -8..8 and y within -5.1..5. The
// depth passes through unchanged.
void GameCamera::ClampPosition(Vector3 candidate) {
    const float a =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const CameraXY kept = CameraLimits::ClampPosition({candidate.x, candidate.y}, camera_->orthographicSize(),
                                                      a, bordUp, bordDown);
    transform()->SetPosition({kept.x, kept.y, candidate.z});
}

void GameCamera::ZoomAt(Vector3 screen, float steps) {
    if (camera_ == nullptr || !isAllow || steps == 0) return;
    const Vector3 before = camera_->ScreenToWorldPoint(screen);
    camera_->SetOrthographicSize(CameraLimits::WheelSize(camera_->orthographicSize(), steps));
    const Vector3 after = camera_->ScreenToWorldPoint(screen);
    // A notch from size 5 to 4.5 brings a point 2 units right of the centre to 1.8, so the camera
    // moves 0.2 right to put it back under the pointer. Near the edge of the pan area the clamp
    // can cut this short.
    ClampPosition(transform()->position() + (before - after));
}

}  // namespace jigsaw
