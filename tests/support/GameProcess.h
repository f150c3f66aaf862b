#pragma once
// The real game executable run as a separate process with a play script on its standard input:
// lines are sent as a driver program would send them, state files are waited for and read, and
// the run's exit status and standard error are collected.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

class GameProcess {
public:
    /// How long a wait for the game may last before the test gives up on a hung game. Not a
    /// measure of speed: only a guard so that a broken game fails the test instead of hanging it.
    static constexpr std::chrono::seconds kHangGuard{300};

    /// Starts `executable` with `arguments`; standard input is a pipe for Send, standard error
    /// goes to `errorFile`.
    GameProcess(const std::string& executable, const std::vector<std::string>& arguments,
                std::filesystem::path errorFile)
        : errorFile_(std::move(errorFile)) {
        // A game that died must fail the test through its status, not kill it with SIGPIPE.
        ::signal(SIGPIPE, SIG_IGN);
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(executable.c_str()));
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int failed = posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[0]);
        input_ = ends[1];
        if (failed != 0) {
            ::close(input_);
            throw std::runtime_error("cannot start " + executable);
        }
    }
    ~GameProcess() {
        if (input_ >= 0) ::close(input_);
        if (!status_) {
            ::kill(pid_, SIGKILL);
            int ignored = 0;
            ::waitpid(pid_, &ignored, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }

    /// Sends script lines (a line end is added to each).
    void Send(const std::string& lines) {
        const std::string text = lines + "\n";
        if (input_ >= 0) (void)!::write(input_, text.data(), text.size());
    }
    /// Closes the script's input: no more lines.
    void CloseInput() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
    }

    /// Asks for the state with a `state` line and answers the file's text once the game has
    /// written it; none when the game ended first.
    std::optional<std::string> State(const std::filesystem::path& file) {
        std::filesystem::remove(file);
        Send("state " + file.string());
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        while (std::chrono::steady_clock::now() < deadline) {
            // The game writes the file whole and renames it into place, so once it is there it is complete.
            if (std::filesystem::exists(file)) {
                std::ifstream in(file);
                return std::string(std::istreambuf_iterator<char>(in), {});
            }
            if (Exited()) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

    /// Waits for the game to end; its exit status, or -1 when it was killed by a signal or hung.
    int Wait() {
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        while (!Exited() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!status_) return -1;
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    }
    /// Whether the game has ended.
    bool Exited() {
        if (status_) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_.has_value();
    }
    /// What the game wrote to standard error so far.
    std::string ErrorOutput() const {
        std::ifstream in(errorFile_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path errorFile_;
    pid_t pid_ = -1;
    int input_ = -1;
    std::optional<int> status_;
};

}  // namespace testing_support
