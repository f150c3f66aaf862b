/*
 * Brings a picture file into the game in two steps. Prepare checks the file, fingerprints it and
 * cuts the square, but leaves the square out when a copy is already kept; Keep takes that missing
 * square as the sign to reuse the files on disk. Keep then writes any new copies, finds or makes
 * the record, and supplies the texture. Each step returns nothing on failure and leaves the reason
 * in `error`.
 */
#include "pictures/PictureImport.h"

#include <filesystem>
#include <system_error>

#include "engine/render/ImageHeader.h"
#include "pictures/OwnPictureFiles.h"
#include "pictures/PictureFingerprint.h"
#include "pictures/SquarePicture.h"
#include "puzzle/PlayRequest.h"
#include "storage/GameProgressManager.h"

namespace jigsaw {

namespace {

// The id of the picture: its fingerprint's, moved on past any other picture that happens to
// have the same 31 bits.
std::int32_t FreeId(const std::string& fingerprint) {
    const std::string name = OwnPictureFiles::PictureName(fingerprint);
    std::int32_t id = OwnPictureFiles::IdOf(fingerprint);
    // Each clash starts the scan again, since the next id may belong to a record already passed.
    // If other pictures hold 500 and 501, an id of 500 ends as 502 after a pass with no clash.
    // Records with the same bigUrl are cuts of this very picture and may share its id.
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& record : GameProgressManager::Instance().GetPlayedList()) {
            if (OwnPictureFiles::IsOwn(record.get()) && record->id == id && record->bigUrl != name) {
                taken = true;
                id = (id + 1) & 0x7fffffff;
                break;
            }
        }
    }
    return id;
}

}  // namespace

std::optional<PreparedPicture> PictureImport::Prepare(const std::string& path, std::string& error) {
    error = PlayRequest::CheckImageFile(path);
    if (!error.empty()) return std::nullopt;
    const engine::ImageHeader header = engine::ImageHeader::ReadFile(path);
    // The size limits first: they name what is wrong with a picture that is too large.
    if (std::string problem = header.Problem(); !problem.empty()) {
        error = "cannot read picture \"" + path + "\": " + problem;
        return std::nullopt;
    }
    if (header.format != engine::ImageFormat::Png && header.format != engine::ImageFormat::Jpeg) {
        error = "cannot read picture \"" + path + "\": not a PNG or JPEG picture";
        return std::nullopt;
    }
    // The fingerprint comes before the decoding, so that a picture already kept costs only a read
    // of its bytes.
    PreparedPicture prepared;
    prepared.fingerprint = PictureFingerprint::OfFile(path);
    if (prepared.fingerprint.empty()) {
        error = "cannot read picture \"" + path + "\": the file cannot be read";
        return std::nullopt;
    }
    std::error_code ec;
    const auto kept = OwnPictureFiles::Folder() / OwnPictureFiles::PictureName(prepared.fingerprint);
    // Success with `square` left empty: Keep will load the kept copy.
    if (std::filesystem::is_regular_file(kept, ec)) return prepared;
    prepared.square = SquarePicture::Load(path, error);
    if (!prepared.square) return std::nullopt;
    return prepared;
}

std::optional<ImportedPicture> PictureImport::Keep(PreparedPicture picture, std::string& error) {
    const std::filesystem::path folder = OwnPictureFiles::Folder();
    const std::string name = OwnPictureFiles::PictureName(picture.fingerprint);
    const std::string smallName = OwnPictureFiles::SmallName(picture.fingerprint);
    ImportedPicture imported;
    if (picture.square) {
        std::error_code ec;
        // The error is not looked at here; without a folder the writes below fail and report it.
        std::filesystem::create_directories(folder, ec);
        const engine::Image small = SquarePicture::CentreSquare(*picture.square, OwnPictureFiles::kSmallSide);
        // Both copies must be written before a record is made to name them.
        if (!SquarePicture::Write(*picture.square, folder / name) ||
            !SquarePicture::Write(small, folder / smallName)) {
            error = "cannot keep a copy of the picture in " + folder.string();
            return std::nullopt;
        }
    }
    const std::int32_t id = FreeId(picture.fingerprint);
    const LevelData wanted(id, OwnPictureFiles::kCategory, kFreshSize, false);
    // An existing record for this picture and cut is used as it is; otherwise a new one gets the
    // two file names. Keep itself does not add the new record to the played list.
    imported.record = GameProgressManager::Instance().GetLastedPlayedData(&wanted);
    if (!imported.record) {
        imported.record = std::make_shared<LevelData>(wanted);
        imported.record->bigUrl = name;
        imported.record->thumbnailUrl = smallName;
    }
    if (picture.square) {
        // The square in memory becomes the texture, which spares reading back the file just
        // written. The move empties it, so the small copy had to be made earlier. Wrap mode and
        // name match what OwnPictureFiles gives a loaded copy.
        imported.texture = std::make_shared<engine::Texture2D>(std::move(*picture.square));
        imported.texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        imported.texture->SetName((folder / name).string());
    } else {
        imported.texture = OwnPictureFiles::Picture(*imported.record);
    }
    // Reached with no texture when the kept file has gone or cannot be decoded.
    if (!imported.texture) {
        error = "cannot read the kept copy of the picture in " + folder.string();
        return std::nullopt;
    }
    return imported;
}

std::optional<ImportedPicture> PictureImport::Import(const std::string& path, std::string& error) {
    std::optional<PreparedPicture> prepared = Prepare(path, error);
    if (!prepared) return std::nullopt;
    return Keep(std::move(*prepared), error);
}

}  // namespace jigsaw
