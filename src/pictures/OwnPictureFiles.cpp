/*
 * Ties a picture's fingerprint to its two file names, its record id and its files on disk. Names
 * read from a record go through InFolder, which yields an empty path for anything but a copy's
 * name, and the loading and deleting code treats an empty path as no file. Removal deletes the
 * files, then the records, saves, and only then tells the listeners.
 */
#include "pictures/OwnPictureFiles.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/storage/DataPath.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

namespace {

constexpr const char* kSmallSuffix = "-small.png";

// The names the game gives its copies: hex digits and the suffix. Anything else read from the
// progress file (a path, "..") is not a file of the folder and is never opened or deleted.
bool IsCopyName(const std::string& name) {
    // The stem ends at the first character that is no lower-case hex digit: "3fa9-small.png"
    // splits into "3fa9" and "-small.png". A name that starts with another character ("../a.png")
    // gives 0, one of hex digits alone gives npos, and both are refused.
    const std::size_t stem = name.find_first_not_of("0123456789abcdef");
    if (stem == 0 || stem == std::string::npos) return false;
    const std::string rest = name.substr(stem);
    return rest == ".png" || rest == kSmallSuffix;
}

std::filesystem::path InFolder(const std::string& name) {
    return IsCopyName(name) ? OwnPictureFiles::Folder() / name : std::filesystem::path();
}

std::shared_ptr<engine::Texture2D> LoadCopy(const std::filesystem::path& file) {
    std::error_code ec;
    // Checked before the table of loaded textures, so a deleted copy is not handed out even while
    // someone still holds its texture.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
    // Lists bind the same small copies again and again while they scroll.
    static std::unordered_map<std::string, std::weak_ptr<engine::Texture2D>> loaded;
    // The table holds weak references: a texture lives as long as its users do and is read again
    // after the last one lets go. A failed load leaves the slot empty, so the next call tries
    // again.
    std::weak_ptr<engine::Texture2D>& slot = loaded[file.string()];
    if (auto held = slot.lock()) return held;
    auto texture = engine::Texture2D::Load(file.string());
    if (!texture) {
        engine::Debug::LogWarning("picture cannot be read: " + file.string());
        return nullptr;
    }
    texture->SetName(file.string());
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    slot = texture;
    return texture;
}

}  // namespace

bool OwnPictureFiles::IsOwn(const LevelData* record) {
    return record != nullptr && record->cateId == kCategory;
}

std::filesystem::path OwnPictureFiles::Folder() {
    return engine::DataPath::Get() / kFolderName;
}

std::string OwnPictureFiles::PictureName(const std::string& fingerprint) {
    return fingerprint + ".png";
}

std::string OwnPictureFiles::SmallName(const std::string& fingerprint) {
    return fingerprint + kSmallSuffix;
}

// Reads the first 8 digits as 32 bits and drops the top one, which keeps the id from being
// negative: "ffffffff" gives 2147483647. Two pictures can share an id, as "80000001" and
// "00000001" both give 1. The digits must be lower-case hex, as PictureFingerprint writes them.
std::int32_t OwnPictureFiles::IdOf(const std::string& fingerprint) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 8 && i < fingerprint.size(); ++i) {
        const char c = fingerprint[i];
        bits = bits << 4 | static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return static_cast<std::int32_t>(bits & 0x7fffffffu);
}

std::filesystem::path OwnPictureFiles::PictureFile(const LevelData& record) {
    return InFolder(record.bigUrl);
}

std::filesystem::path OwnPictureFiles::SmallFile(const LevelData& record) {
    return InFolder(record.thumbnailUrl);
}

bool OwnPictureFiles::HasPicture(const LevelData& record) {
    std::error_code ec;
    const std::filesystem::path file = PictureFile(record);
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::shared_ptr<engine::Texture2D> OwnPictureFiles::Picture(const LevelData& record) {
    return LoadCopy(PictureFile(record));
}

std::shared_ptr<engine::Texture2D> OwnPictureFiles::Small(const LevelData& record) {
    if (auto small = LoadCopy(SmallFile(record))) return small;
    return Picture(record);
}

void OwnPictureFiles::Remove(const LevelData& record) {
    // Copied out first, because `record` may belong to the list and be destroyed by the erase
    // below, while the id is still needed for the event.
    const std::int32_t id = record.id;
    const std::int32_t category = record.cateId;
    std::error_code ec;
    for (const std::filesystem::path& file : {PictureFile(record), SmallFile(record)}) {
        // The error code is ignored: a copy that is already gone does not stop the records from
        // being removed.
        if (!file.empty()) std::filesystem::remove(file, ec);
    }
    GameProgressManager& store = GameProgressManager::Instance();
    auto& records = store.GetPlayedList();
    std::erase_if(records, [&](const std::shared_ptr<LevelData>& r) {
        // The cut is not compared, so every size of the picture goes; null entries are left in
        // place.
        return r && r->id == id && r->cateId == category;
    });
    store.MarkChanged();
    store.SavePlayedData();
    EvtRemoved().Invoke(id);
}

bool OwnPictureFiles::IsKept(const std::string& fingerprint) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Folder() / PictureName(fingerprint), ec);
}

void OwnPictureFiles::RemoveKept(const std::string& fingerprint) {
    const std::string name = PictureName(fingerprint);
    for (const auto& record : GameProgressManager::Instance().GetPlayedList()) {
        if (IsOwn(record.get()) && record->bigUrl == name) {
            // Holds the record alive, since `record` refers to a list element that Remove erases.
            // The erase also invalidates this loop's iterators, hence the return straight after.
            const std::shared_ptr<LevelData> held = record;
            Remove(*held);
            return;
        }
    }
    // With no record to go by, a temporary one carries the id and both file names Remove works
    // from; it never enters the list.
    LevelData unplayed(IdOf(fingerprint), kCategory, 0, false);
    unplayed.bigUrl = name;
    unplayed.thumbnailUrl = SmallName(fingerprint);
    Remove(unplayed);
}

engine::Event<std::int32_t>& OwnPictureFiles::EvtRemoved() {
    static engine::Event<std::int32_t> removed;
    return removed;
}

}  // namespace jigsaw
