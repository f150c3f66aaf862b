#pragma once
// Turns touches and the mouse into interface notifications once per frame: it casts each pointer
// into the canvases (topmost graphic first, in drawing order), sends enter and exit as the pointer
// moves between elements, down, up and click for a tap, and begin-drag, drag and end-drag once
// the pointer has moved past the drag threshold. Drags go to the nearest element up the tree that
// handles them, so a drag that starts on a button inside a scroll view scrolls the view.
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class EventSystem : public MonoBehaviour {
public:
    EventSystem() = default;

    /// The event system in charge (the last one enabled), or none.
    static EventSystem* current();

    /// Screen pixels a press must travel before it becomes a drag.
    int pixelDragThreshold = 10;

    /// Whether the pointer (a finger id, or -1 for the mouse) is over an interface element, as of
    /// this frame's input (processed now if the event system has not run yet this frame).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// Every interface element under the screen point, topmost first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    /// The topmost element under the screen point, or an invalid result.
    RaycastResult RaycastTop(Vector2 screenPosition) const;
    /// The data of a pointer that is down or hovering, or none.
    const PointerEventData* GetPointerData(int pointerId) const;

    /// Runs one frame of pointer processing now (the frame's Update does it otherwise); only the
    /// event system in charge processes, once per frame.
    void Process();

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new EventSystem(*this));
    }

protected:
    EventSystem(const EventSystem& other)
        : MonoBehaviour(other), pixelDragThreshold(other.pixelDragThreshold) {}
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessTouches();
    void ProcessMouseHover();
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessWheel();
    void UpdateRaycast(PointerEventData& data, Vector2 position, Vector2 delta);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ExitAll(PointerEventData& data);
    void CancelPointer(PointerEventData& data);

    // A pointer's objects are held weakly between frames: a dialog may close under a finger.
    struct Tracked {
        PointerEventData data;
        WeakRef<GameObject> enter, press, rawPress, drag;
        std::vector<WeakRef<GameObject>> hovered;
    };
    static void Refresh(Tracked& tracked);
    static void Store(Tracked& tracked);

    std::map<int, Tracked> pointers_;
    struct Hit {
        RaycastResult result;
        // Drawing order, as the renderer sorts: camera, sorting layer, nearer first, sorting order,
        // the canvas enabled later (a dialog opened over another), place in the canvas.
        std::tuple<int, int, float, int, std::uint64_t, int> order;
    };
    mutable std::vector<Hit> hits_;
    mutable std::vector<RaycastResult> scratch_;
    std::int64_t processedFrame_ = -1;
    bool mouseOverWhileTouching_ = false;
    // Where the mouse was last cast for hovering, and whether a finger was down then.
    std::optional<Vector2> hoverCastAt_;
    bool hoverCastTouching_ = false;
};

}  // namespace engine::ui
