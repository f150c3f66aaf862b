#pragma once
// A place frames go to: a window on the desktop, or an offscreen surface in tests and --headless
// runs. On top of what the frame loop needs (events, drawing, showing), it can write the last
// frame as a picture and take input made by a program (a script) instead of a device. The backend
// makes one (engine/backend).
#include <cstdint>
#include <string>

#include "engine/app/FrameBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Display : public FrameBackend {
public:
    /// Writes the last drawn frame as a PNG file; false when there is none or it cannot be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    /// Keeps a copy of each frame before it is shown, for SaveScreenshot on a window (whose frames
    /// are gone once shown). Headless surfaces keep their frame anyway.
    virtual void SetKeepLastFrame(bool keep) = 0;
    virtual RenderDevice& device() = 0;
    /// Device draw calls of the last frame.
    virtual int lastDrawCalls() const = 0;
    /// Whether each frame is kept for SaveScreenshot.
    virtual bool keepLastFrame() const = 0;

    // Input made by a program: it waits for the next PollEvents and then takes the same road as
    // the platform's own events. Positions are screen pixels, origin bottom-left.
    virtual void MouseMove(Vector2 position) = 0;
    /// Button 0 left, 1 right, 2 middle.
    virtual void MouseButton(Vector2 position, bool down, int button = 0) = 0;
    /// y > 0: turned away from the player.
    virtual void MouseWheel(Vector2 delta) = 0;
    /// `finger` is the device's id for the finger; `phase` Began, Moved, Ended or Canceled.
    virtual void Finger(std::int64_t finger, TouchPhase phase, Vector2 position) = 0;
    virtual void Key(KeyCode key, bool down) = 0;
    /// A file dropped onto the window.
    virtual void DropFile(const std::string& path) = 0;
    /// A new size in window coordinates, as if the player had resized the window.
    virtual void Resize(int width, int height) = 0;
    /// Window coordinates (origin top-left, as desktop tools count them) of a screen position.
    virtual Vector2 ScreenToWindow(Vector2 screen) const = 0;
    /// The screen position of window coordinates.
    virtual Vector2 WindowToScreen(Vector2 window) const = 0;
};

}  // namespace engine
