#pragma once
// Flower parts shared by the flower scenes: petals, open blossoms, tulips and roses.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

/// A pointed petal from (x, y) along angle a (radians), added to p.
void AddPetal(Path& p, float x, float y, float a, float length, float width);
/// A round-petalled blossom seen from above, with shaded petals and a textured heart.
void Blossom(Canvas& c, Rng& rng, float x, float y, float r, Color petal, Color heart, int petals,
             int layers = 1);
/// A tulip seen from the side: the cup at (x, y), the stem running h down.
void Tulip(Canvas& c, Rng& rng, float x, float y, float h, Color col);
/// A rose seen from above.
void Rose(Canvas& c, Rng& rng, float x, float y, float r, Color col);

}  // namespace mediagen
