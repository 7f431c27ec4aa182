/*
 * Produces repeatable numbers from integer arithmetic, either as a sequence from Rng or as a pure
 * function of position. ValueNoise interpolates between Hash01 values at lattice corners, and Fbm
 * sums several octaves of it. Rng carries state, so the order of calls affects its results; the
 * noise functions carry none.
 */
#include "Noise.h"

#include <cmath>

namespace dw::art {

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::Range(float lo, float hi) {
    // The shift keeps 24 bits, which a float holds exactly, and the division maps them below 1.
    return lo + (hi - lo) * static_cast<float>((Next() >> 40) / 16777216.0);
}

int Rng::Int(int lo, int hi) {
    // An empty range returns without advancing the generator.
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo));
}

float Hash01(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / 16777216.0f;
}

float ValueNoise(float x, float y, std::uint32_t seed, int period) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float tx = x - x0, ty = y - y0;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    // The second modulo handles negative cells: with period 4, -1 becomes 3.
    auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    int xa = wrap(x0), xb = wrap(x0 + 1), ya = wrap(y0), yb = wrap(y0 + 1);
    float a = Hash01(xa, ya, seed), b = Hash01(xb, ya, seed);
    float c = Hash01(xa, yb, seed), d = Hash01(xb, yb, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, std::uint32_t seed, int octaves, int period) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + i * 101u, period) * amp;
        norm += amp;
        amp *= 0.5f;
        x *= 2;
        y *= 2;
        // Doubling the period with the frequency keeps each octave repeating over the same
        // distance.
        if (period > 0) period *= 2;
    }
    return sum / norm;
}

}  // namespace dw::art
