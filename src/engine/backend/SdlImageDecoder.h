#pragma once
// Image files through SDL2_image: PNG and JPEG as they are, SVG rasterised at the asked size.
// The file's header is checked first, and the decoder of the kind it names is the one used.
#include "engine/render/ImageDecoder.h"

struct SDL_Surface;

namespace engine {

class SdlImageDecoder final : public ImageDecoder {
public:
    SdlImageDecoder();
    ~SdlImageDecoder() override;

    using ImageDecoder::Decode;
    std::optional<Image> Decode(const std::string& path, int width, int height, std::string& error) override;
    bool WritePng(const Image& image, const std::string& path) override;

    /// Converts any SDL surface to RGBA rows.
    static Image FromSurface(SDL_Surface* surface);
};

}  // namespace engine
