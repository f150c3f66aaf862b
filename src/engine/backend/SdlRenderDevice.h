#pragma once
// The render device on an SDL_Renderer: the window's GPU renderer or the software renderer of the
// headless surface. Everything is drawn through SDL_RenderGeometry.
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
public:
    /// Draws with `renderer`, which stays owned by the caller and must outlive this device.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;

    int width() const override;
    int height() const override;
    TextureId CreateTexture(const Image& image, bool smooth) override;
    void UpdateTexture(TextureId texture, const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    void SetClipRect(std::optional<PixelRect> rect) override;
    void Clear(Color32 color, std::optional<PixelRect> area = std::nullopt) override;
    void DrawTriangles(TextureId texture, BlendMode blend, std::span<const DeviceVertex> vertices,
                       std::span<const int> indices) override;
    Image ReadPixels() override;
    void Present() override;

    SDL_Renderer* renderer() const { return renderer_; }
    size_t textureCount() const { return textures_.size(); }

private:
    SDL_Texture* MakeTexture(const Image& image, bool smooth);

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    std::unordered_map<TextureId, bool> smoothness_;
    TextureId nextId_ = 1;
    std::optional<PixelRect> clip_;
    // Kept between draws, so that clipping and splitting allocate only while the scene grows.
    std::vector<DeviceVertex> clippedVertices_;
    std::vector<int> clippedIndices_;
    std::vector<DeviceVertex> splitVertices_;
    std::vector<int> splitIndices_;
    SDL_Texture* white_ = nullptr;
};

}  // namespace engine
