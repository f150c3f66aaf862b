/*
 * Turns each frame's touches, mouse position and wheel into notifications for the interface
 * objects under them. The most recently enabled system does this once per frame, from its Update
 * or from an earlier IsPointerOverGameObject. It brings the canvases up to date, then handles
 * fingers, mouse hover and wheel in that order. Each pointer keeps an entry in pointers_ between
 * frames, holding weak references that Refresh turns into plain pointers before handlers run and
 * Store takes back afterwards. A ray cast over the canvases finds the element under a position,
 * and enter, exit, press, click and drag all follow from that hit.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// The enabled systems in the order they were enabled. The list is a function-local static, so it
// exists by the time the first system registers.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Key of the mouse in pointers_, beside the finger ids. ProcessTouches never drops this entry for
// being absent from the touch list.
constexpr int kMousePointer = -1;

// The tree distance helpers of the enter/exit walk.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    // For each ancestor of `a`, starting with `a` itself, the whole chain of `b` is searched, so
    // the first match is the nearest shared one. If `a` contains `b`, the answer is `a`; objects
    // in separate trees give null.
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* x = a->transform(); x != nullptr; x = x->parent()) {
        for (Transform* y = b->transform(); y != nullptr; y = y->parent()) {
            if (x == y) return x->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

// The last one enabled is in charge; when it is disabled, the one enabled before it takes over
// again.
EventSystem* EventSystem::current() {
    auto& systems = Enabled();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    auto& systems = Enabled();
    // Leaves the list before the pointers are let go, so a handler that asks for current() during
    // the notifications below no longer gets this system.
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    for (auto& [id, tracked] : pointers_) {
        Refresh(tracked);
        CancelPointer(tracked.data);
    }
    pointers_.clear();
}

void EventSystem::Update() {
    Process();
}

// Null for a pointer that is not tracked. The result points into pointers_, so it must not be kept
// past the frame: the entry is erased when the finger lifts.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Whoever asks first in a frame gets this frame's answer, whatever the order of the updates.
    if (EventSystem* inCharge = current()) inCharge->Process();
    // Looked up only after Process, which may have added or erased this pointer's entry.
    const PointerEventData* data = GetPointerData(pointerId);
    // While a finger is down the mouse sends no hover notifications, but it is still somewhere.
    if (pointerId == kMousePointer && Input::touchCount() > 0) return mouseOverWhileTouching_;
    if (data == nullptr) return false;
    const auto& tracked = pointers_.at(pointerId);
    if (tracked.enter.get() == nullptr) return false;
    // A handler of this frame may have taken the element away (a lesson that closed as the finger
    // left the tray): the finger is over the interface only if something there still takes it.
    return RaycastTop(data->position).isValid();
}

// Fills `results` with every graphic under the point that takes ray casts, topmost first.
// Candidates are gathered in the member hits_, whose storage is reused between casts, so the list
// holds only the latest cast.
void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    results.clear();
    std::vector<Hit>& hits = hits_;
    hits.clear();
    const auto& cameras = Camera::allCameras();
    for (Canvas* canvas : Canvas::allCanvases()) {
        if (!canvas->isActiveAndEnabled()) continue;
        // A nested canvas without its own sorting is drawn as part of its parent, so its graphics
        // are already in the parent's list and would be hit twice.
        if (!canvas->isRootCanvas() && !canvas->overrideSorting) continue;
        const Camera* camera = canvas->EventCamera();
        if (camera == nullptr) continue;
        // The mask has one bit per layer: a canvas on layer 5 can be hit only if bit 5 is set.
        // What the camera does not show cannot be touched.
        if (((camera->cullingMask() >> canvas->gameObject()->layer()) & 1) == 0) continue;
        const int cameraIndex =
            static_cast<int>(std::find(cameras.begin(), cameras.end(), camera) - cameras.begin());
        // Depth along the camera's viewing direction, not the straight-line distance, so moving a
        // canvas sideways does not change its rank.
        const float distance = Vector3::Dot(canvas->transform()->position() - camera->transform()->position(),
                                            camera->transform()->forward());
        const auto& drawn = canvas->CollectGraphics();
        for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
            const Canvas::DrawnGraphic& item = drawn[i];
            const Graphic* graphic = item.graphic;
            if (!graphic->raycastTarget || !item.blocksRaycasts || !graphic->isActiveAndEnabled()) continue;
            if (item.clip && !item.clip->Contains(screenPosition)) continue;
            const RectTransform* rect = graphic->rectTransform();
            if (rect == nullptr || !Canvas::RectangleContainsScreenPoint(*rect, screenPosition, camera))
                continue;
            if (!graphic->IsRaycastLocationValid(screenPosition, camera)) continue;
            Hit hit;
            hit.result.gameObject = graphic->gameObject();
            hit.result.camera = camera;
            hit.result.screenPosition = screenPosition;
            Canvas::ScreenPointToWorldPointInRectangle(*rect, screenPosition, camera,
                                                       hit.result.worldPosition);
            // Compared field by field, larger first: later camera in the list, higher sorting
            // layer, nearer canvas, higher sorting order, later registration, later drawn graphic.
            // The distance is negated so that nearer counts as larger: 5 units away gives -5,
            // which beats -10. A field matters only when all those before it are equal.
            hit.order = {cameraIndex,
                         canvas->sortingLayerValue(),
                         -distance,
                         canvas->sortingOrder(),
                         canvas->registrationSerial(),
                         i};
            hits.push_back(hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.order > b.order; });
    for (const Hit& hit : hits) results.push_back(hit.result);
}

// Returns a copy of the first hit, or an empty result when nothing is hit. The shared scratch_
// list is overwritten by the next call, so no reference to it may be handed out.
RaycastResult EventSystem::RaycastTop(Vector2 screenPosition) const {
    RaycastAll(screenPosition, scratch_);
    return scratch_.empty() ? RaycastResult{} : scratch_.front();
}

void EventSystem::Process() {
    // Only the one in charge turns input into notifications: two would deliver every tap twice.
    if (current() != this) return;
    // Once per frame, whoever asks first.
    const std::int64_t frame = Time::frameCount();
    if (frame == processedFrame_) return;
    // Marked before any work is done: a handler that calls IsPointerOverGameObject comes back into
    // Process, and must find the frame already taken instead of starting it again.
    processedFrame_ = frame;
    // The casts below test rectangles, so pending layout and placement changes have to be applied
    // first.
    Canvas::ForceUpdateCanvases();
    ProcessTouches();
    ProcessMouseHover();
    ProcessWheel();
}

// Casts at the new position and sends the enter and exit notifications that follow. Position,
// delta and hit are set first because the handlers receive this same data.
void EventSystem::UpdateRaycast(PointerEventData& data, Vector2 position, Vector2 delta) {
    data.position = position;
    data.delta = delta;
    data.pointerCurrentRaycast = RaycastTop(position);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject);
}

void EventSystem::ProcessTouches() {
    const auto touches = Input::touches();
    // Fingers that are gone without an end (input reset) are released where they were.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const int id = it->first;
        const bool present =
            id == kMousePointer ||
            std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (!present) {
            // The stored plain pointers date from an earlier frame and their objects may be gone,
            // so they are renewed before anything is notified.
            Refresh(it->second);
            ProcessRelease(it->second.data);
            ExitAll(it->second.data);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    if (!touches.empty()) {
        // While a finger is down the mouse does not hover: it is that finger.
        if (auto it = pointers_.find(kMousePointer); it != pointers_.end()) {
            Refresh(it->second);
            ExitAll(it->second.data);
            // ExitAll has emptied the hover state; without storing that, the next Refresh would
            // bring the old element back from the weak references.
            Store(it->second);
        }
    }
    for (const Touch& touch : touches) {
        // Creates the entry when the finger is seen for the first time.
        Tracked& tracked = pointers_[touch.fingerId];
        Refresh(tracked);
        PointerEventData& data = tracked.data;
        data.pointerId = touch.fingerId;
        const bool began = touch.phase == TouchPhase::Began;
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // The cast comes before press and release, so both act on what lies under the finger now.
        // A finger that has just landed has not moved yet, hence the zero delta.
        UpdateRaycast(data, touch.position, began ? Vector2::zero() : touch.deltaPosition);
        if (began) ProcessPress(data);
        if (ended) {
            ProcessRelease(data);
            // A lifted finger hovers over nothing.
            ExitAll(data);
            // The entry is gone from here on, so the loop skips both ProcessDrag and Store: a
            // finger's last movement reaches handlers through the release, not through OnDrag.
            pointers_.erase(touch.fingerId);
            continue;
        }
        ProcessDrag(data);
        Store(tracked);
    }
}

void EventSystem::ProcessMouseHover() {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    const bool touching = Input::touchCount() > 0;
    // A still mouse is not cast again each frame (a cast walks every canvas): only when it moved,
    // or when a finger came or went, since the mouse hovers only while no finger is down.
    const bool moved = !hoverCastAt_ || !(position == *hoverCastAt_) || touching != hoverCastTouching_;
    hoverCastAt_ = position;
    hoverCastTouching_ = touching;
    if (touching) {
        // Only the yes or no is kept, for IsPointerOverGameObject; no hover notifications are sent
        // while a finger is down.
        if (moved) mouseOverWhileTouching_ = RaycastTop(position).isValid();
        return;
    }
    Tracked& tracked = pointers_[kMousePointer];
    Refresh(tracked);
    PointerEventData& data = tracked.data;
    data.pointerId = kMousePointer;
    // The delta is measured from the position of the last hover cast, which UpdateRaycast then
    // replaces. A mouse that stays still keeps its last hit and reports no movement.
    if (moved)
        UpdateRaycast(data, position, position - data.position);
    else
        data.delta = Vector2::zero();
    Store(tracked);
}

// Rebuilds the plain pointers handlers see from the weak references. An object destroyed since the
// last Store becomes null, or drops out of the hovered list, whose order is kept. Must run before
// an entry carried over from an earlier frame is used.
void EventSystem::Refresh(Tracked& tracked) {
    PointerEventData& data = tracked.data;
    data.pointerEnter = tracked.enter.get();
    data.pointerPress = tracked.press.get();
    data.rawPointerPress = tracked.rawPress.get();
    data.pointerDrag = tracked.drag.get();
    data.hovered.clear();
    for (const auto& weak : tracked.hovered) {
        if (GameObject* go = weak.get()) data.hovered.push_back(go);
    }
    // What the last cast hit may be gone too.
    if (data.pointerCurrentRaycast.gameObject != nullptr && data.pointerEnter == nullptr)
        data.pointerCurrentRaycast = {};
}

// The counterpart of Refresh, called once the handlers have run. A change to the event data that
// is not stored is undone by the next Refresh.
void EventSystem::Store(Tracked& tracked) {
    const PointerEventData& data = tracked.data;
    tracked.enter = WeakRef<GameObject>(data.pointerEnter);
    tracked.press = WeakRef<GameObject>(data.pointerPress);
    tracked.rawPress = WeakRef<GameObject>(data.rawPointerPress);
    tracked.drag = WeakRef<GameObject>(data.pointerDrag);
    tracked.hovered.clear();
    for (GameObject* go : data.hovered) tracked.hovered.emplace_back(go);
}

void EventSystem::ProcessWheel() {
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.x == 0 && wheel.y == 0) return;
    const Vector3 mouse = Input::mousePosition();
    // A fresh event rather than the tracked mouse entry, so the wheel movement does not overwrite
    // the hover state or its delta.
    PointerEventData data;
    data.pointerId = kMousePointer;
    data.position = {mouse.x, mouse.y};
    data.delta = wheel;
    data.pointerCurrentRaycast = RaycastTop(data.position);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject,
                                                    [&data](IScrollHandler& h) { h.OnScroll(data); });
}

// Starts a press at the current hit: resets the click and drag state, then finds who takes the
// press and who would take a drag. The two are looked up separately, so a button inside a scroll
// view can take the press while the scroll view takes the drag.
void EventSystem::ProcessPress(PointerEventData& data) {
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Something that only clicks still takes the press.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const float now = Time::unscaledTime();
    if (pressed != nullptr && pressed == data.pointerPress && now - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (data.pointerDrag != nullptr) {
        // Sent before any movement is judged, so the handler can still clear useDragThreshold and
        // have the drag begin without the minimum distance.
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag,
            [&data](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

// Ends a press in a fixed order: pointer up, then click, then end of drag. The press and drag
// fields are cleared only afterwards, since the handlers still read them, and a second call then
// finds nothing left to release.
void EventSystem::ProcessRelease(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject;
    if (data.pointerPress != nullptr) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress,
                                                  [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // A click needs the release over the element that took the press, and no drag in between.
        if (data.eligibleForClick &&
            ExecuteEvents::GetEventHandler<IPointerClickHandler>(over) == data.pointerPress) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                data.pointerPress, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    // A drag candidate that never passed the threshold got no OnBeginDrag, so it gets no OnEndDrag
    // either.
    if (data.pointerDrag != nullptr && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag,
                                                [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

// Begins a drag once the finger has gone far enough, then reports its movement. The frame that
// begins the drag also delivers the first OnDrag; later frames deliver one only when the pointer
// moved.
void EventSystem::ProcessDrag(PointerEventData& data) {
    if (data.pointerDrag == nullptr) return;
    // The element may have gone (destroyed or hidden) while the finger was down.
    if (!data.pointerDrag->activeInHierarchy()) {
        data.pointerDrag = nullptr;
        data.dragging = false;
        return;
    }
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives exactly 100 and begins the drag.
        if (data.useDragThreshold && moved.sqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag,
                                                  [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // The press turned into a drag: the pressed element lets go and will not click.
        if (data.pointerPress != nullptr && data.pointerPress != data.pointerDrag) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress,
                                                      [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        // Also covers an element that takes both press and drag: it keeps its press and gets the
        // pointer up at release, but no click.
        data.eligibleForClick = false;
        // OnBeginDrag receives the data by reference and may have cleared pointerDrag to refuse
        // the drag.
        if (data.pointerDrag == nullptr) return;
    } else if (!data.IsPointerMoving()) {
        return;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, [&data](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover from the old element to `newEnter`, notifying only the objects that differ.
// Going from C in A/B/C to D in A/D exits C and B, then enters D; A stays hovered and hears
// nothing.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    if (newEnter == nullptr || data.pointerEnter == nullptr) {
        // The entered element may have been destroyed while its containers are still in the
        // hovered list. They are exited here, and the whole chain above `newEnter` is then entered
        // afresh.
        ExitAll(data);
        if (newEnter == nullptr) return;
    }
    if (data.pointerEnter == newEnter) return;
    GameObject* common = FindCommonRoot(data.pointerEnter, newEnter);
    const Transform* stop = common != nullptr ? common->transform() : nullptr;
    // Leave everything from the old element up to the shared ancestor, then enter down to the new one.
    if (data.pointerEnter != nullptr) {
        for (Transform* t = data.pointerEnter->transform(); t != nullptr && t != stop; t = t->parent()) {
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
            data.hovered.erase(std::remove(data.hovered.begin(), data.hovered.end(), go), data.hovered.end());
        }
    }
    data.pointerEnter = newEnter;
    std::vector<GameObject*> entered;
    for (Transform* t = newEnter->transform(); t != nullptr && t != stop; t = t->parent())
        entered.push_back(t->gameObject());
    // Collected from the inside out but entered from the outside in, so `hovered` always runs from
    // container to element, the order ExitAll relies on.
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        GameObject* go = *it;
        ExecuteEvents::Execute<IPointerEnterHandler>(
            go, [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.push_back(go);
    }
}

void EventSystem::ExitAll(PointerEventData& data) {
    // Innermost first, as a pointer leaving the screen leaves the element before its container.
    const std::vector<GameObject*> hovered(data.hovered.rbegin(), data.hovered.rend());
    data.hovered.clear();
    data.pointerEnter = nullptr;
    for (GameObject* go : hovered) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            go, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
}

// Lets go of a pointer whose system is being disabled, with the same release and exit steps as a
// lifted finger, so no element is left pressed or hovered.
void EventSystem::CancelPointer(PointerEventData& data) {
    ProcessRelease(data);
    ExitAll(data);
}

}  // namespace engine::ui
