// The skins list's text: any bytes give a list (maybe empty), never a crash, and every skin it
// keeps names its files inside the asset folder.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "content/media/AssetFile.h"
#include "content/media/MediaLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    for (const auto& skin : jigsaw::MediaLists::ParseSkins(fuzz::Text(data, size), "fuzz")) {
        fuzz::Check(jigsaw::AssetFile::PathProblem(skin.texture).empty(), "skin textures stay inside");
        fuzz::Check(jigsaw::AssetFile::PathProblem(skin.icon).empty(), "skin icons stay inside");
    }
    return 0;
}
