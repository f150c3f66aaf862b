/*
 * Turns device events into per-frame input state that the game can query. BeginFrame must come
 * first in a frame, because it clears the one-frame flags; the On... methods then record events,
 * and the queries read the result. The first finger can also drive the left mouse button, and
 * without fingers the left button can appear as a touch. Both directions share one State, whose
 * flags keep an input from being echoed back.
 */
#include "engine/input/Input.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// One button or key. down and up each last until the next NextFrame, while held spans the time
// between them.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
    bool pendingUp = false;  // released in the frame it was pressed: shows as up one frame later

    void Press() {
        // Key repeats end here, and so does a second press in a frame whose release is still
        // pending.
        if (held) return;
        held = down = true;
        pendingUp = false;
    }
    void Release() {
        if (!held || pendingUp) return;
        // A quick tap must not lose its press: pressed and released in frame 1, it reads down and
        // held in frame 1, up in frame 2 and nothing in frame 3.
        if (down) {
            pendingUp = true;
        } else {
            held = false;
            up = true;
        }
    }
    void NextFrame() {
        down = up = false;
        if (pendingUp) {
            held = false;
            up = true;
            pendingUp = false;
        }
    }
};

struct Finger {
    std::int64_t device = 0;
    Touch touch;
    // An end that came in the frame the finger began; applied at the next frame.
    std::optional<TouchPhase> pendingEnd;
    // Where the finger lifted; meaningful only while pendingEnd is set.
    Vector2 pendingPosition;
};

struct State {
    std::array<ButtonState, 3> mouse;
    Vector2 mousePosition;
    Vector2 mousePositionAtFrameStart;
    Vector2 wheel;
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys;
    bool anyKeyDown = false;
    std::vector<std::string> droppedFiles;
    std::vector<Finger> fingers;
    // The device id of the finger that drives the mouse, empty once that finger lifts.
    std::optional<std::int64_t> primaryFinger;
    // Marks the left button as pressed by a finger, so that RebuildView doesn't turn it into a
    // second touch.
    bool mouseFromTouch = false;
    bool simulateMouseWithTouches = true;
    std::vector<Touch> view;  // kept between frames so that steady input allocates nothing
    // Set by whatever can change the touches, so that the view is rebuilt on the next query and
    // not on each event.
    bool viewDirty = true;
};

State& S() {
    static State state;
    return state;
}

ButtonState* MouseButton(int button) {
    if (button < 0 || button >= static_cast<int>(S().mouse.size())) return nullptr;
    return &S().mouse[button];
}

const ButtonState* Key(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < S().keys.size() ? &S().keys[index] : nullptr;
}

Finger* FindFinger(std::int64_t device) {
    for (Finger& f : S().fingers) {
        if (f.device == device) return &f;
    }
    return nullptr;
}

// Ids are reused: with 0 and 2 taken, the next finger gets 1. The loop ends because the finger
// list is finite.
int LowestFreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const Finger& f : S().fingers) used |= f.touch.fingerId == id;
        if (!used) return id;
    }
}

void RebuildView() {
    State& s = S();
    if (!s.viewDirty) return;
    s.viewDirty = false;
    s.view.clear();
    for (const Finger& f : s.fingers) s.view.push_back(f.touch);
    // Real fingers take precedence; the mouse stands in for a touch only when none is listed.
    if (!s.fingers.empty() || !s.simulateMouseWithTouches || s.mouseFromTouch) return;
    const ButtonState& left = s.mouse[0];
    if (!left.held && !left.up) return;
    Touch t;
    t.fingerId = 0;
    t.position = s.mousePosition;
    t.deltaPosition = s.mousePosition - s.mousePositionAtFrameStart;
    // down is tested first because a new press can share a frame with the up of the previous one;
    // the touch then shows as Began.
    if (left.down) {
        t.phase = TouchPhase::Began;
    } else if (left.up) {
        t.phase = TouchPhase::Ended;
    } else {
        t.phase = t.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    s.view.push_back(t);
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
    const auto all = touches();
    if (index < 0 || index >= static_cast<int>(all.size()))
        throw std::out_of_range("touch index out of range");
    return all[index];
}

// The span points into the shared view, so use it within the frame: a later rebuild or Reset
// changes what it refers to.
std::span<const Touch> Input::touches() {
    RebuildView();
    return S().view;
}

bool Input::GetMouseButtonDown(int button) {
    const ButtonState* b = MouseButton(button);
    return b && b->down;
}

bool Input::GetMouseButton(int button) {
    const ButtonState* b = MouseButton(button);
    return b && b->held;
}

bool Input::GetMouseButtonUp(int button) {
    const ButtonState* b = MouseButton(button);
    return b && b->up;
}

Vector3 Input::mousePosition() {
    return {S().mousePosition.x, S().mousePosition.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() {
    return S().wheel;
}

bool Input::GetKeyDown(KeyCode key) {
    const ButtonState* k = Key(key);
    return k && k->down;
}

// Hides the press from later GetKeyDown calls in this frame. GetKey and anyKeyDown still report
// it.
void Input::UseKeyDown(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    if (index < S().keys.size()) S().keys[index].down = false;
}

bool Input::GetKey(KeyCode key) {
    const ButtonState* k = Key(key);
    return k && k->held;
}

bool Input::GetKeyUp(KeyCode key) {
    const ButtonState* k = Key(key);
    return k && k->up;
}

bool Input::anyKeyDown() {
    return S().anyKeyDown;
}

bool Input::simulateMouseWithTouches() {
    return S().simulateMouseWithTouches;
}

void Input::SetSimulateMouseWithTouches(bool simulate) {
    S().simulateMouseWithTouches = simulate;
    S().viewDirty = true;
}

void Input::BeginFrame() {
    State& s = S();
    for (ButtonState& b : s.mouse) b.NextFrame();
    for (ButtonState& k : s.keys) k.NextFrame();
    s.anyKeyDown = false;
    s.droppedFiles.clear();
    s.wheel = Vector2::zero();
    s.mousePositionAtFrameStart = s.mousePosition;
    // Needs the buttons already advanced above. After a tap the button is no longer held here, but
    // the ended finger stays listed for this frame and keeps the mouse from appearing as a touch.
    if (!s.mouse[0].held) s.mouseFromTouch = false;

    // Ended fingers have been visible for a frame by now. They must go before the loop below,
    // which would set them back to Stationary.
    std::erase_if(s.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : s.fingers) {
        f.touch.deltaPosition = Vector2::zero();
        f.touch.phase = TouchPhase::Stationary;
        if (f.pendingEnd) {
            f.touch.phase = *f.pendingEnd;
            // The movement is taken before the position is overwritten. A tap thus shows Began in
            // one frame, Ended or Canceled in the next, and is gone in the third.
            f.touch.deltaPosition = f.pendingPosition - f.touch.position;
            f.touch.position = f.pendingPosition;
            f.pendingEnd.reset();
        }
    }
    s.viewDirty = true;
}

void Input::OnMouseMove(Vector2 position) {
    S().mousePosition = position;
    S().viewDirty = true;
}

void Input::OnMouseButton(int button, bool down) {
    ButtonState* b = MouseButton(button);
    if (!b) return;
    down ? b->Press() : b->Release();
    S().viewDirty = true;
}

void Input::OnMouseWheel(Vector2 delta) {
    // Several wheel events in one frame add up.
    S().wheel += delta;
}

void Input::OnKey(KeyCode key, bool down) {
    const auto index = static_cast<size_t>(key);
    if (key == KeyCode::None || index >= S().keys.size()) return;
    ButtonState& k = S().keys[index];
    if (down) {
        // Has to precede Press, which sets held; a repeat of a key already held doesn't count as a
        // new key.
        S().anyKeyDown |= !k.held;
        k.Press();
    } else {
        k.Release();
    }
}

void Input::OnFinger(std::int64_t deviceFinger, TouchPhase phase, Vector2 position) {
    State& s = S();
    s.viewDirty = true;
    Finger* finger = FindFinger(deviceFinger);
    const bool primary = s.primaryFinger == deviceFinger;
    switch (phase) {
        case TouchPhase::Began: {
            if (finger) return;
            // Only a finger that lands when no other is listed can become the mouse. When it
            // lifts, the remaining fingers don't take over.
            const bool first = s.fingers.empty() && !s.primaryFinger;
            Finger f;
            f.device = deviceFinger;
            f.touch.fingerId = LowestFreeFingerId();
            f.touch.phase = TouchPhase::Began;
            f.touch.position = position;
            s.fingers.push_back(f);
            if (first && s.simulateMouseWithTouches) {
                s.primaryFinger = deviceFinger;
                s.mouseFromTouch = true;
                s.mousePosition = position;
                s.mouse[0].Press();
            }
            return;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Once an end is waiting, later events of this finger are ignored until BeginFrame
            // applies it.
            if (!finger || finger->pendingEnd) return;
            if (finger->touch.phase == TouchPhase::Ended || finger->touch.phase == TouchPhase::Canceled)
                return;
            // Sums the moves of a frame: from 10 to 14 and then to 20 gives 4 + 6 = 10.
            finger->touch.deltaPosition += position - finger->touch.position;
            finger->touch.position = position;
            // Began stays for its whole frame, so a move right after landing doesn't hide the
            // start.
            if (finger->touch.phase != TouchPhase::Began) finger->touch.phase = TouchPhase::Moved;
            if (primary) s.mousePosition = position;
            return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!finger || finger->pendingEnd) return;
            if (finger->touch.phase == TouchPhase::Began) {
                finger->pendingEnd = phase;
                finger->pendingPosition = position;
            } else {
                finger->touch.deltaPosition += position - finger->touch.position;
                finger->touch.position = position;
                finger->touch.phase = phase;
            }
            if (primary) {
                s.mousePosition = position;
                // The button is released at once even if the touch's end is postponed, since
                // ButtonState delays its own up in the same way.
                s.mouse[0].Release();
                s.primaryFinger.reset();
            }
            return;
    }
}

// The span is good only until the next drop, BeginFrame or Reset changes the list.
std::span<const std::string> Input::droppedFiles() {
    return S().droppedFiles;
}

void Input::OnFileDropped(std::string path) {
    S().droppedFiles.push_back(std::move(path));
}

void Input::Reset() {
    // The simulation switch is a setting, not input, so it survives the reset.
    const bool simulate = S().simulateMouseWithTouches;
    S() = State{};
    S().simulateMouseWithTouches = simulate;
}

}  // namespace engine
