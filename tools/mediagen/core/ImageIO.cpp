/*
 * Turns a canvas into a JPEG or PNG on disk through SDL surfaces. The canvas gives dithered bytes,
 * these are copied into a new surface, and one shared routine encodes it under a temporary name,
 * frees it and renames the result into place.
 */
#include "ImageIO.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

namespace mediagen {

namespace {

// Takes over the surface and frees it once encoded. A null surface is accepted and reported as an
// exception, so callers need not check the allocation themselves. A quality above 0 selects JPEG;
// 0 selects PNG.
void Save(SDL_Surface* surface, const std::filesystem::path& file, int quality) {
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    std::filesystem::create_directories(file.parent_path());
    std::string tmp = file.string() + ".part";
    int rc = quality > 0 ? IMG_SaveJPG(surface, tmp.c_str(), quality) : IMG_SavePNG(surface, tmp.c_str());
    // Freed before the result is checked, so a failed write does not leak the surface when it
    // throws.
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    // A reader never sees a half-written file, even if generation is interrupted.
    std::filesystem::rename(tmp, file);
}

SDL_Surface* Rgb(const Canvas& canvas, const std::vector<uint8_t>& bytes) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return nullptr;
    // Copies row by row because SDL may pad each surface row: pitch can be larger than width * 3,
    // while the canvas bytes are tightly packed.
    for (int y = 0; y < canvas.height(); ++y)
        SDL_memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                   bytes.data() + static_cast<size_t>(y) * canvas.width() * 3,
                   static_cast<size_t>(canvas.width()) * 3);
    return s;
}

}  // namespace

void SaveJpeg(const Canvas& canvas, const std::filesystem::path& file, int quality, uint64_t ditherSeed) {
    Save(Rgb(canvas, canvas.ToRgb8(ditherSeed)), file, quality);
}

void SavePng(const Canvas& canvas, const std::filesystem::path& file, uint64_t ditherSeed) {
    Save(Rgb(canvas, canvas.ToRgb8(ditherSeed)), file, 0);
}

// Alpha must hold one value per pixel in row order, at least width * height of them.
void SavePngRgba(const Canvas& canvas, const std::vector<float>& alpha, const std::filesystem::path& file,
                 uint64_t ditherSeed) {
    std::vector<uint8_t> rgb = canvas.ToRgb8(ditherSeed);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                size_t i = static_cast<size_t>(y) * canvas.width() + x;
                uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = rgb[i * 3];
                p[1] = rgb[i * 3 + 1];
                p[2] = rgb[i * 3 + 2];
                // Adding 0.5 rounds to nearest: an alpha of 0.5 gives 127.5 + 0.5 = 128.
                p[3] = static_cast<uint8_t>(Clamp01(alpha[i]) * 255 + 0.5f);
            }
    }
    Save(s, file, 0);
}

}  // namespace mediagen
