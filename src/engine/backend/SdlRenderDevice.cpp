#include "engine/backend/SdlRenderDevice.h"

#include <SDL.h>

#include <cstddef>

#include "engine/core/Debug.h"
#include "engine/render/TriangleClipper.h"
#include "engine/render/TriangleSplitter.h"

namespace engine {

// DrawTriangles hands our vertices to SDL without copying them.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// The rasteriser's product of fixed-point area and texel coordinate wraps past 2^31, that is at
// about 2^28 pixels x texels; triangles are kept four times below it.
constexpr double kRasteriserLoadLimit = 1 << 26;

SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}
}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (white_) SDL_DestroyTexture(white_);
}

int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

SDL_Texture* SdlRenderDevice::MakeTexture(const Image& image, bool smooth) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (!texture) {
        Debug::LogError(std::string("texture creation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

TextureId SdlRenderDevice::CreateTexture(const Image& image, bool smooth) {
    SDL_Texture* texture = MakeTexture(image, smooth);
    if (!texture) return 0;
    const TextureId id = nextId_++;
    textures_[id] = texture;
    smoothness_[id] = smooth;
    return id;
}

void SdlRenderDevice::UpdateTexture(TextureId id, const Image& image) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    int w = 0, h = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
    if (w == image.width && h == image.height) {
        SDL_UpdateTexture(it->second, nullptr, image.pixels.data(), image.width * 4);
        return;
    }
    SDL_Texture* replacement = MakeTexture(image, smoothness_[id]);
    if (!replacement) return;
    SDL_DestroyTexture(it->second);
    it->second = replacement;
}

void SdlRenderDevice::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
    smoothness_.erase(id);
}

void SdlRenderDevice::SetClipRect(std::optional<PixelRect> rect) {
    if (rect == clip_) return;
    clip_ = rect;
    if (rect) {
        const SDL_Rect r = ToSdl(*rect);
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderDevice::Clear(Color32 color, std::optional<PixelRect> area) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (!area) {
        // SDL_RenderClear ignores the clip rectangle, which is what a full clear wants.
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect r = ToSdl(*area);
    SDL_RenderFillRect(renderer_, &r);
}

void SdlRenderDevice::DrawTriangles(TextureId id, BlendMode blend, std::span<const DeviceVertex> vertices,
                                    std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                               : blend == BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                                            : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    if (id != 0) {
        auto it = textures_.find(id);
        if (it == textures_.end()) return;
        texture = it->second;
    } else {
        // Untextured geometry samples one white texel: the software renderer ignores additive
        // blending on plain coloured triangles, and one path keeps both renderers alike.
        if (!white_) white_ = MakeTexture(Image(1, 1, {255, 255, 255, 255}), false);
        texture = white_;
    }
    SDL_SetTextureBlendMode(texture, mode);
    // SDL's software rasteriser does its triangle arithmetic in 32-bit integers: coordinates far
    // off the screen, and large triangles of a large texture (a magnified picture card filling a
    // 1920 x 1080 window), wrap it and it reads outside the texture. What reaches past the screen
    // is cut to it, and what is still too large is split; the pixels shown are the same.
    const float maxX = static_cast<float>(width()), maxY = static_cast<float>(height());
    if (!TriangleClipper::Inside(vertices, 0, 0, maxX, maxY)) {
        TriangleClipper::Clip(vertices, indices, 0, 0, maxX, maxY, clippedVertices_, clippedIndices_);
        vertices = clippedVertices_;
        indices = clippedIndices_;
        if (indices.empty()) return;
    }
    int texelsWide = 1, texelsHigh = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &texelsWide, &texelsHigh);
    if (!TriangleSplitter::Fits(vertices, indices, texelsWide, texelsHigh, kRasteriserLoadLimit)) {
        TriangleSplitter::Split(vertices, indices, texelsWide, texelsHigh, kRasteriserLoadLimit,
                                splitVertices_, splitIndices_);
        vertices = splitVertices_;
        indices = splitIndices_;
    }
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

Image SdlRenderDevice::ReadPixels() {
    Image image(width(), height());
    if (image.empty()) return image;
    // Read-back covers the whole output, not only the clip rectangle.
    const std::optional<PixelRect> clip = clip_;
    SetClipRect(std::nullopt);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    SetClipRect(clip);
    return image;
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
