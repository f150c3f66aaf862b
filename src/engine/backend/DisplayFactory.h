#pragma once
// Opens the display that the command line asks for: the headless surface (frames stepped at
// 1/60 s) or the window, keeping each frame for a screenshot when one is wanted.
#include <memory>

#include "engine/app/CommandLine.h"
#include "engine/render/Display.h"

namespace engine {

class DisplayFactory {
public:
    /// nullptr when no window can be opened (the reason is in the debug log).
    static std::unique_ptr<Display> Open(const LaunchOptions& options);
    /// Writes the screenshot the options ask for, if any; false when one was asked for and failed.
    static bool WriteScreenshot(Display& display, const LaunchOptions& options);
};

}  // namespace engine
