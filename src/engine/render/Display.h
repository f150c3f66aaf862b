#pragma once
// A place frames go to: a window on the desktop, or an offscreen surface in tests and --headless
// runs. On top of what the frame loop needs (events, drawing, showing), it can write the last
// frame as a picture. The backend makes one (engine/backend).
#include <string>

#include "engine/app/FrameBackend.h"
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
};

}  // namespace engine
