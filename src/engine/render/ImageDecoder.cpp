/*
 * Holds the installed decoder and adds the logging form of Decode, which passes the call to the
 * backend's virtual one and reports its reason.
 */
#include "engine/render/ImageDecoder.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {
ImageDecoder* current = nullptr;
}

std::optional<Image> ImageDecoder::Decode(const std::string& path, int width, int height) {
    std::string error;
    std::optional<Image> image = Decode(path, width, height, error);
    if (!image) Debug::LogWarning("picture " + path + " skipped: " + error);
    return image;
}

ImageDecoder* ImageDecoder::Current() {
    return current;
}
void ImageDecoder::SetCurrent(ImageDecoder* decoder) {
    // Only the pointer is stored; ownership stays with the caller.
    current = decoder;
}

}  // namespace engine
