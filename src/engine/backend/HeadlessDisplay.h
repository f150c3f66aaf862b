#pragma once
// The display of tests and --headless runs: frames drawn by SDL's software renderer into an
// offscreen surface, input injected by the caller. Injected input waits in a queue and reaches
// Input at the next PollEvents, through the same event mapping a window uses, so a tap made
// between two frames is seen in the next one exactly as a real one would be. Window coordinates
// are the surface's pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL_events.h>

#include "engine/backend/HeadlessSurface.h"
#include "engine/backend/SdlDisplay.h"
#include "engine/backend/SdlMediaServices.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

class HeadlessDisplay final : public SdlDisplay {
public:
    HeadlessDisplay(int width = 540, int height = 960);
    ~HeadlessDisplay() override;

    /// Starts the frame's input and feeds it what was injected since the last call.
    FrameEvents PollEvents() override;
    void Render() override;
    void Present() override;
    /// Sleeps unless input was injected (then answers at once).
    bool WaitForEvents(double seconds) override;
    bool SaveScreenshot(const std::string& path) override;
    void SetKeepLastFrame(bool) override {}
    RenderDevice& device() override { return surface_.device(); }
    int lastDrawCalls() const override { return pipeline_->lastDrawCalls(); }
    bool keepLastFrame() const override { return true; }
    ScreenMapping mapping() const override;

    /// The last frame's pixels, top row first.
    Image ReadPixels() { return surface_.device().ReadPixels(); }
    /// A new surface size, as if the window had been resized.
    void Resize(int width, int height) override;
    int width() const { return surface_.width(); }
    int height() const { return surface_.height(); }

    /// As if the window's close button had been pressed.
    void Quit();
    /// As if the application were sent to the background (true) or brought back (false).
    void Pause(bool paused);
    /// As if the window lost the keyboard focus (false) or got it back (true).
    void Focus(bool focused);

private:
    void Deliver(const SDL_Event& event) override { queue_.push_back(event); }

    SdlMediaServices media_;
    HeadlessSurface surface_;
    std::unique_ptr<RenderPipeline> pipeline_;
    std::vector<SDL_Event> queue_;
    std::vector<SDL_Event> polling_;
};

}  // namespace engine
