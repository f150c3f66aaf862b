#pragma once
// What the SDL window and the headless surface share: program-made input built as SDL events
// (SdlInputEvents) and handed to the display's own event road, and the conversion between window
// coordinates and screen pixels.
#include <SDL_events.h>

#include "engine/backend/SdlEventMapper.h"
#include "engine/render/Display.h"

namespace engine {

class SdlDisplay : public Display {
public:
    void MouseMove(Vector2 position) override;
    void MouseButton(Vector2 position, bool down, int button = 0) override;
    void MouseWheel(Vector2 delta) override;
    void Finger(std::int64_t finger, TouchPhase phase, Vector2 position) override;
    void Key(KeyCode key, bool down) override;
    void DropFile(const std::string& path) override;
    Vector2 ScreenToWindow(Vector2 screen) const override;
    Vector2 WindowToScreen(Vector2 window) const override;

    /// How window coordinates map to the output's pixels now.
    virtual ScreenMapping mapping() const = 0;

protected:
    /// Hands an event to the road the platform's own events take, for the next PollEvents.
    virtual void Deliver(const SDL_Event& event) = 0;
};

}  // namespace engine
