#pragma once
// The cartoon look shared by the cartoon scenes: thick ink outlines, round eyes, smiles, confetti.
#include <vector>

#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

inline const Color kInk = Color::Hex(0x2A1E36);

/// Fills a shape with a soft cartoon shading (lit from (x0, y0) toward (x1, y1)) inside an ink line.
void Toon(Canvas& c, const Path& shape, Color col, float x0, float y0, float x1, float y1, float ink = 7);
/// A round eye looking toward (lookX, lookY), each -1..1.
void ToonEye(Canvas& c, float x, float y, float r, float lookX, float lookY);
/// A smiling mouth `w` wide on each side; `open` 0..1 shows the tongue.
void Smile(Canvas& c, float x, float y, float w, float open);
/// Dots and stars scattered over the whole square.
void Confetti(Canvas& c, Rng& rng, int count, const std::vector<Color>& colours);

}  // namespace mediagen
