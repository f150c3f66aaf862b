/*
 * Measures how much of a picture its largest featureless region covers. A first pass marks a block
 * as flat when the standard deviation of its brightness stays under the threshold. A second pass
 * flood-fills the marked blocks through their four side neighbours and keeps the biggest count,
 * which is divided by the number of blocks.
 */
#include "FlatArea.h"

#include <cmath>
#include <vector>

namespace mediatest {

double LargestFlatShare(SDL_Surface* surface, int block, double flatStdDev) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    // A failed conversion counts as wholly flat, so a caller that sets an upper limit on the share
    // fails instead of passing.
    if (!rgb) return 1.0;
    // Only whole blocks are measured; a leftover strip at the right or bottom is ignored.
    int bw = rgb->w / block, bh = rgb->h / block;
    std::vector<char> flat(static_cast<size_t>(bw) * bh, 0);
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            double sum = 0, sum2 = 0;
            for (int y = by * block; y < (by + 1) * block; ++y) {
                const uint8_t* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
                for (int x = bx * block; x < (bx + 1) * block; ++x) {
                    double l = 0.299 * row[x * 3] + 0.587 * row[x * 3 + 1] + 0.114 * row[x * 3 + 2];
                    sum += l;
                    sum2 += l * l;
                }
            }
            double n = block * block, mean = sum / n;
            // Rounding can push the variance of an even block just below zero, and the max keeps
            // the square root from giving NaN.
            flat[static_cast<size_t>(by) * bw + bx] =
                std::sqrt(std::max(0.0, sum2 / n - mean * mean)) < flatStdDev;
        }
    SDL_FreeSurface(rgb);
    size_t largest = 0;
    std::vector<char> seen(flat.size(), 0);
    std::vector<int> stack;
    for (size_t start = 0; start < flat.size(); ++start) {
        if (!flat[start] || seen[start]) continue;
        size_t count = 0;
        stack.assign(1, static_cast<int>(start));
        seen[start] = 1;
        while (!stack.empty()) {
            int i = stack.back();
            stack.pop_back();
            ++count;
            int x = i % bw, y = i / bw;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= bw || n[1] >= bh) continue;
                int j = n[1] * bw + n[0];
                if (flat[j] && !seen[j]) {
                    // Marked when pushed, not when popped, so a block reached from two neighbours
                    // is counted once.
                    seen[j] = 1;
                    stack.push_back(j);
                }
            }
        }
        largest = std::max(largest, count);
    }
    return static_cast<double>(largest) / flat.size();
}

}  // namespace mediatest
