#pragma once
// Daily pictures out of doors: a pumpkin patch, beach huts, a regatta, a vineyard, a windmill with
// sheep, kites over the dunes, a farm, a treehouse, a garden bridge and flamingos.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

void PumpkinPatch(Canvas& c, Rng& rng);
void BeachHuts(Canvas& c, Rng& rng);
void Regatta(Canvas& c, Rng& rng);
void Vineyard(Canvas& c, Rng& rng);
void WindmillSheep(Canvas& c, Rng& rng);
void Kites(Canvas& c, Rng& rng);
void Farmyard(Canvas& c, Rng& rng);
void Treehouse(Canvas& c, Rng& rng);
void GardenBridge(Canvas& c, Rng& rng);
void Flamingos(Canvas& c, Rng& rng);

}  // namespace mediagen
