#include "engine/backend/SdlMediaServices.h"

#include "engine/render/TextCache.h"

namespace engine {

SdlMediaServices::SdlMediaServices()
    : previousDecoder_(ImageDecoder::Current()), previousRasterizer_(TextRasterizer::Current()) {
    ImageDecoder::SetCurrent(&decoder_);
    TextRasterizer::SetCurrent(&rasterizer_);
}

SdlMediaServices::~SdlMediaServices() {
    ImageDecoder::SetCurrent(previousDecoder_);
    TextRasterizer::SetCurrent(previousRasterizer_);
    // Cached texts came from this rasteriser; a later one may use other fonts.
    TextCache::Shared().Clear();
}

}  // namespace engine
