#pragma once
// Installs the SDL image decoder and text rasteriser for as long as it lives, so that textures
// load and texts rasterise in the window and in headless runs alike.
#include "engine/backend/SdlImageDecoder.h"
#include "engine/backend/SdlTextRasterizer.h"

namespace engine {

class SdlMediaServices {
public:
    SdlMediaServices();
    ~SdlMediaServices();
    SdlMediaServices(const SdlMediaServices&) = delete;
    SdlMediaServices& operator=(const SdlMediaServices&) = delete;

private:
    SdlImageDecoder decoder_;
    SdlTextRasterizer rasterizer_;
    ImageDecoder* previousDecoder_;
    TextRasterizer* previousRasterizer_;
};

}  // namespace engine
