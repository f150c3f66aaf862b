#pragma once
// The running application as the game sees it: asking to quit, and whether it was asked; the frame
// rate it aims at; the point in each frame where messages from outside the engine come in.
#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    /// Ends the frame loop after the current frame (OnApplicationQuit is sent then).
    static void Quit();
    static bool quitRequested();
    /// Clears a quit request (a new run of the loop, tests).
    static void ResetQuit();

    /// Frames per second the loop aims at while it runs on the real clock (a fast machine waits
    /// out the rest of each frame); 0 or less: as many as the platform shows. Fixed-step runs
    /// (headless, tests) never wait.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Raised at the start of every frame, after the platform's events and before any Start or
    /// Update: where callbacks from the host application are delivered, between frames.
    static Event<>& onFrameStart();
};

}  // namespace engine
