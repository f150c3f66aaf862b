/*
 * Builds SDL events from input given in the engine's own terms, for code that stands in for a
 * device. Each builder starts from a zeroed event and fills in the fields for its kind, turning
 * bottom-left screen pixels into top-left window coordinates for the mouse or normalised ones for
 * fingers. Keys go through SdlEventMapper's own table in reverse. Nothing is queued here and no
 * state is kept; the caller sends the returned event, for example with SdlWindow::Deliver.
 */
#include "engine/backend/SdlInputEvents.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

// SDL's key code for one of ours.
SDL_Keycode ToSdlKey(KeyCode key) {
    // Searches MapKey backwards instead of keeping a second table, so the two directions agree. A
    // key newly added to MapKey is found only if its SDL code is in this list or in a range below;
    // if several codes map to one key, the first tried wins.
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_TAB, SDLK_RETURN, SDLK_SPACE, SDLK_DELETE,
                          SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL,
                          SDLK_RCTRL, SDLK_LALT, SDLK_RALT, SDLK_PLUS, SDLK_MINUS}) {
        if (SdlEventMapper::MapKey(k) == key) return k;
    }
    for (SDL_Keycode k = SDLK_a; k <= SDLK_z; ++k) {
        if (SdlEventMapper::MapKey(k) == key) return k;
    }
    for (SDL_Keycode k = SDLK_0; k <= SDLK_9; ++k) {
        if (SdlEventMapper::MapKey(k) == key) return k;
    }
    for (SDL_Keycode k = SDLK_F1; k <= SDLK_F12; ++k) {
        if (SdlEventMapper::MapKey(k) == key) return k;
    }
    return SDLK_UNKNOWN;
}

// SDL's mouse events carry whole window coordinates, so the position is rounded to the nearest one
// rather than cut off.
void ToWindowPixels(Vector2 screen, const ScreenMapping& mapping, Sint32& x, Sint32& y) {
    const Vector2 window = SdlInputEvents::ScreenToWindow(screen, mapping);
    x = static_cast<Sint32>(std::lround(window.x));
    y = static_cast<Sint32>(std::lround(window.y));
}

}  // namespace

// Window and output sizes differ on high-DPI displays. With an 800 x 600 window and a 1600 x 1200
// output, screen (400, 900) becomes (400 * 0.5, (1200 - 900) * 0.5) = (200, 150). The output sizes
// must not be zero.
Vector2 SdlInputEvents::ScreenToWindow(Vector2 screen, const ScreenMapping& m) {
    const float sx = static_cast<float>(m.windowWidth) / static_cast<float>(m.outputWidth);
    const float sy = static_cast<float>(m.windowHeight) / static_cast<float>(m.outputHeight);
    return {screen.x * sx, (static_cast<float>(m.outputHeight) - screen.y) * sy};
}

// Scales before flipping, because the flip is in output pixels: with the sizes above, window (200,
// 150) gives (400, 1200 - 300) = (400, 900) again. The window sizes must not be zero.
Vector2 SdlInputEvents::WindowToScreen(Vector2 window, const ScreenMapping& m) {
    const float sx = static_cast<float>(m.outputWidth) / static_cast<float>(m.windowWidth);
    const float sy = static_cast<float>(m.outputHeight) / static_cast<float>(m.windowHeight);
    return {window.x * sx, static_cast<float>(m.outputHeight) - window.y * sy};
}

SDL_Event SdlInputEvents::MouseMove(Vector2 screen, const ScreenMapping& mapping) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    ToWindowPixels(screen, mapping, e.motion.x, e.motion.y);
    return e;
}

SDL_Event SdlInputEvents::MouseButton(Vector2 screen, bool down, int button, const ScreenMapping& mapping) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = 0;
    // Numbers other than 1 and 2 become the left button.
    e.button.button = button == 1 ? SDL_BUTTON_RIGHT : button == 2 ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    ToWindowPixels(screen, mapping, e.button.x, e.button.y);
    return e;
}

SDL_Event SdlInputEvents::MouseWheel(Vector2 delta) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = 0;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.preciseX = delta.x;
    e.wheel.preciseY = delta.y;
    // The whole steps are cut towards zero, so a delta of 0.5 gives 0 here and survives only in
    // preciseY or preciseX.
    e.wheel.x = static_cast<int>(delta.x);
    e.wheel.y = static_cast<int>(delta.y);
    return e;
}

SDL_Event SdlInputEvents::Finger(std::int64_t finger, TouchPhase phase, Vector2 screen,
                                 const ScreenMapping& mapping) {
    SDL_Event e{};
    // A cancelled touch lifts the finger like an ended one; the remaining phases count as motion.
    e.type = phase == TouchPhase::Began                                    ? SDL_FINGERDOWN
             : phase == TouchPhase::Ended || phase == TouchPhase::Canceled ? SDL_FINGERUP
                                                                           : SDL_FINGERMOTION;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window, origin top-left, so the window size
    // is not needed: y = 250 on an output 1000 high gives 0.75.
    e.tfinger.x = screen.x / static_cast<float>(mapping.outputWidth);
    e.tfinger.y = 1.0f - screen.y / static_cast<float>(mapping.outputHeight);
    e.tfinger.pressure = 1.0f;
    return e;
}

SDL_Event SdlInputEvents::Key(KeyCode key, bool down) {
    SDL_Event e{};
    e.key.keysym.sym = ToSdlKey(key);
    // The type is still zero here, which is SDL_FIRSTEVENT; it must be set only after this check.
    if (e.key.keysym.sym == SDLK_UNKNOWN) return e;
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event SdlInputEvents::DropFile(const std::string& path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    // Memory from SDL_strdup has to go back through SDL_free; SdlWindow::Deliver does so itself
    // when the queue does not take the event.
    e.drop.file = SDL_strdup(path.c_str());
    return e;
}

}  // namespace engine
