#include "puzzle/BoardLayout.h"

#include <algorithm>

namespace jigsaw {

BoardAxes BoardLayout::CellOrigin(float x, float y, float n, float w, float h, float spacing) {
    const float cx = w / n;
    const float cy = h / n;
    return {-1.0f * ((x - 1.0f) * cx - 0.5f * w + cx * spacing * 0.5f),
            0.5f * h - (y - 1.0f) * cy - cy * spacing * 0.5f};
}

std::array<float, 3> BoardLayout::PieceScale(float n, float sx, float sy, float sz, float spacing) {
    const float k = 5.01f * (1.0f - spacing);
    return {k * sx / (0.2f * n), k * sy / (0.2f * n), k * sz * 25.0f / (n * n)};
}

TextureMapping BoardLayout::PictureMapping(float x, float y, float n) {
    const float scale = 1.0f / (0.2f * n);
    return {scale, scale, (x - 1.0f) / n, -(y - 1.0f + 5.0f - n) / n};
}

std::array<ScatterBand, 4> BoardLayout::ScatterBands(float px, float py, float w, float h, float n) {
    const float cw = w / n;
    const float ch = h / n;
    const float m = std::min(w * 0.25f, h * 0.25f);
    const float left = px - w * 0.5f;
    const float right = px + w * 0.5f;
    const float top = py + h * 0.5f;
    const float bottom = py - h * 0.5f;
    return {{
        {left - cw * 0.5f + w * 0.1f, top + ch * 0.5f + m, w * 0.8f, ch - m},
        {right + cw * 0.5f, top - h * 0.1f, m - cw, -h * 0.8f},
        {left - cw * 0.5f + w * 0.1f, bottom - ch * 0.5f, w * 0.8f, ch - m},
        {left - cw * 0.5f - m, top - h * 0.1f, m - cw, -h * 0.8f},
    }};
}

}  // namespace jigsaw
