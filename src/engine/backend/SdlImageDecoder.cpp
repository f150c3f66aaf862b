#include "engine/backend/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/Debug.h"

namespace engine {

namespace {
bool IsSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}
}  // namespace

SdlImageDecoder::SdlImageDecoder() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageDecoder::~SdlImageDecoder() {
    IMG_Quit();
}

Image SdlImageDecoder::FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> SdlImageDecoder::Decode(const std::string& path, int width, int height) {
    SDL_Surface* surface = nullptr;
    if (IsSvg(path) && (width > 0 || height > 0)) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (file) {
            surface = IMG_LoadSizedSVG_RW(file, width, height);
            SDL_RWclose(file);
        }
    } else {
        surface = IMG_Load(path.c_str());
    }
    if (!surface) {
        Debug::LogWarning("cannot decode image " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    Image image = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (image.empty()) return std::nullopt;
    return image;
}

bool SdlImageDecoder::WritePng(const Image& image, const std::string& path) {
    if (image.empty()) return false;
    // SDL only reads the pixels; the cast is for its C signature.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Debug::LogWarning("cannot write " + path + ": " + IMG_GetError());
    return ok;
}

}  // namespace engine
