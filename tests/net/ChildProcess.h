#pragma once
// A program run by a test, its standard output (and optionally its standard error) read through
// a pipe. Ended by the test (or when the object goes), never left behind.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace nettest {

class ChildProcess {
public:
    /// Starts `args[0]` with the rest as arguments; `withErrors` sends its standard error into
    /// the same pipe (else it is dropped).
    ChildProcess(const std::vector<std::string>& args, bool withErrors) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        if (withErrors) {
            posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~ChildProcess() {
        Terminate();
        if (out_ >= 0) ::close(out_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const { return pid_ > 0; }

    /// The first line of output (without its end); empty when the program ends or stays silent
    /// past the bound (which only keeps a broken test from hanging).
    std::string ReadLine() {
        while (buffer_.find('\n') == std::string::npos && ReadMore()) {
        }
        const auto end = buffer_.find('\n');
        if (end == std::string::npos) return "";
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
    }
    /// Everything until the program closes its output, then its exit status (-1: killed).
    int ReadToEnd(std::string& output) {
        while (ReadMore()) {
        }
        output = std::move(buffer_);
        buffer_.clear();
        return Wait();
    }
    /// Ends the program and waits for it.
    void Terminate() {
        if (pid_ > 0) ::kill(pid_, SIGTERM);
        Wait();
    }

private:
    bool ReadMore() {
        if (out_ < 0) return false;
        pollfd ready{out_, POLLIN, 0};
        if (::poll(&ready, 1, 120'000) <= 0) return false;
        char chunk[4096];
        const ssize_t got = ::read(out_, chunk, sizeof chunk);
        if (got <= 0) return false;
        buffer_.append(chunk, static_cast<size_t>(got));
        return true;
    }
    int Wait() {
        if (pid_ <= 0) return status_;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    std::string buffer_;
};

}  // namespace nettest
