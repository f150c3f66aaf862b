#pragma once
// Reads the lines of a play script into commands, or says why a line cannot be read. One command
// a line; a word starting with '#' begins a comment; blank lines are skipped.
//
//   tap X Y | tap PATH          press X Y / move X Y / release X Y
//   drag X1 Y1 X2 Y2 [FRAMES] | drag PATH X2 Y2 [FRAMES]
//   rightclick X Y    wheel X Y DY    key NAME    pinch X Y FACTOR [FRAMES]    drop FILE
//   wait N | wait 1.5s    waitfor PATH [MAXFRAMES]
//   resize W H    screenshot FILE    state FILE    quit
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/ScriptCommand.h"

namespace engine {

class ScriptReader {
public:
    /// Frames a drag or pinch takes when the line does not say.
    static constexpr int kDefaultMoveFrames = 10;
    /// Frames waitfor waits when the line does not say (10 s at 60 frames a second).
    static constexpr int kDefaultWaitForFrames = 600;

    struct Line {
        /// None for a blank or comment line, and for a line that cannot be read.
        std::optional<ScriptCommand> command;
        /// Why the line cannot be read; empty when it can.
        std::string error;
    };

    /// Reads line number `number` (1-based) of a script.
    static Line Read(std::string_view text, int number);
};

}  // namespace engine
