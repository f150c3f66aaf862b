#pragma once
// The running application as the game sees it: asking to quit, and whether it was asked.
namespace engine {

class Application {
public:
    /// Ends the frame loop after the current frame (OnApplicationQuit is sent then).
    static void Quit();
    static bool quitRequested();
    /// Clears a quit request (a new run of the loop, tests).
    static void ResetQuit();
};

}  // namespace engine
