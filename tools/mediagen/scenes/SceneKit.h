#pragma once
// Building blocks shared by the composers: skies, clouds, ridgelines, grass, finishing grain.
#include <functional>
#include <vector>

#include "../core/Canvas.h"
#include "../core/Paints.h"
#include "../core/Rng.h"

namespace mediagen {

constexpr float kPi = 3.14159265358979f;

/// The region below a ridge y = ridge(x) down to the bottom edge (hills, seas, rooftops).
Path Below(const std::function<float(float x)>& ridge, float bottom = kDesign + 4);
/// A sky gradient from zenith to horizon with drifting haze.
void Sky(Canvas& canvas, Color zenith, Color horizon, float horizonY, uint64_t seed);
/// A patterned wall (diamonds, stripes or small flowers) from the top down to `bottom`.
void Wallpaper(Canvas& canvas, Rng& rng, Color base, float bottom);
/// The same sky, but every odd `alt` is painted at golden hour, so two pictures of one kind differ.
void MoodSky(Canvas& canvas, Color zenith, Color horizon, float horizonY, uint64_t seed, int alt);
/// Puffy clouds scattered across a band of the sky.
void Clouds(Canvas& canvas, Rng& rng, float top, float bottom, int count, Color light, Color shade);
/// A pine tree standing on (x, y).
Path Pine(float x, float y, float height, float width);
/// Grass blades over a band, in shades around the given colour.
void Grass(Canvas& canvas, Rng& rng, float top, float bottom, Color color, int blades);
/// Water from `top` down to the bottom edge that mirrors what stands above the line `mirror`
/// (stretched by `stretch`), broken by ripples and tinted toward `water` by `tint`.
void Reflection(Canvas& canvas, Rng& rng, float top, float mirror, float stretch, Color water, float tint);
/// A pen line along a ridge y = ridge(x) across the square (the inked edge of a hill).
Path RidgeLine(const std::function<float(float x)>& ridge, float width);
/// The contours of a shape traced with a round pen of the given width (cartoon ink lines).
Path Outline(const Path& shape, float width);
/// Adds a fine additive grain, so that even the darkest areas of a night scene keep detail.
void Grain(Canvas& canvas, Rng& rng, float amount, float featureSize);
/// Last touch for every picture: gentle grain and vignette, so that no area is flat.
void Finish(Canvas& canvas, Rng& rng, float vignette = 0.25f);
/// A table of wooden planks seen from above, filling the square.
void WoodTable(Canvas& c, Rng& rng, Color wood);
/// A woven gingham cloth in two colours, filling the square.
void Tablecloth(Canvas& c, Rng& rng, Color a, Color b);
/// Fur: the base colour with soft stripes (tabby) and fine hair texture.
Paint Fur(Color base, Color stripe, float stripeAmount, uint64_t seed);
/// A round or slit-pupilled eye with a glint.
void Eye(Canvas& c, float x, float y, float rx, float ry, Color iris, bool slit);
/// A palette colour drifted slightly in hue and brightness.
Color Vary(Rng& rng, Color c, float amount = 0.08f);

}  // namespace mediagen
