#pragma once
// Writes canvases to image files (JPEG for photos of the catalogue, PNG where edges must stay exact).
#include <filesystem>

#include "Canvas.h"

namespace mediagen {

/// Throws std::runtime_error when the file cannot be written.
void SaveJpeg(const Canvas& canvas, const std::filesystem::path& file, int quality, uint64_t ditherSeed);
void SavePng(const Canvas& canvas, const std::filesystem::path& file, uint64_t ditherSeed);
/// An RGBA PNG: alpha gives the coverage of each pixel (icons with rounded corners).
void SavePngRgba(const Canvas& canvas, const std::vector<float>& alpha, const std::filesystem::path& file,
                 uint64_t ditherSeed);

}  // namespace mediagen
