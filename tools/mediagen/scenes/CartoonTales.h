#pragma once
// Cartoon scenes beside those in Cartoon.cpp: a pirate ship, a snowman, a toy train and a sky of
// hot air balloons.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

/// A pirate ship under full sail on rolling waves.
void PirateShip(Canvas& c, Rng& rng);
/// A snowman in his scarf before a snowy village at dusk.
void Snowman(Canvas& c, Rng& rng);
/// A smiling steam train puffing along a track through the hills.
void ToyTrain(Canvas& c, Rng& rng);
/// Hot air balloons rising over a patchwork of fields.
void BalloonFestival(Canvas& c, Rng& rng);

}  // namespace mediagen
