/*
 * Each frame turns the spinner, zooms the camera and reads the pointer as a press, a drag and a
 * release. The press stores the held piece, its grab offset and the press point, which the later
 * stages use until the release clears the held piece.
 */
#include "content/demo/DemoController.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace jigsaw {

using engine::Input;
using engine::Vector3;

void DemoController::Glow(engine::Transform* piece, float amount) {
    if (auto* renderer = piece->GetComponent<engine::MeshRenderer>())
        renderer->material()->SetFloat("_LightUp", amount);
}

// The press, hold and release checks run in this order, so a press and release seen in one frame
// still pass through all three.
void DemoController::Update() {
    if (spinner) {
        spinner->Rotate({0, 0, 40.0f * engine::Time::deltaTime()});
        engine::FrameDemand::Request();
    }
    if (!camera) return;

    const float wheel = Input::mouseScrollDelta().y;
    if (wheel != 0.0f) {
        // Each wheel step multiplies the view size by 0.9: one step up takes 5 to 4.5, one step
        // down to about 5.56.
        const float size = camera->orthographicSize() * std::pow(0.9f, wheel);
        camera->SetOrthographicSize(std::clamp(size, minZoom, maxZoom));
    }

    const Vector3 pointer = Input::mousePosition();
    // The pointer's point on the pieces' plane (z = 0): the camera looks along +z.
    Vector3 onPlane = camera->ScreenToWorldPoint(pointer);
    onPlane.z = 0.0f;

    if (Input::GetMouseButtonDown(0)) {
        pressPoint_ = onPlane;
        moved_ = false;
        const auto hits =
            engine::Physics::RaycastAll(camera->ScreenPointToRay(pointer), 1000.0f, 1 << pieceLayer);
        if (!hits.empty()) {
            held_ = hits.front().collider->transform();
            // Keeping the offset stops the piece from jumping its origin to the pointer.
            grabOffset_ = held_->position() - onPlane;
            // Lift it above the others while held (the smallest z is nearest).
            held_->SetPosition({held_->position().x, held_->position().y, -0.1f});
            Glow(held_, 0.25f);
        }
    }
    if (Input::GetMouseButton(0)) {
        // Once set, this stays set until the next press, so dragging away and back is not a tap.
        moved_ |= Vector3::Distance(onPlane, pressPoint_) > 0.05f;
        if (held_) {
            const Vector3 target = onPlane + grabOffset_;
            held_->SetPosition({target.x, target.y, -0.1f});
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        if (held_) {
            held_->SetPosition({held_->position().x, held_->position().y, 0.0f});
            Glow(held_, 0.0f);
            held_ = nullptr;
        } else if (!moved_ && firework) {
            firework->transform()->SetPosition({onPlane.x, onPlane.y, -1.0f});
            firework->Play();
        }
    }
}

}  // namespace jigsaw
