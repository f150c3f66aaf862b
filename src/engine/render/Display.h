#pragma once
// What the frame loop needs of the place frames go to: a window on the desktop, or an offscreen
// surface in tests and --headless runs. The loop asks it for the frame's input at the start of a
// frame and has it draw every camera after the updates; the backend makes one (engine/backend).
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

/// What happened between two frames that the loop, not Input, must act on.
struct DisplayEvents {
    /// The window's close button, or the system asking the application to quit.
    bool quit = false;
    bool paused = false;
    bool resumed = false;
    bool resized = false;
    bool toggleFullscreen = false;
};

class Display {
public:
    virtual ~Display() = default;

    /// Starts the frame's input (Input::BeginFrame), feeds it every pending event, and keeps
    /// Screen's size up to date.
    virtual DisplayEvents PollEvents() = 0;
    /// Draws every live camera in depth order and shows the frame.
    virtual void RenderFrame() = 0;
    /// Writes the last drawn frame as a PNG file; false when there is none or it cannot be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    /// Keeps a copy of each frame before it is shown, for SaveScreenshot on a window (whose frames
    /// are gone once shown). Headless surfaces keep their frame anyway.
    virtual void SetKeepLastFrame(bool keep) = 0;
    virtual RenderDevice& device() = 0;
    /// Device draw calls of the last frame.
    virtual int lastDrawCalls() const = 0;
};

}  // namespace engine
