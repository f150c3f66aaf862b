/*
 * Picks the headless display or an SDL window from the launch options and has it keep its last
 * frame when a screenshot path is set, ready for WriteScreenshot after rendering.
 */
#include "engine/backend/DisplayFactory.h"

#include "engine/backend/HeadlessDisplay.h"
#include "engine/backend/SdlWindow.h"
#include "engine/time/Time.h"

namespace engine {

std::unique_ptr<Display> DisplayFactory::Open(const LaunchOptions& options) {
    std::unique_ptr<Display> display;
    if (options.headless) {
        // Headless frames are stepped, not timed, so that a run is the same every time.
        Time::SetFixedStep(1.0f / 60.0f);
        display = std::make_unique<HeadlessDisplay>(options.windowWidth, options.windowHeight);
    } else {
        SdlWindow::Settings settings;
        settings.width = options.windowWidth;
        settings.height = options.windowHeight;
        display = SdlWindow::Open(settings);
        // Must come before the SetKeepLastFrame call below, which would go through a null pointer.
        if (!display) return nullptr;
    }
    if (!options.screenshot.empty()) display->SetKeepLastFrame(true);
    return display;
}

bool DisplayFactory::WriteScreenshot(Display& display, const LaunchOptions& options) {
    // With no path set this is true without touching the display.
    return options.screenshot.empty() || display.SaveScreenshot(options.screenshot);
}

}  // namespace engine
