#pragma once
// Input from somewhere other than the platform (a play script): asked once per frame, just
// before the platform's events are taken, so that what it injects is seen in that frame.
namespace engine {

class FrameInputSource {
public:
    virtual ~FrameInputSource() = default;
    virtual void BeforeFrame() = 0;
};

}  // namespace engine
