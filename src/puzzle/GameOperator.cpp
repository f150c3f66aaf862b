/*
 * Lets one finger pick up, drag and drop registered pieces without colliders. Each frame with
 * exactly one touch runs Drag, which selects through FindPiece on a press, moves the selection
 * with the finger and tests it against its target on release. currentPic and offset carry the drag
 * from frame to frame. Pieces are held by weak references, so destroyed ones read as null and are
 * passed over.
 */
#include "puzzle/GameOperator.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "puzzle/GameCamera.h"

namespace jigsaw {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

void GameOperator::Awake() {
    m_ins = this;
}

void GameOperator::RegisterPiece(Piece* pic) {
    pics.emplace_back(pic);
}

void GameOperator::Update() {
    // A second finger suspends the drag: the selection and offset stay, and the piece waits until
    // one touch is left.
    if (Input::touchCount() == 1) Drag();
}

void GameOperator::FindPiece(float x, float y) {
    for (const engine::WeakRef<Piece>& ref : pics) {
        Piece* pic = ref.get();
        if (pic == nullptr || pic->Ready()) continue;
        const engine::Rect r = pic->rect();
        // The bounds count as inside.
        if (x < r.xMin() || x > r.xMax() || y < r.yMin() || y > r.yMax()) continue;
        // A selection that is still set takes part in the comparison, so a piece found here
        // replaces it only when its z is smaller.
        Piece* current = currentPic.get();
        if (current == nullptr) {
            currentPic = pic;
            current = pic;
        }
        if (current->transform()->position().z > pic->transform()->position().z) currentPic = pic;
    }
}

void GameOperator::Drag() {
    const engine::Camera* view = camera;
    if (view == nullptr) {
        GameCamera* board = GameCamera::Instance();
        view = board != nullptr ? board->camera() : nullptr;
    }
    if (view == nullptr) return;
    const engine::Touch touch = Input::GetTouch(0);
    const Vector3 p = view->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});

    if (Input::GetMouseButtonDown(0) || touch.phase == TouchPhase::Began) {
        FindPiece(p.x, p.y);
        const Piece* current = currentPic.get();
        // Keeps the piece from jumping to the finger. A piece at (2, 1) touched at (1.5, 1.2)
        // gives offset (0.5, -0.2), so a finger at (3, 2) puts it at (3.5, 1.8).
        offset = current != nullptr ? Vector2(current->transform()->position().x - p.x,
                                              current->transform()->position().y - p.y)
                                    : Vector2();
    }
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current();
        events != nullptr && events->IsPointerOverGameObject(touch.fingerId))
        return;

    Piece* current = currentPic.get();
    if (current == nullptr) return;
    if (Input::GetMouseButton(0) || touch.phase == TouchPhase::Moved) {
        // Depth is carried over from the piece, since the converted touch point only says where it
        // lies across the board.
        const float z = current->transform()->position().z;
        current->transform()->SetPosition({p.x + offset.x, p.y + offset.y, z});
    }
    if (Input::GetMouseButtonUp(0) || touch.phase == TouchPhase::Ended ||
        touch.phase == TouchPhase::Canceled) {
        const Vector3 at = current->transform()->position();
        const Vector2 d{at.x - current->Target().x, at.y - current->Target().y};
        const engine::Rect r = current->rect();
        // Each axis is tested on its own, so the tolerance is a rectangle with its edge included:
        // at precision 0.5 a piece 1 wide and 2 high may be off by 0.5 across and 1 up or down.
        if (std::abs(d.x) <= r.width * precision && std::abs(d.y) <= r.height * precision)
            current->Adsorption();
        // A release ends the selection either way, so that a later press on empty space drags
        // nothing instead of the piece let go before.
        currentPic = nullptr;
    }
}

}  // namespace jigsaw
