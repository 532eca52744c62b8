/*
 * Expands one seed into four words of state and derives floats, integers and points from NextU64.
 * They share one sequence, so adding or reordering draws changes what later callers get.
 */
#include "platform/core/Random.h"

namespace platform {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must stay within 1 to 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // The mixing keeps even seed 0 from giving an all-zero state, which would yield zeros forever.
    for (auto& s : state_) s = SplitMix(x);
}

// xoshiro256**
std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps so that both 0 and 1 can come out.
    const std::uint32_t bits = static_cast<std::uint32_t>(NextU64() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened because the difference can exceed an int: the full int range spans 4294967295.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextU64() % span));
}

Vec3 Random::InsideUnitSphere() {
    // Points of the cube outside the sphere are redrawn, which keeps the spread even but makes the
    // number of draws vary.
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace platform
