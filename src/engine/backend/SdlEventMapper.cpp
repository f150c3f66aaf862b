/*
 * Sorts SDL events two ways: input goes straight to the static Input functions, while quit, pause,
 * focus, resize and full screen become flags in an EventOutcome. Apply handles one event at a
 * time, using the mapping to turn window or touch positions into output pixels counted from the
 * bottom. It only sets flags and never clears them, so one outcome can gather several events and
 * the caller must start with a fresh one.
 */
#include "engine/backend/SdlEventMapper.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

namespace {

// With an 800 by 600 window and a 1600 by 1200 output, (100, 50) becomes (200, 1200 - 100) = (200,
// 1100). The window's sizes are divisors and must not be 0.
Vector2 WindowToScreen(float x, float y, const ScreenMapping& m) {
    const float sx = static_cast<float>(m.outputWidth) / static_cast<float>(m.windowWidth);
    const float sy = static_cast<float>(m.outputHeight) / static_cast<float>(m.windowHeight);
    // Screen positions count from the bottom-left corner, SDL's from the top-left.
    return {x * sx, static_cast<float>(m.outputHeight) - y * sy};
}

// SDL gives touches as fractions from 0 to 1, so the window's size plays no part: (0.25, 0.25) on
// a 1600 by 1200 output is (400, 900).
Vector2 TouchToScreen(float x, float y, const ScreenMapping& m) {
    return {x * static_cast<float>(m.outputWidth), (1.0f - y) * static_cast<float>(m.outputHeight)};
}

// The order differs from SDL's, which counts the middle button before the right one. Other buttons
// give -1, and Apply drops them.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

KeyCode SdlEventMapper::MapKey(std::int32_t key) {
    // The three ranges are mapped by distance from their first key, so SDLK_c gives A + 2. This
    // needs the letters, digits and function keys of KeyCode to stay unbroken and in the same
    // order.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // Android's back button arrives as this key
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
        // On a US keyboard the plus key reports its unshifted sign, the equals sign, so both count
        // as Plus.
        case SDLK_EQUALS:
            return KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return KeyCode::Minus;
        default:
            return KeyCode::None;
    }
}

void SdlEventMapper::Apply(const SDL_Event& event, const ScreenMapping& mapping, EventOutcome& outcome) {
    switch (event.type) {
        case SDL_QUIT:
            outcome.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            outcome.paused = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            outcome.resumed = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) outcome.resized = true;
            // Buttons held while the window loses focus would never see their release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Reset();
            // A desktop never sends the mobile background events: losing the focus or being
            // minimised is the moment a player may walk away, or the session may end.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                outcome.focusLost = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) outcome.focusGained = true;
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive as finger events too; their mouse echo would count them twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::OnMouseMove(WindowToScreen(static_cast<float>(event.motion.x),
                                              static_cast<float>(event.motion.y), mapping));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButtonIndex(event.button.button);
            // Leaves before the pointer is moved, so an unmapped button has no effect at all.
            if (button < 0) break;
            // The position goes in before the button, so that Input has the pointer at the place
            // of the press even if no motion event came first.
            Input::OnMouseMove(WindowToScreen(static_cast<float>(event.button.x),
                                              static_cast<float>(event.button.y), mapping));
            Input::OnMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its amounts with the opposite sign; turning them back makes
            // -1.5 into 1.5.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::OnMouseWheel(Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            Input::OnFinger(static_cast<std::int64_t>(event.tfinger.fingerId), phase,
                            TouchToScreen(event.tfinger.x, event.tfinger.y, mapping));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A key held down repeats its down event; only the first one reaches Input.
            if (event.key.repeat) break;
            const KeyCode key = MapKey(event.key.keysym.sym);
            // F11 both asks for the full-screen switch and goes on to Input like other keys.
            if (event.type == SDL_KEYDOWN && key == KeyCode::F11) outcome.toggleFullscreen = true;
            Input::OnKey(key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_DROPFILE:
            // The path is ours to free once read.
            if (event.drop.file != nullptr) {
                Input::OnFileDropped(event.drop.file);
                // After this the event's path is gone, so a drop event must pass through Apply
                // only once.
                SDL_free(event.drop.file);
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
