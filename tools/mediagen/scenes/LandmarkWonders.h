#pragma once
// Landmark scenes beside those in Landmark.cpp: a leaning bell tower, an ancient arena, a church of
// onion domes, a ring of standing stones and a great wall over the mountains.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

/// A white marble bell tower leaning over its lawn, a cathedral behind.
void LeaningTower(Canvas& c, Rng& rng);
/// The arches of an old stone arena, half fallen, among umbrella pines.
void Colosseum(Canvas& c, Rng& rng);
/// A cathedral crowned with striped onion domes over a cobbled square.
void OnionDomes(Canvas& c, Rng& rng);
/// A ring of standing stones against the setting sun.
void Stonehenge(Canvas& c, Rng& rng);
/// A wall with watchtowers winding over misty ridges.
void GreatWall(Canvas& c, Rng& rng);

}  // namespace mediagen
