#pragma once
// Flower scenes beside those in Flower.cpp: a wreath, a window box, daisies in a meadow, a market
// stall of buckets and a hibiscus in close-up.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

/// A wreath of leaves, blossoms and berries with a ribbon, lying on a wooden table.
void Wreath(Canvas& c, Rng& rng);
/// Geraniums and trailing ivy in a box under a shuttered window in a brick wall.
void WindowBox(Canvas& c, Rng& rng);
/// Daisies on tall stems against the sky, with bees about them.
void DaisyMeadow(Canvas& c, Rng& rng);
/// Buckets of cut flowers on the shelves of a market stall under a striped awning.
void FlowerStall(Canvas& c, Rng& rng);
/// One large hibiscus and its bud among glossy leaves.
void Hibiscus(Canvas& c, Rng& rng);

}  // namespace mediagen
