#pragma once
// A point between two device vertices: position, texture coordinates and colour all move
// linearly, as the rasteriser interpolates them across a triangle.
#include "engine/render/RenderDevice.h"

namespace engine {

inline DeviceVertex LerpVertex(const DeviceVertex& a, const DeviceVertex& b, float t) {
    DeviceVertex v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    v.color = Color32::LerpUnclamped(a.color, b.color, t);
    return v;
}

}  // namespace engine
