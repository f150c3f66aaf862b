// The sounds list's text: any bytes give a list (maybe empty), never a crash, and every clip it
// keeps names its file inside the asset folder.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "content/media/AssetFile.h"
#include "content/media/MediaLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    for (const auto& sound : jigsaw::MediaLists::ParseSounds(fuzz::Text(data, size), "fuzz"))
        fuzz::Check(jigsaw::AssetFile::PathProblem(sound.file).empty(), "sound files stay inside");
    return 0;
}
