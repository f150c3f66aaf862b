#pragma once
// SIGTERM, SIGINT and SIGHUP as a request to quit: the handler only raises a flag, and the frame
// loop ends cleanly at the next frame, so the quit notifications (and their saves) run as usual.
namespace engine {

class QuitSignals {
public:
    /// Replaces the handlers of the three signals for the rest of the process.
    static void Install();
    /// One of them arrived since Install (or since Clear).
    static bool Raised();
    /// Forgets an arrived signal (tests).
    static void Clear();
};

}  // namespace engine
