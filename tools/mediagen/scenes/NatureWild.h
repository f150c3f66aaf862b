#pragma once
// Landscapes beside those in Nature.cpp: red rock canyon, a birch wood in autumn, the northern
// lights, rice terraces, sea cliffs and a bamboo grove.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

/// Red rock mesas and cacti in a desert at sundown.
void Canyon(Canvas& c, Rng& rng);
/// White birch trunks over a carpet of yellow leaves.
void BirchWood(Canvas& c, Rng& rng);
/// Green ribbons of the northern lights over snowy peaks and a still lake.
void Aurora(Canvas& c, Rng& rng);
/// Stepped rice paddies curving round a hillside, each holding the sky.
void RiceTerraces(Canvas& c, Rng& rng);
/// Chalk cliffs and sea stacks with surf and gulls.
void SeaCliffs(Canvas& c, Rng& rng);
/// Tall green bamboo with light falling through.
void BambooGrove(Canvas& c, Rng& rng);

}  // namespace mediagen
