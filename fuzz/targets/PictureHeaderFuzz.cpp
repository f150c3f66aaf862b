// The picture header check: any bytes give a kind and a size or a reason, never a crash, and no
// picture it lets through is past the limits, whatever box it is drawn in. The JPEG end check
// never crashes either, and a file that reaches its end still does with bytes after it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/JpegEnd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto text = fuzz::Text(data, size);
    const engine::ImageHeader header = engine::ImageHeader::ReadBytes(text);
    if (engine::JpegEnd::Reached(text))
        fuzz::Check(engine::JpegEnd::Reached(std::string(text) + "trailer"),
                    "bytes after the end are allowed");
    fuzz::Check(header.width >= 0 && header.height >= 0, "sizes are never negative");
    // The first bytes double as the box an SVG is asked to fill, so boxes get fuzzed too.
    const int boxWidth = size > 0 ? data[0] * 97 : 0;
    const int boxHeight = size > 1 ? data[1] * 89 : 0;
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{boxWidth, boxHeight}, std::pair{boxWidth, 0}}) {
        if (!header.Problem(w, h).empty()) continue;
        std::int64_t width = 0;
        std::int64_t height = 0;
        header.DecodedSize(w, h, width, height);
        fuzz::Check(width > 0 && height > 0, "an accepted picture has pixels");
        fuzz::Check(width <= engine::ImageHeader::kMaxSide && height <= engine::ImageHeader::kMaxSide,
                    "an accepted picture is within the side limit");
        fuzz::Check(width * height <= engine::ImageHeader::kMaxPixels,
                    "an accepted picture is within the pixels");
    }
    return 0;
}
