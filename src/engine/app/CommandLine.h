#pragma once
// The game's command line: parsed into options, or refused with the reason (the caller prints the
// usage then and exits with status 2).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct LaunchOptions {
    bool help = false;
    /// Empty: the default data folder.
    std::string dataDir;
    int windowWidth = 540;
    int windowHeight = 960;
    bool headless = false;
    /// 0: run until quit.
    std::int64_t frames = 0;
    /// Empty: no screenshot.
    std::string screenshot;
    bool noHost = false;
    std::string apiUrl;
    bool log = false;
    /// Play script to run ("-": standard input); empty: none.
    std::string script;
    /// Where the game's state is written at exit; empty: nowhere.
    std::string stateFile;
    /// Where every frame's durations are written; empty: not measured.
    std::string frameTimes;
};

class CommandLine {
public:
    struct Result {
        std::optional<LaunchOptions> options;
        /// Why the line was refused (empty when it was not).
        std::string error;
    };

    /// Parses the arguments after the program name.
    static Result Parse(std::span<const char* const> arguments);
    /// The text --help prints.
    static std::string Usage(const std::string& program);
};

}  // namespace engine
