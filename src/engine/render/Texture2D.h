#pragma once
// A picture the renderer can draw: RGBA pixels kept in memory and uploaded to the drawing device
// on first use (and again after Apply or when drawn by another device).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
/// Repeat tiles texture coordinates outside 0..1; Clamp stretches the edge pixels.
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
public:
    /// A transparent texture of the given size.
    Texture2D(int width, int height);
    explicit Texture2D(Image image);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    /// Decodes a PNG, JPEG or SVG file (SVG rasterised at width x height, 0 for its own size)
    /// with the installed decoder; nullptr when there is none or the file cannot be decoded.
    static std::shared_ptr<Texture2D> Load(const std::string& path, int width = 0, int height = 0);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    /// Pixel (x, y) with y = 0 the bottom row, as texture coordinates count.
    Color GetPixel(int x, int y) const;
    /// Changes take effect on screen after Apply().
    void SetPixel(int x, int y, Color color);
    /// Replaces every pixel; the texture takes the image's size.
    void SetImage(Image image);
    void Apply();
    const Image& image() const { return image_; }

    /// This texture's handle on `device`, uploading the pixels when the device lacks them or they changed.
    TextureId DeviceTexture(RenderDevice& device);

private:
    void ReleaseDeviceTexture();

    Image image_;
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::uint64_t deviceSerial_ = 0;
    TextureId deviceTexture_ = 0;
    bool dirty_ = true;
    bool filterChanged_ = false;
};

}  // namespace engine
