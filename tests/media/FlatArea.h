#pragma once
// A simple measure of featureless areas: the picture is cut into 16 x 16 blocks, a block is flat
// when its brightness hardly varies, and the largest 4-connected run of flat blocks is reported
// as a share of the surface.
#include <SDL2/SDL.h>

namespace mediatest {

/// Share (0..1) of the picture covered by its largest connected flat region.
double LargestFlatShare(SDL_Surface* surface, int block = 16, double flatStdDev = 2.0);

}  // namespace mediatest
