#pragma once
// The game's state as a player sees it, as JSON for scripts and tools: the screen, the open
// dialogs, every shown interface node, and on the puzzle screen the record, the counters and
// every piece with where it is and where it belongs. Points and rectangles are window
// coordinates (pixels, origin top-left), rounded to whole pixels.
#include <string>

namespace engine {
class Display;
}

namespace jigsaw {

class GameStateReadout {
public:
    static std::string Json(const engine::Display& display);
    /// Writes Json atomically (a reader never sees half a file); false when it cannot be written.
    static bool Write(const engine::Display& display, const std::string& file);
};

}  // namespace jigsaw
