#pragma once
// One call that writes everything the player would lose if the process ended now: for the
// application's pause and quit notifications.
namespace jigsaw {

class GameStores {
public:
    /// Saves the played puzzles (GameProgressManager::SavePlayedData) and the engine's preference
    /// store (counters, switches, skin). Each write is atomic; a failing one is logged and does not
    /// stop the other. The encrypted file store is left to its owners' Flush calls.
    static void SaveAll();
};

}  // namespace jigsaw
