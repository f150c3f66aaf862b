#pragma once
// The progress store: one record per started picture, kept in "GameDataSaved.json" in the data
// folder. Records are handed out by reference; a save writes whatever they hold then.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/ClassSingleton.h"
#include "storage/GameProgressData.h"

namespace jigsaw {

class GameProgressManager : public Core::ClassSingleton<GameProgressManager> {
public:
    /// The loaded set; absent until the first load.
    std::unique_ptr<GameProgressData> allData;
    /// True while the file is being read or written.
    bool operating = false;

    /// Replaces the set with the file's, record by record. No file or an empty one gives an empty
    /// set; a record that cannot be read is left out and a copy of the file kept aside
    /// (".damaged-<time>"), a file of which nothing can be read is moved aside. A file that is
    /// there but cannot be read (no permission, a folder in its place) is left alone, and the
    /// store is not saved until a later start reads it. The player is told (StorageNotice).
    void LoadSavedData();
    /// Replaces the file atomically with the set, so an interrupted save leaves the previous file.
    /// Nothing is written before the first load, nor over a file that could not be read. A write
    /// error is reported to the player; the game goes on.
    void SavePlayedData();

    /// The first record with the same id, cateId, size and rotate; nullptr for none.
    std::shared_ptr<LevelData> GetPlayedData(const LevelData* levelData);
    /// The last record of the same picture (id and cateId), of any size or rotation.
    std::shared_ptr<LevelData> GetLastedPlayedData(const LevelData* levelData);
    /// The id of every record of category `cate`, in list order, once per record.
    std::vector<int> GetPlayedListByCate(int cate);
    /// Appends the record; no check for duplicates.
    void AddNewPlayedData(std::shared_ptr<LevelData> levelData);
    /// Sorts the stored list in place, unfinished records before complete ones, and answers the
    /// stored list itself.
    std::vector<std::shared_ptr<LevelData>>& GetPlayedList();
    /// Empties the file if there is one; the records in memory stay and the next save writes them.
    void DataClear();

    /// The records changed in a way LevelData's change stamp does not see (a record added).
    void MarkChanged() { changed_ = true; }
    /// Something changed since the last successful save.
    bool HasUnsavedChanges() const;

    /// "GameDataSaved.json" in the data folder in force.
    static std::filesystem::path FilePath();

private:
    friend class Core::ClassSingleton<GameProgressManager>;
    GameProgressManager() = default;

    // Lookups before the first load read the file first: answering from an absent set would
    // crash, and creating an empty one would let the next save overwrite the player's file.
    GameProgressData& Data();

    bool changed_ = false;
    // The file could not be read: it is never written over in this run.
    bool blocked_ = false;
    // LevelData's change stamp as of the last successful save.
    std::uint64_t savedStamp_ = 0;
};

}  // namespace jigsaw
