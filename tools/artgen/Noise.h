#pragma once
// Deterministic randomness for drawing: a small seeded generator and value
// noise that can wrap with a period, so ground tiles come out seamless.
#include <cstdint>

namespace dw::art {

/// Seeded generator (splitmix64); the same seed always draws the same art.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next();
    /// Uniform in [lo, hi].
    float Range(float lo, float hi);
    /// Uniform integer in [lo, hi).
    int Int(int lo, int hi);
    bool Chance(float p) { return Range(0, 1) < p; }

private:
    std::uint64_t state_;
};

/// Hash of integer lattice coordinates to [0,1).
float Hash01(int x, int y, std::uint32_t seed);

/// Smooth value noise in [0,1]. With `period` > 0 the lattice wraps every
/// `period` cells, so noise sampled over [0, period) tiles seamlessly.
float ValueNoise(float x, float y, std::uint32_t seed, int period = 0);
/// Fractal sum of octaves in [0,1]; each octave doubles the frequency and the period.
float Fbm(float x, float y, std::uint32_t seed, int octaves, int period = 0);

}  // namespace dw::art
