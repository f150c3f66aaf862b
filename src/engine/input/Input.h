#pragma once
// Pointer, touch and keyboard state of the current frame. The game reads it through the static
// queries; the backend feeds it between frames through the On* calls (the headless backend's
// injected events take the same road). Screen positions are pixels with the origin bottom-left.
//
// As on a phone, the mouse and the first finger stand for each other: with no real touches, a held
// left button appears as one touch (fingerId 0); with touches, the first finger drives mouse button 0.
// A press and release between two frames shows as down in the first frame and up in the next, so
// that no tap is lost.
#include <cstdint>
#include <span>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    static int touchCount();
    /// The i-th touch of this frame; throws std::out_of_range for a bad index.
    static Touch GetTouch(int index);
    static std::span<const Touch> touches();

    /// Button 0 left (or the first finger), 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    /// Wheel movement this frame; y > 0 when turned away from the user.
    static Vector2 mouseScrollDelta();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    /// Takes this frame's press of `key` for the caller: GetKeyDown answers false for the rest of
    /// the frame (an overlay that handles the back key itself, so the screens below do not).
    static void UseKeyDown(KeyCode key);

    /// Files dropped onto the window this frame (their paths, in the order they came).
    static std::span<const std::string> droppedFiles();

    /// Whether a held left button counts as a touch when no finger is down (on by default).
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // Feeding, for backends and test harnesses.

    /// Ends the previous frame's state: down/up flags clear, ended touches go, phases settle, and
    /// releases that came in the same frame as their press take effect now.
    static void BeginFrame();
    static void OnMouseMove(Vector2 position);
    static void OnMouseButton(int button, bool down);
    static void OnMouseWheel(Vector2 delta);
    static void OnKey(KeyCode key, bool down);
    static void OnFileDropped(std::string path);
    /// A finger event: `deviceFinger` is the backend's id for the finger; `phase` is Began, Moved,
    /// Ended or Canceled.
    static void OnFinger(std::int64_t deviceFinger, TouchPhase phase, Vector2 position);
    /// Releases everything at once (focus lost, tests starting afresh).
    static void Reset();
};

}  // namespace engine
