#include "engine/backend/HeadlessDisplay.h"

#include <SDL.h>

#include <cmath>

#include "engine/backend/SdlEventMapper.h"
#include "engine/input/Input.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// SDL's key code for one of ours, for events that go through the same mapping as real keys.
SDL_Keycode ToSdlKey(KeyCode key) {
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
}  // namespace

HeadlessDisplay::HeadlessDisplay(int width, int height)
    : surface_(width, height), pipeline_(std::make_unique<RenderPipeline>(surface_.device())) {
    Screen::SetResolution(surface_.width(), surface_.height());
    Screen::SetFullScreenState(false);
}

HeadlessDisplay::~HeadlessDisplay() = default;

FrameEvents HeadlessDisplay::PollEvents() {
    Input::BeginFrame();
    EventOutcome outcome;
    const ScreenMapping mapping{surface_.width(), surface_.height(), surface_.width(), surface_.height()};
    // Taken out first: whatever is injected meanwhile belongs to the next frame.
    polling_.swap(queue_);
    for (const SDL_Event& e : polling_) SdlEventMapper::Apply(e, mapping, outcome);
    polling_.clear();
    Screen::SetResolution(surface_.width(), surface_.height());
    return {outcome.quit, outcome.paused, outcome.resumed, outcome.focusLost, outcome.focusGained};
}

void HeadlessDisplay::Render() {
    pipeline_->Render();
}

void HeadlessDisplay::Present() {
    surface_.device().Present();
}

bool HeadlessDisplay::SaveScreenshot(const std::string& path) {
    ImageDecoder* decoder = ImageDecoder::Current();
    return decoder && decoder->WritePng(surface_.device().ReadPixels(), path);
}

void HeadlessDisplay::Resize(int width, int height) {
    pipeline_.reset();  // it draws into the device that Resize replaces
    surface_.Resize(width, height);
    pipeline_ = std::make_unique<RenderPipeline>(surface_.device());
    Screen::SetResolution(surface_.width(), surface_.height());
}

void HeadlessDisplay::ToWindow(Vector2 screen, int& x, int& y) const {
    x = static_cast<int>(std::lround(screen.x));
    y = static_cast<int>(std::lround(static_cast<float>(surface_.height()) - screen.y));
}

void HeadlessDisplay::MouseMove(Vector2 position) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    ToWindow(position, e.motion.x, e.motion.y);
    Queue(e);
}

void HeadlessDisplay::MouseButton(Vector2 position, bool down, int button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = 0;
    e.button.button = button == 1 ? SDL_BUTTON_RIGHT : button == 2 ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    ToWindow(position, e.button.x, e.button.y);
    Queue(e);
}

void HeadlessDisplay::MouseWheel(Vector2 delta) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = 0;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.preciseX = delta.x;
    e.wheel.preciseY = delta.y;
    e.wheel.x = static_cast<int>(delta.x);
    e.wheel.y = static_cast<int>(delta.y);
    Queue(e);
}

void HeadlessDisplay::Finger(std::int64_t finger, TouchPhase phase, Vector2 position) {
    SDL_Event e{};
    e.type = phase == TouchPhase::Began                                    ? SDL_FINGERDOWN
             : phase == TouchPhase::Ended || phase == TouchPhase::Canceled ? SDL_FINGERUP
                                                                           : SDL_FINGERMOTION;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = position.x / static_cast<float>(surface_.width());
    e.tfinger.y = 1.0f - position.y / static_cast<float>(surface_.height());
    e.tfinger.pressure = 1.0f;
    Queue(e);
}

void HeadlessDisplay::Key(KeyCode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = ToSdlKey(key);
    if (e.key.keysym.sym == SDLK_UNKNOWN) return;
    Queue(e);
}

void HeadlessDisplay::Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Queue(e);
}

void HeadlessDisplay::Pause(bool paused) {
    SDL_Event e{};
    e.type = paused ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    Queue(e);
}

void HeadlessDisplay::Focus(bool focused) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Queue(e);
}

}  // namespace engine
