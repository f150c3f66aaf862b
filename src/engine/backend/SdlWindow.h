#pragma once
// The game's window: portrait by default, resizable, high-DPI aware, drawn by SDL's GPU renderer
// with vsync (software when no GPU renderer or no graphics device exists), full screen on request
// (F11). While it is open, images decode and texts rasterise through SDL.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/SdlDisplay.h"
#include "engine/backend/SdlEventMapper.h"
#include "engine/backend/SdlMediaServices.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"

struct SDL_Window;

namespace engine {

class SdlWindow final : public SdlDisplay {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        std::string title = "Quorvane Jigsaw";
        bool vsync = true;
        /// Use SDL's software renderer even when a GPU renderer exists (benchmarks compare both).
        bool software = false;
    };

    /// The open window, or nullptr (with the reason in the debug log) when none can be opened.
    static std::unique_ptr<SdlWindow> Open(const Settings& settings);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    RenderDevice& device() override { return *device_; }
    /// Starts the frame's input and feeds it every pending event; toggles full screen on F11
    /// itself; keeps Screen's size up to date.
    FrameEvents PollEvents() override;
    /// Draws every live camera in depth order.
    void Render() override;
    /// Shows the frame; when vsync was asked for but is not available, waits out the rest of a
    /// 60 Hz frame instead.
    void Present() override;
    /// SDL's own wait: the process sleeps until an event or the time is up.
    bool WaitForEvents(double seconds) override;
    bool SaveScreenshot(const std::string& path) override;
    void SetKeepLastFrame(bool keep) override { keepLastFrame_ = keep; }
    bool keepLastFrame() const override { return keepLastFrame_; }
    /// Asks the window system for a new size; the frames see it once the window has it.
    void Resize(int width, int height) override;
    int lastDrawCalls() const override { return pipeline_ ? pipeline_->lastDrawCalls() : 0; }
    void ToggleFullscreen();
    bool fullscreen() const;
    ScreenMapping mapping() const override;
    /// SDL's name of the renderer in use ("opengl", "software", ...).
    std::string rendererName() const;

private:
    SdlWindow() = default;
    /// Into SDL's own queue, behind the events that came before it.
    void Deliver(const SDL_Event& event) override;
    void Pace();
    void UpdateScreen();

    SdlMediaServices media_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<RenderPipeline> pipeline_;
    bool keepLastFrame_ = false;
    Image lastFrame_;
    bool pace_ = false;
    std::uint64_t lastPresent_ = 0;
};

}  // namespace engine
