#pragma once
// One line of a play script, read: what to do and with what. Points are window coordinates
// (pixels, origin top-left); a node path may stand in for the first point.
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

struct ScriptCommand {
    enum class Kind {
        Tap,
        Press,
        Move,
        Release,
        Drag,
        RightClick,
        Wheel,
        Key,
        Pinch,
        Drop,
        WaitFrames,
        WaitSeconds,
        WaitFor,
        Resize,
        Screenshot,
        State,
        Quit,
    };

    Kind kind = Kind::Quit;
    /// 1-based line number in the script.
    int line = 0;
    /// A node path used instead of `at` (tap, drag), or the node waited for (waitfor).
    std::string node;
    /// The file of drop, screenshot and state.
    std::string file;
    Vector2 at;
    /// Where a drag ends.
    Vector2 to;
    /// The wheel's turn (y > 0: away from the player), a pinch's factor, seconds to wait.
    float amount = 0;
    /// Frames a drag or pinch takes, frames to wait, at most frames to wait for a node.
    int frames = 0;
    KeyCode key = KeyCode::None;
    int width = 0;
    int height = 0;
};

}  // namespace engine
