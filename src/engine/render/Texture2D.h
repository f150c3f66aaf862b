#pragma once
// A picture the renderer can draw: RGBA pixels kept in memory and uploaded to the drawing device
// on first use (and again after Apply or when drawn by another device).
#include <cstdint>
#include <memory>
#include <optional>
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
    /// The same picture, decoded only when it is first drawn or measured: long lists of pictures
    /// (skins, say) cost nothing until one is on screen. A file that cannot be decoded then leaves
    /// the texture empty (0 x 0), logged once.
    static std::shared_ptr<Texture2D> LoadWhenUsed(const std::string& path, int width = 0, int height = 0);

    int width() const { return Decoded().width; }
    int height() const { return Decoded().height; }
    /// True once the picture is in memory (always, unless made by LoadWhenUsed and not used yet).
    bool decoded() const { return !pending_; }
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
    const Image& image() const { return Decoded(); }

    /// This texture's handle on `device`, uploading the pixels when the device lacks them or they changed.
    TextureId DeviceTexture(RenderDevice& device);

private:
    struct Pending {
        std::string path;
        int width = 0;
        int height = 0;
    };
    // The pixels, decoding the pending file first.
    const Image& Decoded() const;
    void ReleaseDeviceTexture();

    mutable Image image_;
    mutable std::optional<Pending> pending_;
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::uint64_t deviceSerial_ = 0;
    TextureId deviceTexture_ = 0;
    bool dirty_ = true;
    bool filterChanged_ = false;
};

}  // namespace engine
