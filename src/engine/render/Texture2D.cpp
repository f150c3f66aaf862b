/*
 * Keeps a picture's pixels in memory and mirrors them on one drawing device at a time. Pixel
 * access goes through Decoded, which first carries out any decode put off by LoadWhenUsed.
 * SetFilterMode, SetImage and Apply touch no device: they set flags that the next DeviceTexture
 * call turns into a new texture or an update.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/ImageDecoder.h"

namespace engine {

Texture2D::Texture2D(int width, int height) : image_(width, height) {}

Texture2D::Texture2D(Image image) : image_(std::move(image)) {}

Texture2D::~Texture2D() {
    ReleaseDeviceTexture();
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path, int width, int height) {
    ImageDecoder* decoder = ImageDecoder::Current();
    if (!decoder) return nullptr;
    auto image = decoder->Decode(path, width, height);
    if (!image) return nullptr;
    auto texture = std::make_shared<Texture2D>(std::move(*image));
    texture->SetName(path);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadWhenUsed(const std::string& path, int width, int height) {
    auto texture = std::make_shared<Texture2D>(Image{});
    texture->pending_ = Pending{path, width, height};
    texture->SetName(path);
    return texture;
}

const Image& Texture2D::Decoded() const {
    if (pending_) {
        // Taken out and cleared before decoding, so the file is tried only once: after a failure,
        // or with no decoder installed, image_ stays as it was.
        const Pending pending = std::move(*pending_);
        pending_.reset();
        if (ImageDecoder* decoder = ImageDecoder::Current()) {
            if (auto image = decoder->Decode(pending.path, pending.width, pending.height))
                image_ = std::move(*image);
        }
    }
    return image_;
}

void Texture2D::SetFilterMode(FilterMode mode) {
    if (mode == filterMode_) return;
    filterMode_ = mode;
    // The device fixes filtering when the texture is made.
    filterChanged_ = true;
}

Color Texture2D::GetPixel(int x, int y) const {
    const Image& image = Decoded();
    // Row 0 of the image is the top: with height 4, y = 0 reads row 3.
    return Color(image.At(x, image.height - 1 - y));
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Called for its side effect: a decode still pending would later replace image_ and lose this
    // pixel.
    Decoded();
    image_.Set(x, image_.height - 1 - y, Color32(color));
}

void Texture2D::SetImage(Image image) {
    // Otherwise the next Decoded call would overwrite the new pixels with the file's.
    pending_.reset();
    image_ = std::move(image);
    dirty_ = true;
}

void Texture2D::Apply() {
    dirty_ = true;
}

TextureId Texture2D::DeviceTexture(RenderDevice& device) {
    if (Decoded().empty()) return 0;
    // Creating uploads the current pixels with the current filter, so it settles both flags.
    if (deviceSerial_ != device.serial() || filterChanged_) {
        ReleaseDeviceTexture();
        deviceTexture_ = device.CreateTexture(image_, filterMode_ == FilterMode::Bilinear);
        deviceSerial_ = device.serial();
        dirty_ = false;
        filterChanged_ = false;
    } else if (dirty_) {
        device.UpdateTexture(deviceTexture_, image_);
        dirty_ = false;
    }
    return deviceTexture_;
}

void Texture2D::ReleaseDeviceTexture() {
    if (deviceTexture_ == 0) return;
    // The device may be gone already (a test's headless backend), taking its textures with it.
    if (RenderDevice* device = RenderDevice::FindBySerial(deviceSerial_))
        device->DestroyTexture(deviceTexture_);
    deviceTexture_ = 0;
    deviceSerial_ = 0;
}

}  // namespace engine
