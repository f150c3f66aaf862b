#pragma once
// Telling the player about the files kept for them: a file set aside, a save that failed, a store
// that runs unsaved. Every report goes to standard error at once (the debug log may be off); the
// game shows one short message for each kind of problem, the first time it happens in a run.
#include <optional>
#include <string>

namespace engine {

class StorageNotice {
public:
    enum class Problem {
        /// A damaged file was renamed or copied aside; what could be read of it is kept.
        SetAside,
        /// A file could not be written (a read-only folder, a full disk).
        SaveFailed,
        /// A file could not be read; it is left alone and its store is not saved in this run.
        Unsaved,
    };

    /// Writes `detail` to standard error (once per problem and file in a run) and queues the
    /// player's message for `problem` the first time it is reported in the run.
    static void Report(Problem problem, const std::string& file, const std::string& detail);
    /// The next message for the player, if one is waiting.
    static std::optional<std::string> TakeMessage();
    /// The short, calm text the player sees for `problem`.
    static std::string MessageFor(Problem problem);
    /// Forgets what was said in this run (tests, a simulated restart).
    static void Reset();
};

}  // namespace engine
