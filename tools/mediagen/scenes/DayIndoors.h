#pragma once
// Daily pictures close at hand: a goldfish bowl, a snow globe, a fireside, succulents, gingerbread,
// a paint palette, fruit tarts, seashells, autumn leaves, a carousel, a birdhouse, a toadstool
// village and dragonflies over the reeds.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

void GoldfishBowl(Canvas& c, Rng& rng);
void SnowGlobe(Canvas& c, Rng& rng);
void Fireside(Canvas& c, Rng& rng);
void Succulents(Canvas& c, Rng& rng);
void Gingerbread(Canvas& c, Rng& rng);
void PaintPalette(Canvas& c, Rng& rng);
void FruitTarts(Canvas& c, Rng& rng);
void Seashells(Canvas& c, Rng& rng);
void AutumnLeaves(Canvas& c, Rng& rng);
void Carousel(Canvas& c, Rng& rng);
void Birdhouse(Canvas& c, Rng& rng);
void ToadstoolVillage(Canvas& c, Rng& rng);
void Dragonflies(Canvas& c, Rng& rng);

}  // namespace mediagen
