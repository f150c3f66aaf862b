#pragma once
// One call that writes everything the player would lose if the process ended now (for the
// application's pause, focus and quit notifications), one a frame that writes changes soon after
// they happen, and one that forgets it all as a restart would.
namespace jigsaw {

class GameStores {
public:
    /// Saves the played puzzles (GameProgressManager::SavePlayedData) and the engine's preference
    /// store (counters, switches, skin). Each write is atomic; a failing one is logged and does not
    /// stop the other. The encrypted file store is left to its owners' Flush calls.
    static void SaveAll();

    /// Saves the played puzzles and the engine's preference store once they have unsaved changes
    /// and the save delay has passed since the first of them (on the frame clock `frameSeconds`
    /// or the real clock), so a burst of changes costs one write. Called once a frame.
    static void SaveChangesWhenDue(double frameSeconds);

    /// Drops what every store holds in memory, unsaved changes included, so that the next use reads
    /// the files of the data folder then in force, as a new process would: the played puzzles, both
    /// preference stores and the options. For --data-dir changes before start and for tests that
    /// restart the game within one process.
    static void ForgetAll();
};

}  // namespace jigsaw
