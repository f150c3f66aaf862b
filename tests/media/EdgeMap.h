#pragma once
// A coarse map of where a picture's outlines lie, for telling two pictures of the same scene
// (a recoloured twin) from two different scenes: colour and fine texture drop out, composition stays.
#include <SDL2/SDL.h>

#include <vector>

namespace mediatest {

/// Above this likeness two pictures are twins to a player browsing a list, however different
/// their colours: a recoloured scene, or its mirror image.
constexpr double kTwinLikeness = 0.85;

struct EdgeMap {
    int size = 0;
    std::vector<float> strength;  ///< size * size edge strengths, row by row
};

/// Shrinks the picture to a small grey image, takes its brightness gradient and pools that into
/// size x size cells.
EdgeMap EdgeMapOf(SDL_Surface* surface, int size = 8);
/// Correlation of two maps of the same size, -1..1, taking the better of the second map as it is
/// and mirrored left to right: near 1 when the outlines lie in the same places.
double Likeness(const EdgeMap& a, const EdgeMap& b);

}  // namespace mediatest
