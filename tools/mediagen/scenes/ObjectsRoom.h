#pragma once
// Object scenes beside those in Objects.cpp: a wall of clocks, a game of chess, a bicycle by a
// garden wall, a guitar with its music and an old treasure map.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

/// Clocks of every size and frame hung close together on a papered wall.
void WallClocks(Canvas& c, Rng& rng);
/// A chessboard in play, seen at a slant, with pieces of both sides.
void ChessGame(Canvas& c, Rng& rng);
/// A bicycle with a basket of flowers leaning on a whitewashed wall.
void Bicycle(Canvas& c, Rng& rng);
/// A guitar lying on a rug among sheets of music.
void Guitar(Canvas& c, Rng& rng);
/// A treasure map pinned by a compass, a spyglass and a few gold coins.
void TreasureMap(Canvas& c, Rng& rng);

}  // namespace mediagen
