#include "engine/backend/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Without a graphics device node there is no GPU to render with, and asking SDL for an
// accelerated renderer only loads Mesa's software OpenGL (tens of megabytes, a large share of
// the start-up) to draw on the CPU anyway. A renderer named in SDL_RENDER_DRIVER is still tried.
bool GpuMayExist() {
#ifdef __linux__
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return true;
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl", error);
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings) {
    // Android's back button arrives as a key (Escape to the game) instead of closing the app, and
    // a click that focuses the window is a click in the game too.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        Debug::LogError(std::string("cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    const bool gpu = GpuMayExist();
    // Nor should the software renderer's window surface be backed by OpenGL then.
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!settings.software && gpu) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags);
    }
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        Debug::LogError(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    SDL_RendererInfo info;
    const bool synced =
        SDL_GetRendererInfo(w->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Asked for vsync but not given it: hold the loop near 60 frames a second by waiting instead.
    w->pace_ = settings.vsync && !synced;
    w->device_ = std::make_unique<SdlRenderDevice>(w->renderer_);
    w->pipeline_ = std::make_unique<RenderPipeline>(*w->device_);
    w->UpdateScreen();
    return w;
}

SdlWindow::~SdlWindow() {
    pipeline_.reset();
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

FrameEvents SdlWindow::PollEvents() {
    Input::BeginFrame();
    EventOutcome outcome;
    const ScreenMapping m = mapping();
    SDL_Event event;
    bool arrived = false;
    while (SDL_PollEvent(&event)) {
        arrived = true;
        // The close button of this window quits like the application's own quit.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) outcome.quit = true;
        SdlEventMapper::Apply(event, m, outcome);
    }
    if (outcome.toggleFullscreen) ToggleFullscreen();
    UpdateScreen();
    return {outcome.quit, outcome.paused, outcome.resumed, outcome.focusLost, outcome.focusGained, arrived};
}

bool SdlWindow::WaitForEvents(double seconds) {
    const int milliseconds = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
    return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

void SdlWindow::UpdateScreen() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetResolution(w, h);
    Screen::SetFullScreenState(fullscreen());
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0)
        Screen::SetDpi(dpi);
}

void SdlWindow::Render() {
    pipeline_->Render();
    // A shown frame's pixels are undefined afterwards, so the copy is taken before presenting.
    if (keepLastFrame_) lastFrame_ = device_->ReadPixels();
}

void SdlWindow::Present() {
    device_->Present();
    Pace();
}

bool SdlWindow::SaveScreenshot(const std::string& path) {
    ImageDecoder* decoder = ImageDecoder::Current();
    if (!decoder || lastFrame_.empty()) return false;
    return decoder->WritePng(lastFrame_, path);
}

void SdlWindow::Pace() {
    if (!pace_) return;
    // Without vsync the loop would spin as fast as it can; hold it near 60 frames per second.
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t frame = frequency / 60;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (lastPresent_ != 0 && now - lastPresent_ < frame) {
        SDL_Delay(static_cast<Uint32>((frame - (now - lastPresent_)) * 1000 / frequency));
    }
    lastPresent_ = SDL_GetPerformanceCounter();
}

void SdlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::Deliver(const SDL_Event& event) {
    SDL_Event copy = event;
    if (SDL_PushEvent(&copy) <= 0 && event.type == SDL_DROPFILE) SDL_free(event.drop.file);
}

ScreenMapping SdlWindow::mapping() const {
    ScreenMapping m;
    SDL_GetWindowSize(window_, &m.windowWidth, &m.windowHeight);
    SDL_GetRendererOutputSize(renderer_, &m.outputWidth, &m.outputHeight);
    return m;
}

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

}  // namespace engine
