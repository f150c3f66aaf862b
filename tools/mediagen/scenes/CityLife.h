#pragma once
// City scenes beside those in City.cpp: rooftops and chimneys, a steep street of painted houses,
// a rainy neon street, a winter market square, a city seen from the air, a big wheel at dusk and
// towers seen straight up from the street.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

/// Rows of zinc roofs, dormers and chimney pots under an evening sky.
void Rooftops(Canvas& c, Rng& rng);
/// Painted wooden houses stepping up a steep street with a cable car.
void SteepStreet(Canvas& c, Rng& rng);
/// A wet street at night under neon signs, with umbrellas.
void RainyNeon(Canvas& c, Rng& rng);
/// A snowy market square with a lit tree and wooden stalls.
void WinterSquare(Canvas& c, Rng& rng);
/// City blocks, roads, a park and traffic seen from straight above.
void AerialBlocks(Canvas& c, Rng& rng);
/// A lit big wheel on a pier at dusk, the skyline behind and the water below.
void FerrisWheel(Canvas& c, Rng& rng);
/// Glass towers seen from the street straight up, their tops ringing a patch of sky.
void LookingUp(Canvas& c, Rng& rng);
void FerrisWheel(Canvas& c, Rng& rng);

}  // namespace mediagen
