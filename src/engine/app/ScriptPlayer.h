#pragma once
// Plays a script's lines as input between frames: taps, drags, keys, wheel turns, pinches and
// dropped files reach the display as the platform's own events would, waits count frames or
// seconds, `waitfor` watches the interface, and `state`, `screenshot`, `resize` and `quit` act on
// the spot. A line that cannot be read ends the run with status 2; a node that is not shown when a
// line needs it (a `waitfor` that times out, a tap on a missing node) ends it with status 3 and the
// interface tree on standard error.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/FrameInputSource.h"
#include "engine/app/ScriptCommand.h"

namespace engine {

class Display;
class ScriptInput;

class ScriptPlayer final : public FrameInputSource {
public:
    /// Writes the game's state to a file; false when it cannot.
    using StateWriter = std::function<bool(const std::string& file)>;

    static constexpr int kExitBadLine = 2;
    static constexpr int kExitNotShown = 3;
    static constexpr int kExitFileFailed = 1;

    ScriptPlayer(Display& display, std::unique_ptr<ScriptInput> input, StateWriter writeState);
    ~ScriptPlayer() override;

    /// Reads the lines there are now; false (with the message written to standard error and the
    /// exit status set) when one cannot be read. A script from a file is checked whole this way
    /// before the first frame.
    bool ReadAvailable();
    void BeforeFrame() override;
    /// Until its input has ended and every command has been played.
    bool Pending() const override;
    /// 0 while all is well; otherwise the status the run should end with.
    int exitStatus() const { return exitStatus_; }

private:
    // A step runs at a frame boundary; it says whether a frame must pass before the next one.
    enum class After { Frame, Nothing, Again };
    using Step = std::function<After()>;

    void Start(const ScriptCommand& command);
    void Fail(int status, int line, const std::string& message, bool withTree);
    /// The screen point a command starts at: its node's centre, or its window point.
    bool StartPoint(const ScriptCommand& command, Vector2& screen);

    Display& display_;
    std::unique_ptr<ScriptInput> input_;
    StateWriter writeState_;
    int lineNumber_ = 0;
    std::deque<ScriptCommand> commands_;
    std::deque<Step> steps_;
    std::vector<std::string> lines_;
    int exitStatus_ = 0;
};

}  // namespace engine
