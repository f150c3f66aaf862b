#pragma once
// What the event system knows about one pointer (a finger, or the mouse) while it is pressed,
// dragged or hovering: positions, the objects it entered, pressed and drags, and the drag state.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {

/// One hit of an interface ray cast.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    /// The camera the hit canvas is drawn by (none for a screen overlay).
    const Camera* camera = nullptr;
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
public:
    /// The finger id, or -1 for the left mouse button (the mouse as such).
    int pointerId = -1;
    /// Screen pixels, origin bottom-left.
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// The topmost hit under the pointer this frame and at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// The object the pointer is over (the one that received the enter notification).
    GameObject* pointerEnter = nullptr;
    /// The object that took the press (handles down/up or click), and the raw object hit at the press.
    GameObject* pointerPress = nullptr;
    GameObject* rawPointerPress = nullptr;
    /// The object that handles dragging for this press.
    GameObject* pointerDrag = nullptr;
    /// The objects the pointer is inside, innermost last.
    std::vector<GameObject*> hovered;

    bool eligibleForClick = false;
    /// Set once the pointer moved past the drag threshold with a drag handler under it.
    bool dragging = false;
    /// A handler may clear it (in its initialize-potential-drag notification) to drag at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    /// Whether the pointer moved this frame.
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    /// The camera of the canvas that took the press.
    const Camera* pressEventCamera() const { return pointerPressRaycast.camera; }
    const Camera* enterEventCamera() const { return pointerCurrentRaycast.camera; }
};

}  // namespace engine::ui
