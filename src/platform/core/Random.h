#pragma once
// The world's seeded random generator. Its own arithmetic (not <random>'s distributions, which
// differ between standard libraries) so a seed gives the same draws natively and on the web.
#include <array>
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t Seed() const { return seed_; }

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included (the bounds may come in either order).
    float Range(float min, float max);
    // Uniform integer in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // A point inside (or on) the unit sphere / unit disc.
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

    std::uint64_t NextU64();

    // Where the generator stands, for digests of the world: two generators seeded alike that
    // gave the same number of draws agree.
    const std::array<std::uint64_t, 4>& State() const { return state_; }

private:
    std::array<std::uint64_t, 4> state_{};
    std::uint64_t seed_ = 1;
};

}  // namespace platform
