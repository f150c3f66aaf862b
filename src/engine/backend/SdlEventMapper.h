#pragma once
// Turns SDL events into Input's pointer, touch, wheel, key and dropped-file events, and tells the frame loop
// about the events it acts on itself (quit, full screen, pause).
#include <cstdint>

union SDL_Event;

namespace engine {

enum class KeyCode : std::uint8_t;

/// How window coordinates map to the output's pixels (which differ on high-DPI screens).
struct ScreenMapping {
    int windowWidth = 1;
    int windowHeight = 1;
    int outputWidth = 1;
    int outputHeight = 1;
};

/// What happened that the loop or the window, not Input, must act on.
struct EventOutcome {
    bool quit = false;
    bool paused = false;
    bool resumed = false;
    bool focusLost = false;
    bool focusGained = false;
    bool resized = false;
    bool toggleFullscreen = false;
};

class SdlEventMapper {
public:
    /// Feeds one event to Input and notes in `outcome` what the loop must do about it.
    static void Apply(const SDL_Event& event, const ScreenMapping& mapping, EventOutcome& outcome);
    /// The key an SDL key code stands for, KeyCode::None when the game has no use for it.
    static KeyCode MapKey(std::int32_t sdlKey);
};

}  // namespace engine
