#pragma once
// One call that writes everything the player would lose if the process ended now (for the
// application's pause and quit notifications), and one that forgets it all as a restart would.
namespace jigsaw {

class GameStores {
public:
    /// Saves the played puzzles (GameProgressManager::SavePlayedData) and the engine's preference
    /// store (counters, switches, skin). Each write is atomic; a failing one is logged and does not
    /// stop the other. The encrypted file store is left to its owners' Flush calls.
    static void SaveAll();

    /// Drops what every store holds in memory, unsaved changes included, so that the next use reads
    /// the files of the data folder then in force, as a new process would: the played puzzles, both
    /// preference stores and the options. For --data-dir changes before start and for tests that
    /// restart the game within one process.
    static void ForgetAll();
};

}  // namespace jigsaw
