#pragma once
// Brings a picture file of the player's into the game: checks it, keeps a square copy (and a
// small one for lists) in the data folder so that the puzzle outlives the original, and finds the
// progress record of that picture, or makes a fresh one, as the catalogue's pictures have.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "puzzle/LevelData.h"

namespace jigsaw {

/// A picture file checked and read, nothing written yet.
struct PreparedPicture {
    /// The digest of the file's bytes: the same photo is the same picture, whatever its name.
    std::string fingerprint;
    /// The picture squared for cutting; none when a copy of it is kept already (the file was
    /// brought in before) and need not be decoded again.
    std::optional<engine::Image> square;
};

/// A picture the game keeps: its record (the stored one, or a fresh one not stored until a
/// puzzle of it is started) and the picture to cut.
struct ImportedPicture {
    std::shared_ptr<LevelData> record;
    std::shared_ptr<engine::Texture2D> texture;
};

class PictureImport {
public:
    /// Pieces per side of a fresh record (the difficulty dialog chooses the cut).
    static constexpr int kFreshSize = 3;

    /// Reads and checks `path` (a PNG or JPEG picture within the size limits); none with the
    /// reason, for the player, in `error`. Writes nothing. Needs an image decoder installed.
    static std::optional<PreparedPicture> Prepare(const std::string& path, std::string& error);
    /// Writes the copies of a prepared picture (when not kept yet) and answers its record and
    /// picture; none with the reason in `error` when the copy cannot be written or read. Needs
    /// the progress store loaded.
    static std::optional<ImportedPicture> Keep(PreparedPicture picture, std::string& error);
    /// Prepare, then Keep.
    static std::optional<ImportedPicture> Import(const std::string& path, std::string& error);
};

}  // namespace jigsaw
