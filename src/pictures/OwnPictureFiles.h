#pragma once
// The player's own pictures as the game keeps them: a square copy of each (and a small copy for
// lists) in a folder of the data folder, named after the picture's content, and a progress record
// of its own category whose bigUrl and thumbnailUrl name the two copies.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "puzzle/LevelData.h"

namespace jigsaw {

class OwnPictureFiles {
public:
    /// The records' category.
    static constexpr int kCategory = LevelData::kOwnCategory;
    /// The folder of the copies, inside the data folder.
    static constexpr const char* kFolderName = "MyPictures";
    /// Side of the small copy shown in lists.
    static constexpr int kSmallSide = 256;

    /// The record is one of the player's own pictures.
    static bool IsOwn(const LevelData* record);
    static std::filesystem::path Folder();
    /// The copy's file name for a picture of that fingerprint ("<fingerprint>.png"), and the small copy's.
    static std::string PictureName(const std::string& fingerprint);
    static std::string SmallName(const std::string& fingerprint);
    /// The record's picture id: 31 bits of its fingerprint.
    static std::int32_t IdOf(const std::string& fingerprint);

    /// Where the record's copy and small copy are; empty for a record that names no file of the
    /// folder (a hand-edited name with a path in it is not followed).
    static std::filesystem::path PictureFile(const LevelData& record);
    static std::filesystem::path SmallFile(const LevelData& record);
    /// The copy is there.
    static bool HasPicture(const LevelData& record);
    /// The copy to cut, or none when it is gone or unreadable.
    static std::shared_ptr<engine::Texture2D> Picture(const LevelData& record);
    /// The small copy (the copy itself when the small one is gone), or none.
    static std::shared_ptr<engine::Texture2D> Small(const LevelData& record);

    /// Deletes the picture's copies and every record of it (any cut), saves the progress, and tells
    /// EvtRemoved.
    static void Remove(const LevelData& record);
    /// The game keeps a copy of the picture with that fingerprint.
    static bool IsKept(const std::string& fingerprint);
    /// Removes the kept picture with that fingerprint as Remove does, records and all (a picture
    /// brought in but never started has none).
    static void RemoveKept(const std::string& fingerprint);
    /// Told after a picture was removed, with its id.
    static engine::Event<std::int32_t>& EvtRemoved();
};

}  // namespace jigsaw
