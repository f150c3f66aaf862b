#pragma once
// Ready-made paints: gradients, noise-textured surfaces and lit volumes.
#include <vector>

#include "Canvas.h"
#include "Noise.h"

namespace mediagen {

struct Stop {
    float at;
    Color color;
};

/// The same colour everywhere.
inline Paint Flat(Color c) {
    return [c](float, float) { return c; };
}
/// Colour along the line from (x0, y0) to (x1, y1), through the stops (sorted by `at`, 0..1).
Paint Linear(float x0, float y0, float x1, float y1, std::vector<Stop> stops);
/// Colour by distance from a centre, the stops running from the centre (0) to radius (1).
Paint Radial(float cx, float cy, float radius, std::vector<Stop> stops);
/// A paint whose brightness and hue wander with fractal noise: amount is the brightness swing,
/// featureSize the size of the blotches in design units. Keeps every surface free of flat areas.
Paint Textured(Paint base, uint64_t seed, float amount = 0.08f, float featureSize = 60.0f);
Paint Textured(Color base, uint64_t seed, float amount = 0.08f, float featureSize = 60.0f);
/// A ball lit from the upper left: shaded body, soft rim, a highlight.
Paint Sphere(float cx, float cy, float radius, Color color, float gloss = 0.5f);
/// Light falling off across a shape from its lit edge (lx, ly) to its shaded edge (sx, sy).
Paint Lit(Paint base, float lx, float ly, float sx, float sy, float light = 1.15f, float shade = 0.7f);

/// Colour at t along stops.
Color Sample(const std::vector<Stop>& stops, float t);

}  // namespace mediagen
