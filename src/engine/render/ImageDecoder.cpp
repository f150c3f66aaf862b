#include "engine/render/ImageDecoder.h"

namespace engine {

namespace {
ImageDecoder* current = nullptr;
}

ImageDecoder* ImageDecoder::Current() {
    return current;
}
void ImageDecoder::SetCurrent(ImageDecoder* decoder) {
    current = decoder;
}

}  // namespace engine
