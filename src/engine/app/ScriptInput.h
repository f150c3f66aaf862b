#pragma once
// Where the lines of a play script come from: a file, read whole before the first frame, or
// standard input or a named pipe, read as lines arrive without ever holding up a frame.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ScriptInput {
public:
    /// "-" reads standard input. A named pipe is opened for reading first (which waits until a
    /// writer has opened it). None, with the reason in `error`, when the file cannot be opened.
    static std::unique_ptr<ScriptInput> Open(const std::string& path, std::string& error);
    /// Lines that are complete so far, for tests and in-memory scripts; already closed.
    static std::unique_ptr<ScriptInput> FromText(const std::string& text);
    ~ScriptInput();
    ScriptInput(const ScriptInput&) = delete;
    ScriptInput& operator=(const ScriptInput&) = delete;

    /// Appends the lines that arrived since the last call (without their line ends). Waits up to
    /// `waitMilliseconds` for more when none is there yet (0: never waits). When the input closes,
    /// a last line without a line end counts too.
    void Poll(std::vector<std::string>& lines, int waitMilliseconds = 0);
    /// No more lines will come.
    bool closed() const { return fd_ < 0; }

private:
    explicit ScriptInput(int fd, bool owned) : fd_(fd), owned_(owned) {}
    void Close();
    void TakeLines(std::vector<std::string>& lines);

    int fd_ = -1;
    bool owned_ = false;
    std::string pending_;
};

}  // namespace engine
