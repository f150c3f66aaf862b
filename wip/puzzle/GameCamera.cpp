/*
 * Moves and zooms an orthographic camera over the board. Awake stores the starting position and
 * size that Reset goes back to. Each Update reads touches: a press stores an anchor, a held press
 * pans from it, and two fingers also change the size. ZoomAt zooms about a screen point instead.
 * Both ways of moving end in ClampPosition, which keeps the view near the board, and isAllow turns
 * both off.
 */
#include "puzzle/GameCamera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "puzzle/GameOperatorByBoxCollider.h"

namespace jigsaw {

using engine::Input;
using engine::Vector3;

namespace {
constexpr float kMinSize = 1.0f;
constexpr float kMaxSize = 9.0f;
// Wheel zoom per notch, as a fraction of the current size.
constexpr float kWheelStep = 0.1f;

// Lower bound first, then upper: when the range is empty (a view taller than the pan area after
// Reset) it answers a bound instead of failing.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

void GameCamera::Awake() {
    MonoSingleton::Awake();
    originPos = transform()->position();
    camera_ = GetComponent<engine::Camera>();
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // Half the view's width is size * width / height, so it comes out as 2.7692308 on every screen
    // shape. A 1080x1920 screen gets a size of about 4.92.
    const float size = ratio * 2.7692308f;
    if (camera_ != nullptr) camera_->SetOrthographicSize(size);
    originOrthographicSize = size;
    if (transform()->childCount() > 0) uiCamera_ = transform()->GetChild(0)->GetComponent<engine::Camera>();
}

void GameCamera::Reset() {
    transform()->SetPosition(originPos);
    if (camera_ != nullptr) camera_->SetOrthographicSize(originOrthographicSize);
    isAllow = true;
}

bool GameCamera::SwitchStatus() {
    isAllow = !isAllow;
    return isAllow;
}

void GameCamera::Update() {
    GameOperatorByBoxCollider* op = GameOperatorByBoxCollider::Instance();
    if (!isAllow || (op != nullptr && op->activePiece != nullptr) || Input::touchCount() == 0 || camera_ == nullptr) return;
    engine::EventSystem* events = engine::EventSystem::current();
    // Touching the UI ends the drag, and sliding off it does not resume it: dragging stays false
    // until a new press.
    if (events != nullptr && events->IsPointerOverGameObject(Input::GetTouch(0).fingerId)) {
        lastDIc = 0;
        dragging = false;
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        hit_position = Input::touchCount() == 1 ? Vector3(Input::GetTouch(0).position) : Input::mousePosition();
        camera_position = transform()->position();
        current_position = Vector3::zero();
        lastDIc = 0;
        dragging = true;
    }
    if (Input::GetMouseButton(0)) {
        if (!dragging) return;
        if (Input::touchCount() >= 2) {
            const float d = engine::Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
            // Zero means no finger distance is known yet, so this frame only records one and the
            // size does not jump.
            if (lastDIc == 0) {
                lastDIc = d;
                return;
            }
            // Fingers 50 pixels further apart lower the size by 0.5, which zooms in.
            camera_->SetOrthographicSize(
                std::clamp(camera_->orthographicSize() + (d - lastDIc) * -0.01f, kMinSize, kMaxSize));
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

// Works from the camera position stored at the press, not from the last frame, so errors do not
// add up. Both points go through the same camera state, so its own movement cancels out of the
// difference.
void GameCamera::Pan() {
    const Vector3 worldCurrent = camera_->ScreenToWorldPoint(current_position);
    const Vector3 worldHit = camera_->ScreenToWorldPoint(hit_position);
    const Vector3 d = -(worldCurrent - worldHit);
    ClampPosition(camera_position + d);
}

// At size 5 and aspect 0.5, x may run from -2 to 2; at size 9 the x range shrinks to 0.
void GameCamera::ClampPosition(Vector3 candidate) {
    const float s = camera_->orthographicSize();
    const float a = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // The view keeps within a board area of half-height 9 around the origin, with a little
    // extra room past its bottom and top.
    candidate.x = Clamp(candidate.x, s * a - 9.0f * a, 9.0f * a - s * a);
    candidate.y = Clamp(candidate.y, s - 9.0f - s * bordDown, 9.0f - s + s * bordUp);
    transform()->SetPosition(candidate);
}

void GameCamera::ZoomAt(Vector3 screen, float steps) {
    if (camera_ == nullptr || !isAllow || steps == 0) return;
    // The world point under the cursor is taken before and after the resize, and the camera moves
    // by the difference to keep that point in place, unless the clamp stops it. One step at size 5
    // gives 4.5.
    const Vector3 before = camera_->ScreenToWorldPoint(screen);
    const float size = std::clamp(camera_->orthographicSize() * (1.0f - kWheelStep * steps), kMinSize, kMaxSize);
    camera_->SetOrthographicSize(size);
    const Vector3 after = camera_->ScreenToWorldPoint(screen);
    ClampPosition(transform()->position() + (before - after));
}

}  // namespace jigsaw
