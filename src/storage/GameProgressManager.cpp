/*
 * Loads the set of played records, answers lookups on it and writes it back as a whole. Lookups go
 * through Data(), which loads on first need, and the records they return are shared, so edits
 * reach the next save. Two marks decide whether a save is due: a flag for changes to the list and
 * LevelData's change stamp for edits inside records. The operating flag keeps loads and saves from
 * nesting, and blocked_ stops writes over a file that could not be read.
 */
#include "storage/GameProgressManager.h"

#include <algorithm>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/StorageNotice.h"

namespace jigsaw {
namespace {

// Sets the flag for the length of one read or write and clears it however that ends.
class OperatingScope {
public:
    explicit OperatingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~OperatingScope() { flag_ = false; }
    OperatingScope(const OperatingScope&) = delete;
    OperatingScope& operator=(const OperatingScope&) = delete;

private:
    bool& flag_;
};

using Decoded = engine::DamagedFile::Decoded<GameProgressData>;

// Sorts the text into three results: no list at all is Unusable, a list with omissions is Damaged
// but keeps its records, and a full read is Clean. The missing list is tested first because damage
// text alone does not tell the first two apart.
Decoded Decode(std::string_view bytes) {
    if (bytes.empty()) return {GameProgressData{}, Decoded::Status::Clean, ""};  // what DataClear leaves
    GameProgressData::ReadResult read = GameProgressData::Read(bytes);
    if (!read.data) return {std::nullopt, Decoded::Status::Unusable, read.damage};
    if (!read.damage.empty()) return {std::move(read.data), Decoded::Status::Damaged, read.damage};
    return {std::move(read.data), Decoded::Status::Clean, ""};
}

void ReportSaveFailure(const std::filesystem::path& path) {
    // LastError is read here, so call this straight after the failed write, before another file
    // operation.
    engine::StorageNotice::Report(
        engine::StorageNotice::Problem::SaveFailed, path.string(),
        "could not save the progress to " + path.string() + ": " + engine::AtomicFile::LastError());
}

}  // namespace

std::filesystem::path GameProgressManager::FilePath() {
    return engine::DataPath::Get() / "GameDataSaved.json";
}

void GameProgressManager::LoadSavedData() {
    if (operating) return;
    // The empty set is in place before the read, so a missing or unreadable file still leaves
    // allData usable.
    allData = std::make_unique<GameProgressData>();
    changed_ = false;
    savedStamp_ = LevelData::changeStamp();
    blocked_ = false;
    OperatingScope scope(operating);
    auto loaded = engine::DamagedFile::Load<GameProgressData>(FilePath(), &Decode);
    if (loaded.value) *allData = std::move(*loaded.value);
    // What could be read of a damaged file replaces it soon; one that could not be read at all is
    // never overwritten in this run.
    changed_ = loaded.outcome == engine::DamagedFile::Outcome::Repaired;
    blocked_ = loaded.outcome == engine::DamagedFile::Outcome::Unreadable;
}

void GameProgressManager::SavePlayedData() {
    if (operating || !allData || blocked_) return;
    OperatingScope scope(operating);
    // Taken before the records are turned into text, so an edit that moves the stamp after this
    // point still counts as unsaved.
    const std::uint64_t stamp = LevelData::changeStamp();
    if (!engine::AtomicFile::Write(FilePath(), allData->ToJson())) {
        ReportSaveFailure(FilePath());
        // Both marks stay as they were, so HasUnsavedChanges keeps asking for another save.
        return;
    }
    changed_ = false;
    savedStamp_ = stamp;
}

bool GameProgressManager::HasUnsavedChanges() const {
    return allData != nullptr && !blocked_ && (changed_ || LevelData::changeStamp() != savedStamp_);
}

GameProgressData& GameProgressManager::Data() {
    if (!allData) LoadSavedData();
    if (!allData) allData = std::make_unique<GameProgressData>();  // only when a load was under way
    return *allData;
}

std::shared_ptr<LevelData> GameProgressManager::GetPlayedData(const LevelData* levelData) {
    if (levelData == nullptr) return nullptr;
    return Data().GetPlayedData(levelData);
}

// Searches from the back of the list. GetPlayedList reorders that list, so after a sort the match
// is the last in sorted order, not necessarily the last added.
std::shared_ptr<LevelData> GameProgressManager::GetLastedPlayedData(const LevelData* levelData) {
    if (levelData == nullptr) return nullptr;
    const auto& list = Data().levelList;
    auto it = std::find_if(list.rbegin(), list.rend(), [levelData](const std::shared_ptr<LevelData>& record) {
        return record->id == levelData->id && record->cateId == levelData->cateId;
    });
    return it == list.rend() ? nullptr : *it;
}

std::vector<int> GameProgressManager::GetPlayedListByCate(int cate) {
    std::vector<int> ids;
    for (const auto& record : Data().levelList) {
        if (record->cateId == cate) ids.push_back(record->id);
    }
    return ids;
}

void GameProgressManager::AddNewPlayedData(std::shared_ptr<LevelData> levelData) {
    // An empty entry would break every later lookup and could not be written.
    if (!levelData) return;
    // Data() may load the file, which resets changed_, so the flag is set only afterwards.
    Data().levelList.push_back(std::move(levelData));
    changed_ = true;
}

std::vector<std::shared_ptr<LevelData>>& GameProgressManager::GetPlayedList() {
    auto& list = Data().levelList;
    // Stability keeps the earlier order within each group: complete A, open B, complete C, open D
    // becomes B, D, A, C. The new order by itself does not set changed_.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return !a->isComplete() && b->isComplete(); });
    return list;
}

void GameProgressManager::DataClear() {
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    if (blocked_ || !std::filesystem::exists(path, ec)) return;
    // Zero bytes are enough, as Decode takes an empty file for a valid empty set.
    if (!engine::AtomicFile::Write(path, "")) ReportSaveFailure(path);
}

}  // namespace jigsaw
