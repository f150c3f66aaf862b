#pragma once
// The picture catalogue as the scene sets it: the shipped manifest turned into the picture
// loader's category entries, and the scene object that carries the loader.
#include <filesystem>
#include <vector>

#include "content/media/PictureManifest.h"
#include "dialogs/PictureLoader.h"

namespace jigsaw::content {

class PictureCatalogue {
public:
    /// One entry per manifest category whose value names a category, in manifest order. A
    /// picture's index is its id: pictures are taken in id order from 0 for as long as the ids
    /// run without a gap (a repeated id keeps its first picture). Files are read from
    /// `assetFolder`; a picture whose file or thumbnail is no regular file inside it, or whose
    /// header says it is damaged or too large, counts as missing. What is left out is logged.
    static std::vector<PictureLoader::PictureStruct> FromManifest(const PictureManifest& manifest,
                                                                  const std::filesystem::path& assetFolder);
    /// The scene's "PictureLoader" object, filled from the shipped manifest.
    static PictureLoader* Build();
};

}  // namespace jigsaw::content
