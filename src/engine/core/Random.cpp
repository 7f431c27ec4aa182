/*
 * Seeds, saves and steps a four-word generator state and shapes its 32-bit output into integer and
 * float draws. Seed spreads one 64-bit number over the four words, and both Range overloads take
 * their bits from NextU32. An integer draw may step the state more than once, so replaying a
 * sequence needs the same calls with the same bounds.
 */
#include "engine/core/Random.h"

namespace dw {

namespace {
// k must be 1 to 31: with 0 the right shift would be by 32, which is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the all-zero state is a fixed point
}

void Random::SetState(const State& st) {
    for (int i = 0; i < 4; ++i)
        s_[i] = st.s[i];
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::NextU32() {
    std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because max - min can overflow int: INT_MIN to INT_MAX spans 4294967295.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-shift with rejection: unbiased over the span.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // The threshold is 2^32 mod span. For span 6 it is 4, so a low half of 0 to 3 is redrawn.
        std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float min, float max) {
    // 24 bits over [0, 2^24 - 1] so that both ends are reachable exactly.
    constexpr float kMaxBits = 16777215.0f;
    float t = static_cast<float>(NextU32() >> 8) / kMaxBits;
    float v = min + (max - min) * t;
    // Rounding in the sum above could miss max slightly, so the top draw returns it exactly.
    if (t >= 1.0f) return max;
    return v;
}

}  // namespace dw
