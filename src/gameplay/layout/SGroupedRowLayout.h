#pragma once
// The level-layout rule both sorters share: children placed in groups along z, each at a random
// x of a short list. Before each group z advances 16 m, each child 4 m, and every second group
// leaves a further 16 m gap behind it.
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Random;
class Transform;
}  // namespace platform

struct SGroupedRowLayout {
    platform::Vec3 Cursor{0.0f, 0.25f, 0.0f};
    int GroupCount = 5;   // children per group
    int TotalCount = 50;  // children placed in all
    std::vector<float> SpawnPosX;

    static constexpr float GroupGapMeter = 16.0f;
    static constexpr float ChildGapMeter = 4.0f;
};

// Places the first `layout.TotalCount` children of `parent` (local positions). Returns false,
// placing nothing, when the parent has too few children, no x to choose from, or a group size
// below 1; `problem` then says which.
bool PlaceChildrenInGroupedRows(platform::Transform& parent, const SGroupedRowLayout& layout,
                                platform::Random& random, const char*& problem);
