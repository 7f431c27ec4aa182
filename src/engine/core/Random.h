#pragma once
// The game's shared random generator: deterministic for a seed on every platform
// (xoshiro128**), with the two draws the game uses.
#include <cstdint>

namespace dw {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    /// Integer draw, uniform over [min, max): the upper bound is never returned.
    /// When max <= min, returns min.
    int Range(int min, int max);
    /// Real draw, uniform over [min, max]: both bounds can be returned.
    float Range(float min, float max);
    /// Real draw in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    /// Raw 32 random bits.
    std::uint32_t NextU32();

    struct State {
        std::uint32_t s[4];
    };
    State GetState() const { return {{s_[0], s_[1], s_[2], s_[3]}}; }
    void SetState(const State& st);

private:
    std::uint32_t s_[4];
};

}  // namespace dw
