#pragma once
// Input from somewhere other than the platform (a play script): asked once per frame, just
// before the platform's events are taken, so that what it injects is seen in that frame.
namespace engine {

class FrameInputSource {
public:
    virtual ~FrameInputSource() = default;
    virtual void BeforeFrame() = 0;
    /// Whether it still has input to give (or may get more): while it has, every frame is run,
    /// even in a still window.
    virtual bool Pending() const { return false; }
};

}  // namespace engine
