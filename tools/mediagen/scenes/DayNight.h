#pragma once
// Daily pictures of night, sea and wild: a campfire under the stars, sky lanterns, fireworks over
// a harbour, the planets, jellyfish, a whale's tail, deer in a misty wood and a polar bear.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

void Campfire(Canvas& c, Rng& rng);
void SkyLanterns(Canvas& c, Rng& rng);
void Fireworks(Canvas& c, Rng& rng);
void Planets(Canvas& c, Rng& rng);
void Jellyfish(Canvas& c, Rng& rng);
void WhaleTail(Canvas& c, Rng& rng);
void DeerForest(Canvas& c, Rng& rng);
void PolarBear(Canvas& c, Rng& rng);

}  // namespace mediagen
