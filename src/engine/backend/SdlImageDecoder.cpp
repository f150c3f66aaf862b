#include "engine/backend/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/JpegEnd.h"

namespace engine {

namespace {

// Whether a JPEG carries Adobe's marker, whose files store their inks inverted (0 = full ink).
// The segments before the scan are walked; the marker sits among them.
bool HasAdobeMarker(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xFF || soi[1] != 0xD8) return false;
    for (;;) {
        unsigned char head[4];
        if (!in.read(reinterpret_cast<char*>(head), 4) || head[0] != 0xFF) return false;
        const int marker = head[1];
        const int length = (head[2] << 8) | head[3];
        if (marker == 0xDA || length < 2) return false;  // the scan: no marker before it
        if (marker == 0xEE && length >= 7) {
            char name[5];
            if (!in.read(name, 5)) return false;
            if (std::memcmp(name, "Adobe", 5) == 0) return true;
            in.seekg(length - 2 - 5, std::ios::cur);
        } else {
            in.seekg(length - 2, std::ios::cur);
        }
    }
}

// SDL_image hands a four-channel (CMYK) JPEG back as its raw inks in a 32-bit surface: read as
// RGBA they are yellow, magenta, cyan and black. Turned here into the colours they print.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void InksToColours(Image& image, bool inverted) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        std::uint8_t* p = image.pixels.data() + i;
        int c = p[2], m = p[1], y = p[0], k = p[3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        p[0] = static_cast<std::uint8_t>(c * k / 255);
        p[1] = static_cast<std::uint8_t>(m * k / 255);
        p[2] = static_cast<std::uint8_t>(y * k / 255);
        p[3] = 255;
    }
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

std::optional<Image> SdlImageDecoder::Decode(const std::string& path, int width, int height,
                                             std::string& error) {
    const ImageHeader header = ImageHeader::ReadFile(path);
    error = header.Problem(width, height);
    if (!error.empty()) return std::nullopt;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = "cannot be opened";
        return std::nullopt;
    }
    // Decoding by the kind the header named, not by SDL_image's own guess: a file that passed the
    // PNG check must not be read as some other format whose size nobody checked.
    SDL_Surface* surface = nullptr;
    switch (header.format) {
        case ImageFormat::Png:
            surface = IMG_LoadPNG_RW(file);
            break;
        case ImageFormat::Jpeg:
            surface = IMG_LoadJPG_RW(file);
            break;
        case ImageFormat::Svg: {
            // Always into a bounded box: the rasteriser's own idea of the size is not the header's.
            std::int64_t w = 0;
            std::int64_t h = 0;
            header.DecodedSize(width, height, w, h);
            surface = IMG_LoadSizedSVG_RW(file, static_cast<int>(w), static_cast<int>(h));
            break;
        }
        case ImageFormat::Unknown:
            break;
    }
    SDL_RWclose(file);
    if (!surface) {
        error = std::string("cannot be decoded: ") + IMG_GetError();
        return std::nullopt;
    }
    const bool inks = header.format == ImageFormat::Jpeg && surface->format->BytesPerPixel == 4;
    Image image = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (inks) InksToColours(image, HasAdobeMarker(path));
    if (image.empty()) {
        error = "cannot be decoded";
        return std::nullopt;
    }
    // The JPEG decoder reports success for a file cut short; whoever asked decides whether a
    // partly grey picture will do.
    if (header.format == ImageFormat::Jpeg && !JpegEnd::Reached(FileBytes(path))) {
        image.cutShort = true;
        Debug::LogWarning(path + " is cut short: the missing part shows grey");
    }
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
