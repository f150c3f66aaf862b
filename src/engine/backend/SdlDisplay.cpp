/*
 * Builds an SDL event for each piece of program-made input and passes it to Deliver, which the
 * concrete display supplies. Pointer and finger positions go with the mapping() of that moment, so
 * a later resize does not change an event already built.
 */
#include "engine/backend/SdlDisplay.h"

#include "engine/backend/SdlInputEvents.h"

namespace engine {

void SdlDisplay::MouseMove(Vector2 position) {
    Deliver(SdlInputEvents::MouseMove(position, mapping()));
}

void SdlDisplay::MouseButton(Vector2 position, bool down, int button) {
    Deliver(SdlInputEvents::MouseButton(position, down, button, mapping()));
}

void SdlDisplay::MouseWheel(Vector2 delta) {
    Deliver(SdlInputEvents::MouseWheel(delta));
}

void SdlDisplay::Finger(std::int64_t finger, TouchPhase phase, Vector2 position) {
    Deliver(SdlInputEvents::Finger(finger, phase, position, mapping()));
}

void SdlDisplay::Key(KeyCode key, bool down) {
    const SDL_Event e = SdlInputEvents::Key(key, down);
    // A type of SDL_FIRSTEVENT means that no event was made for this key, so nothing is delivered.
    if (e.type != SDL_FIRSTEVENT) Deliver(e);
}

void SdlDisplay::DropFile(const std::string& path) {
    Deliver(SdlInputEvents::DropFile(path));
}

Vector2 SdlDisplay::ScreenToWindow(Vector2 screen) const {
    return SdlInputEvents::ScreenToWindow(screen, mapping());
}

Vector2 SdlDisplay::WindowToScreen(Vector2 window) const {
    return SdlInputEvents::WindowToScreen(window, mapping());
}

}  // namespace engine
