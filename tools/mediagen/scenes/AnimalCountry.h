#pragma once
// Animal scenes of the field, the garden and the jungle, drawn beside those in Animal.cpp.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

/// A horse grazing in a fenced summer field.
void HorseField(Canvas& c, Rng& rng);
/// A tortoise crossing a clover lawn strewn with pebbles and petals.
void Tortoise(Canvas& c, Rng& rng);
/// A hedgehog among toadstools and moss at dusk.
void Hedgehog(Canvas& c, Rng& rng);
/// A macaw on a branch in front of jungle leaves.
void Parrot(Canvas& c, Rng& rng);

}  // namespace mediagen
