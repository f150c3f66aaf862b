#pragma once
// What the frame loop needs of a platform: its events once per frame, drawing, and showing the
// frame, and waiting for events while a still window draws nothing. The SDL window and the
// headless surface implement it; NullBackend has no platform at all.
namespace engine {

/// What the platform's events of one frame ask of the loop.
struct FrameEvents {
    bool quit = false;
    bool paused = false;
    bool resumed = false;
    /// The window lost the focus or was minimised (a desktop's nearest thing to going away).
    bool focusLost = false;
    bool focusGained = false;
    /// Some platform event came in (input, a resize, the window uncovered): the frame after it is
    /// drawn too, even in a still window.
    bool arrived = false;
};

class FrameBackend {
public:
    virtual ~FrameBackend() = default;
    /// Takes the platform's pending events into Input; reports quit, pause, resume and focus.
    virtual FrameEvents PollEvents() = 0;
    /// Draws every camera in depth order into the frame.
    virtual void Render() = 0;
    /// Shows the finished frame (a window may wait for the display here).
    virtual void Present() = 0;
    /// Waits up to `seconds` for a platform event, leaving it for the next PollEvents; true when one
    /// came. A platform that cannot wait answers true at once, so that the loop steps every frame.
    virtual bool WaitForEvents(double /*seconds*/) { return true; }
};

/// No window, no input, no drawing: runs the scene's logic alone.
class NullBackend final : public FrameBackend {
public:
    FrameEvents PollEvents() override { return {}; }
    void Render() override {}
    void Present() override {}
};

}  // namespace engine
