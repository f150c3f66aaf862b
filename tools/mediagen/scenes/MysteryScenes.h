#pragma once
// The mystery pictures' own scenes: an aquarium, a marina, a volcano island, a desert oasis, a
// castle on the cliffs, a blossom tree, ladybirds, snails after rain, a teddy bears' picnic, a
// sweet shop window, a mountain viaduct and a hammock between palms.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

void Aquarium(Canvas& c, Rng& rng);
void Marina(Canvas& c, Rng& rng);
void VolcanoIsland(Canvas& c, Rng& rng);
void Oasis(Canvas& c, Rng& rng);
void CliffCastle(Canvas& c, Rng& rng);
void BlossomTree(Canvas& c, Rng& rng);
void Ladybirds(Canvas& c, Rng& rng);
void SnailGarden(Canvas& c, Rng& rng);
void TeddyPicnic(Canvas& c, Rng& rng);
void SweetShop(Canvas& c, Rng& rng);
void Viaduct(Canvas& c, Rng& rng);
void Hammock(Canvas& c, Rng& rng);

}  // namespace mediagen
