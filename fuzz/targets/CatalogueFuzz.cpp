// The picture catalogue's text: any bytes give a catalogue (maybe empty), never a crash, and no
// picture it keeps names a file outside the asset folder.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "content/media/AssetFile.h"
#include "content/media/PictureManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto manifest = jigsaw::PictureManifest::Parse(fuzz::Text(data, size), "fuzz");
    for (const auto& category : manifest.categories()) {
        for (const auto& picture : category.pictures) {
            fuzz::Check(jigsaw::AssetFile::PathProblem(picture.file).empty(), "picture paths stay inside");
            fuzz::Check(jigsaw::AssetFile::PathProblem(picture.thumbnail).empty(),
                        "thumbnail paths stay inside");
        }
        fuzz::Check(manifest.Find(category.value) != nullptr, "every category can be found by its value");
    }
    return 0;
}
