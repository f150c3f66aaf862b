#pragma once
// Turns image files (PNG, JPEG, SVG) into RGBA pixels. The backend installs the implementation;
// code above it decodes through `ImageDecoder::Current()`.
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    /// Decodes `path`. Vector images are rasterised to fit width x height (0 keeps their own size);
    /// bitmaps ignore the size. nullopt when the file is missing, not an image, or larger than
    /// `ImageHeader` allows (checked before decoding); `error` then says why, for the player.
    virtual std::optional<Image> Decode(const std::string& path, int width, int height,
                                        std::string& error) = 0;
    /// The same, with the reason for a refusal sent to the debug log.
    std::optional<Image> Decode(const std::string& path, int width = 0, int height = 0);
    /// Writes `image` as a PNG file; false when it cannot be written.
    virtual bool WritePng(const Image& image, const std::string& path) = 0;

    /// The installed decoder, or nullptr before a backend has started.
    static ImageDecoder* Current();
    static void SetCurrent(ImageDecoder* decoder);
};

}  // namespace engine
