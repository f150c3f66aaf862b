/*
 * Reduces a picture to a small grid of edge strengths and scores how well two such grids agree.
 * EdgeMapOf averages the surface down to a square grey image, runs a Sobel gradient over it and
 * sums the magnitudes per cell. Likeness correlates two finished maps, once as they are and once
 * with the second flipped. Nothing is kept between calls, and a failed conversion travels on as an
 * empty map that scores 0.
 */
#include "EdgeMap.h"

#include <algorithm>
#include <cmath>

namespace mediatest {

namespace {

// The gradient is taken at twelve grey pixels per map cell: enough to see outlines, too few to
// see grain, brush strokes or sprinkles.
constexpr int kGreyPerCell = 12;

std::vector<float> Grey(SDL_Surface* rgb, int n) {
    std::vector<float> grey(static_cast<size_t>(n) * n, 0.0f);
    std::vector<int> count(grey.size(), 0);
    for (int y = 0; y < rgb->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
        int gy = y * n / rgb->h;
        for (int x = 0; x < rgb->w; ++x) {
            // Scaling the coordinates bins the pixels: with n = 96 and a 256 wide picture, x = 100
            // lands in column 100 * 96 / 256 = 37.
            size_t i = static_cast<size_t>(gy) * n + x * n / rgb->w;
            grey[i] += 0.299f * row[x * 3] + 0.587f * row[x * 3 + 1] + 0.114f * row[x * 3 + 2];
            ++count[i];
        }
    }
    // A grey pixel that no source pixel fell into has count 0; dividing by 1 leaves it at 0.
    for (size_t i = 0; i < grey.size(); ++i) grey[i] /= std::max(1, count[i]);
    return grey;
}

double Correlation(const std::vector<float>& a, const std::vector<float>& b) {
    size_t n = a.size();
    double ma = 0, mb = 0;
    for (size_t i = 0; i < n; ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= n;
    mb /= n;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < n; ++i) {
        double da = a[i] - ma, db = b[i] - mb;
        sab += da * db;
        saa += da * da;
        sbb += db * db;
    }
    // A map without variation has no defined correlation, so it scores 0 instead of dividing by
    // zero.
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

}  // namespace

EdgeMap EdgeMapOf(SDL_Surface* surface, int size) {
    EdgeMap map;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb || size <= 0) {
        SDL_FreeSurface(rgb);
        return map;
    }
    const int n = size * kGreyPerCell;
    std::vector<float> grey = Grey(rgb, n);
    SDL_FreeSurface(rgb);
    map.size = size;
    map.strength.assign(static_cast<size_t>(size) * size, 0.0f);
    // Clamping repeats the border pixels outwards, so the picture's frame itself adds no edge.
    auto at = [&](int x, int y) {
        return grey[static_cast<size_t>(std::clamp(y, 0, n - 1)) * n + std::clamp(x, 0, n - 1)];
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float gx = at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                       2 * at(x - 1, y) - at(x - 1, y + 1);
            float gy = at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                       2 * at(x, y - 1) - at(x + 1, y - 1);
            map.strength[static_cast<size_t>(y / kGreyPerCell) * size + x / kGreyPerCell] +=
                std::hypot(gx, gy);
        }
    return map;
}

double Likeness(const EdgeMap& a, const EdgeMap& b) {
    // Two empty maps agree in size, so the second check is what keeps Correlation from dividing by
    // a zero count.
    if (a.size != b.size || a.strength.empty()) return 0.0;
    std::vector<float> mirrored(b.strength.size());
    for (int y = 0; y < b.size; ++y)
        for (int x = 0; x < b.size; ++x)
            mirrored[static_cast<size_t>(y) * b.size + x] =
                b.strength[static_cast<size_t>(y) * b.size + b.size - 1 - x];
    return std::max(Correlation(a.strength, b.strength), Correlation(a.strength, mirrored));
}

}  // namespace mediatest
