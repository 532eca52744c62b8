/*
 * Checks that the layout can be carried out before it moves a child, then walks one z cursor
 * through the groups and picks an x for each child on the way.
 */
#include "gameplay/layout/SGroupedRowLayout.h"

#include "platform/core/Random.h"
#include "platform/scene/Transform.h"

bool PlaceChildrenInGroupedRows(platform::Transform& parent, const SGroupedRowLayout& layout,
                                platform::Random& random, const char*& problem) {
    if (layout.GroupCount < 1) {
        problem = "the group size must be at least 1";
        return false;
    }
    if (layout.SpawnPosX.empty()) {
        problem = "there is no x position to place children at";
        return false;
    }
    // Rounded up because the inner loop always fills a whole group: 50 in groups of 5 needs 10
    // groups, while 52 needs 11 and so 55 children.
    const int groups = (layout.TotalCount + layout.GroupCount - 1) / layout.GroupCount;
    if (static_cast<int>(parent.ChildCount()) < groups * layout.GroupCount) {
        problem = "there are fewer children than the groups need";
        return false;
    }
    platform::Vec3 cursor = layout.Cursor;
    int placed = 0;
    for (int group = 1; placed < layout.TotalCount; ++group) {
        cursor.z += SGroupedRowLayout::GroupGapMeter;
        for (int i = 0; i < layout.GroupCount; ++i, ++placed) {
            cursor.z += SGroupedRowLayout::ChildGapMeter;
            const int pick = random.Range(0, static_cast<int>(layout.SpawnPosX.size()));
            const platform::Vec3 position(layout.SpawnPosX[static_cast<std::size_t>(pick)],
                                          layout.Cursor.y, cursor.z);
            parent.GetChild(static_cast<std::size_t>(placed)).SetLocalPosition(position);
        }
        // With the cursor at 0 and groups of 5, group 1 stands at z 20 to 36, group 2 at 56 to 72,
        // and group 3 starts at 108.
        if (group % 2 == 0) cursor.z += SGroupedRowLayout::GroupGapMeter;
    }
    return true;
}
