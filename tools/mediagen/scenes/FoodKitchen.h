#pragma once
// Food scenes beside those in Food.cpp: a diner burger, a bread basket, a watermelon picnic and a
// board of vegetables.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

/// A burger and a carton of fries on a diner counter.
void Burger(Canvas& c, Rng& rng);
/// Loaves, baguettes and croissants heaped in a wicker basket.
void BreadBasket(Canvas& c, Rng& rng);
/// Watermelon slices and lemonade on a blanket in the grass, seen from above.
void WatermelonPicnic(Canvas& c, Rng& rng);
/// Carrots, tomatoes and cucumber on a cutting board laid across the table.
void VegetableBoard(Canvas& c, Rng& rng);

}  // namespace mediagen
