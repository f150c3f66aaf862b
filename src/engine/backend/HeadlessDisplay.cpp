#include "engine/backend/HeadlessDisplay.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/backend/SdlEventMapper.h"
#include "engine/input/Input.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Screen.h"

namespace engine {

HeadlessDisplay::HeadlessDisplay(int width, int height)
    : surface_(width, height), pipeline_(std::make_unique<RenderPipeline>(surface_.device())) {
    Screen::SetResolution(surface_.width(), surface_.height());
    Screen::SetFullScreenState(false);
}

HeadlessDisplay::~HeadlessDisplay() {
    // A dropped file's path belongs to its event until the event is handled.
    for (SDL_Event& e : queue_) {
        if (e.type == SDL_DROPFILE) SDL_free(e.drop.file);
    }
}

FrameEvents HeadlessDisplay::PollEvents() {
    Input::BeginFrame();
    EventOutcome outcome;
    const ScreenMapping screen = mapping();
    // Taken out first: whatever is injected meanwhile belongs to the next frame.
    polling_.swap(queue_);
    const bool arrived = !polling_.empty();
    for (const SDL_Event& e : polling_) SdlEventMapper::Apply(e, screen, outcome);
    polling_.clear();
    Screen::SetResolution(surface_.width(), surface_.height());
    return {outcome.quit, outcome.paused, outcome.resumed, outcome.focusLost, outcome.focusGained, arrived};
}

void HeadlessDisplay::Render() {
    pipeline_->Render();
}

void HeadlessDisplay::Present() {
    surface_.device().Present();
}

bool HeadlessDisplay::WaitForEvents(double seconds) {
    // Input is injected between frames, never during a wait: only the time can pass here.
    if (queue_.empty() && seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return !queue_.empty();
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

ScreenMapping HeadlessDisplay::mapping() const {
    return {surface_.width(), surface_.height(), surface_.width(), surface_.height()};
}

void HeadlessDisplay::Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Deliver(e);
}

void HeadlessDisplay::Pause(bool paused) {
    SDL_Event e{};
    e.type = paused ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    Deliver(e);
}

void HeadlessDisplay::Focus(bool focused) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Deliver(e);
}

}  // namespace engine
