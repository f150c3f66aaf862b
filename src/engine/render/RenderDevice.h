#pragma once
// What the renderer needs of a graphics device: textures from RGBA pixels, indexed triangles in
// screen pixels, blending, clipping, clearing, read-back and present. The SDL backend implements it
// for the window's GPU renderer and for the headless software surface alike.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

/// One vertex in device pixels (origin top-left, y down) with colour and texture coordinates
/// (v = 0 at the image's top row). Laid out like SDL_Vertex so the backend passes it through as is.
struct DeviceVertex {
    float x = 0;
    float y = 0;
    Color32 color{255, 255, 255, 255};
    float u = 0;
    float v = 0;
};

/// A rectangle in device pixels, origin top-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// Opaque overwrites what lies below (faster in software, where blending is per pixel): for
/// things whose every pixel is opaque, such as the table.
enum class BlendMode { Alpha, Additive, Opaque };

/// Texture handle of one device; 0 is no texture (untextured, vertex colours only).
using TextureId = std::uint32_t;

class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// Output size in pixels (on high-DPI screens larger than the window's size in points).
    virtual int width() const = 0;
    virtual int height() const = 0;

    /// `smooth` selects bilinear filtering, otherwise nearest pixel.
    virtual TextureId CreateTexture(const Image& image, bool smooth) = 0;
    /// Replaces the pixels of a texture; a different size recreates it under the same id.
    virtual void UpdateTexture(TextureId texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Restricts drawing (and area clears) to `rect`; nullopt draws everywhere.
    virtual void SetClipRect(std::optional<PixelRect> rect) = 0;
    /// Overwrites the pixels of `area` (or of the whole output) with `color`, ignoring blending.
    virtual void Clear(Color32 color, std::optional<PixelRect> area = std::nullopt) = 0;
    virtual void DrawTriangles(TextureId texture, BlendMode blend, std::span<const DeviceVertex> vertices,
                               std::span<const int> indices) = 0;
    /// The current output as RGBA rows, top row first.
    virtual Image ReadPixels() = 0;
    virtual void Present() = 0;

    /// Tells textures apart across devices: a texture uploaded to one device is re-uploaded to another.
    std::uint64_t serial() const { return serial_; }
    /// The live device with this serial, or nullptr once it has been destroyed.
    static RenderDevice* FindBySerial(std::uint64_t serial);

private:
    std::uint64_t serial_;
};

}  // namespace engine
