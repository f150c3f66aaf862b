#pragma once
// Generates the whole authored media set into an asset folder: catalogue pictures with their
// thumbnails, table skins with icons, sounds and the manifest that lists them.
#include <filesystem>
#include <string>

namespace mediagen {

struct MediaOptions {
    std::filesystem::path out;  ///< the asset folder
    int threads = 0;            ///< 0: one per hardware thread, at most four
    int pictureSize = 1024;
    int thumbnailSize = 256;
    int skinSize = 512;  ///< table textures tile, so a modest square serves any board
    int skinIconSize = 128;
    /// Only generate what these names contain (a category name, "skins", "sounds"); empty = all.
    std::string only;
};

/// Generates everything; throws std::runtime_error on the first file that cannot be written.
void GenerateMedia(const MediaOptions& options);
/// The manifest text (catalogue.json) for the set, as written beside the media.
std::string ManifestJson(int pictureSize, int thumbnailSize);
/// skins.json: every table skin in skin-bar order with its texture and icon.
std::string SkinsJson();
/// sounds.json: every named clip with its file, volume and whether it loops.
std::string SoundsJson();

}  // namespace mediagen
