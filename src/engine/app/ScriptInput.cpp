/*
 * Turns a script's bytes into whole lines, whether they come from a regular file, standard input
 * or a named pipe. A regular file goes into pending_ at once with no descriptor kept, while the
 * others hold one that Poll drains piece by piece. Either way TakeLines cuts pending_ at line
 * feeds, and an unfinished tail stays there until more bytes complete it or the input closes.
 */
#include "engine/app/ScriptInput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

std::unique_ptr<ScriptInput> ScriptInput::Open(const std::string& path, std::string& error) {
    if (path == "-") return std::unique_ptr<ScriptInput>(new ScriptInput(STDIN_FILENO, false));
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    if (S_ISREG(info.st_mode)) {
        // A plain file is read whole now, so that a bad line stops the run before it starts.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // An empty file passes this test: inserting nothing sets the fail bit on `text`, not on
        // `in`.
        if (!in) {
            error = "cannot read the script " + path;
            return nullptr;
        }
        return FromText(text.str());
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<ScriptInput>(new ScriptInput(fd, true));
}

std::unique_ptr<ScriptInput> ScriptInput::FromText(const std::string& text) {
    // Descriptor -1 counts as closed from the start, so the first Poll skips its loop and hands
    // over all the lines, an unterminated last one included.
    std::unique_ptr<ScriptInput> input(new ScriptInput(-1, false));
    input->pending_ = text;
    return input;
}

ScriptInput::~ScriptInput() {
    Close();
}

void ScriptInput::Close() {
    // Standard input is not owned and stays open. The -1 below makes closed() true and a second
    // call do nothing.
    if (owned_ && fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void ScriptInput::Poll(std::vector<std::string>& lines, int waitMilliseconds) {
    // Read only what poll says is there: a read then never blocks, and standard input keeps the
    // blocking mode the shell gave it.
    while (fd_ >= 0) {
        pollfd ready{fd_, POLLIN, 0};
        const int wait = pending_.find('\n') == std::string::npos ? waitMilliseconds : 0;
        const int n = ::poll(&ready, 1, wait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || (ready.revents & (POLLIN | POLLHUP | POLLERR)) == 0) break;
        char buffer[4096];
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) {
            Close();
            break;
        }
        pending_.append(buffer, static_cast<size_t>(got));
        // Once bytes have come, later rounds only drain what is already there.
        waitMilliseconds = 0;
    }
    TakeLines(lines);
}

void ScriptInput::TakeLines(std::vector<std::string>& lines) {
    size_t start = 0;
    for (size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n', start)) {
        lines.push_back(pending_.substr(start, end - start));
        start = end + 1;
    }
    // Erased once, after the loop: "wait 5", a line feed and "qu" give the line "wait 5" and leave
    // "qu" pending.
    pending_.erase(0, start);
    if (closed() && !pending_.empty()) {
        lines.push_back(pending_);
        pending_.clear();
    }
}

}  // namespace engine
