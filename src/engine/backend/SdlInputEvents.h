#pragma once
// SDL events for input that a program makes instead of a device (scripts, tests), built as SDL
// would deliver them for a window of the given mapping, so that they take the same road as real
// ones. Positions are screen pixels, origin bottom-left.
#include <cstdint>
#include <string>

#include <SDL_events.h>

#include "engine/backend/SdlEventMapper.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class SdlInputEvents {
public:
    static SDL_Event MouseMove(Vector2 screen, const ScreenMapping& mapping);
    /// Button 0 left, 1 right, 2 middle.
    static SDL_Event MouseButton(Vector2 screen, bool down, int button, const ScreenMapping& mapping);
    /// y > 0: turned away from the player.
    static SDL_Event MouseWheel(Vector2 delta);
    static SDL_Event Finger(std::int64_t finger, TouchPhase phase, Vector2 screen,
                            const ScreenMapping& mapping);
    /// SDL_FIRSTEVENT (nothing to send) for a key SDL has no code for.
    static SDL_Event Key(KeyCode key, bool down);
    /// The event owns a copy of the path (SDL_strdup), freed where the event is handled.
    static SDL_Event DropFile(const std::string& path);
    /// Window coordinates (origin top-left) of a screen position, and back.
    static Vector2 ScreenToWindow(Vector2 screen, const ScreenMapping& mapping);
    static Vector2 WindowToScreen(Vector2 window, const ScreenMapping& mapping);
};

}  // namespace engine
