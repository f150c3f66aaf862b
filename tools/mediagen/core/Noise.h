#pragma once
// Seeded value noise and fractal sums; the periodic form tiles seamlessly for table textures.
#include <array>
#include <cstdint>

namespace mediagen {

class Noise {
public:
    /// period <= 0 gives plain noise (repeating every 256 lattice cells); a positive period (in
    /// lattice cells, at most 256) makes it wrap there.
    explicit Noise(uint64_t seed, int period = 0);

    /// Smooth value noise in [-1, 1].
    float Value(float x, float y) const { return Octave(x, y, 0); }
    /// Fractal sum of octaves, about [-1, 1]; each octave doubles the frequency.
    float Fbm(float x, float y, int octaves, float gain = 0.5f) const;
    /// Ridged fractal in [0, 1]: sharp crests, for rock and mountain detail.
    float Ridged(float x, float y, int octaves) const;

private:
    float Octave(float x, float y, int octave) const;
    int period_;
    // Lattice values come from tables rather than a hash: noise is most of the generator's work.
    std::array<uint8_t, 512> perm_;
    std::array<float, 256> values_;
};

}  // namespace mediagen
