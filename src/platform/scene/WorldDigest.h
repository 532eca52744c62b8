#pragma once
// A 64-bit hash of the world's state after a frame: the clocks, the random generator, the
// latched input, and every object's active flag and local placement in creation order. Two runs
// that agree frame by frame give the same digests; the first frame whose digest differs is where
// they part. One pass over the objects, no allocation.
#include <cstdint>

namespace platform {

class World;

class WorldDigest {
public:
    static std::uint64_t Of(const World& world);
};

}  // namespace platform
