/*
 * Checks how the children of a row object are spread along local z in groups, with x drawn from a
 * list of allowed positions. The first tests call PlaceChildrenInGroupedRows directly; the last
 * goes through the sorter components, which do the layout during a world frame once their flag is
 * set. Children begin at a position that none of these layouts produces, so an untouched child can
 * be told from a placed one. A layout that cannot be completed must leave every child where it
 * was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gameplay/layout/CGroupedRowSorter.h"
#include "gameplay/layout/SGroupedRowLayout.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"

using platform::Vec3;

namespace {

platform::SceneObject& ParentWith(platform::World& world, int children) {
    platform::SceneObject& parent = world.CreateObject("Row");
    for (int i = 0; i < children; ++i) {
        // The z of -1 marks a child as not yet placed. The 9s for x and y likewise match no layout
        // used here, so a coordinate that was skipped shows up.
        world.CreateObject("Child " + std::to_string(i), &parent)
            .GetTransform()
            .SetLocalPosition({9, 9, -1});
    }
    return parent;
}

std::vector<float> ZOf(const platform::SceneObject& parent) {
    std::vector<float> out;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        out.push_back(parent.GetChild(i).GetTransform().LocalPosition().z);
    }
    return out;
}

TEST(GroupedRowLayout, GroupsAdvanceSixteenMetresAndEverySecondOneLeavesAGapBehindIt) {
    struct Case {
        const char* name;
        float cursor_z;
        int group_count;
        int total;
        std::vector<float> z;
    };
    // The cursor moves 16 m before a group and 4 m before each child, so from 0 the first child
    // lands on 16 + 4 = 20. After every second group it moves 16 m more: 48 + 16 + 16 + 4 = 84.
    // group_count is the number of children per group, not the number of groups. A total of 5 in
    // groups of 3 needs two full groups and so places 6 children.
    const Case cases[] = {
        {"suitcases: 10 in groups of 5", 0, 5, 10, {20, 24, 28, 32, 36, 56, 60, 64, 68, 72}},
        {"items start 16 m further", 16, 5, 10, {36, 40, 44, 48, 52, 72, 76, 80, 84, 88}},
        {"four groups of 2: a gap after the 2nd and the 4th",
         0,
         2,
         8,
         {20, 24, 44, 48, 84, 88, 108, 112}},
        {"a short last group is filled up", 0, 3, 5, {20, 24, 28, 48, 52, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::World world;
        platform::SceneObject& parent = ParentWith(world, static_cast<int>(c.z.size()));
        const SGroupedRowLayout layout{
            {0, 0.25f, c.cursor_z}, c.group_count, c.total, {-2.5f, 2.5f}};
        platform::Random random(7);
        const char* problem = "";
        ASSERT_TRUE(PlaceChildrenInGroupedRows(parent.GetTransform(), layout, random, problem));
        EXPECT_EQ(ZOf(parent), c.z);
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            const Vec3 p = parent.GetChild(i).GetTransform().LocalPosition();
            EXPECT_EQ(p.y, 0.25f);
            // Which x a child gets depends on the random sequence, so only membership in the list
            // is checked.
            EXPECT_TRUE(p.x == -2.5f || p.x == 2.5f) << p.x;
        }
    }
}

TEST(GroupedRowLayout, EveryXOfTheListIsDrawn) {
    platform::World world;
    // With 50 uniform draws from three values, the chance of missing one of them is around 5 in a
    // billion, so the test does not hang on this seed.
    platform::SceneObject& parent = ParentWith(world, 50);
    const SGroupedRowLayout layout{{0, 0.25f, 16}, 5, 50, {-2.5f, 0, 2.5f}};
    platform::Random random(3);
    const char* problem = "";
    ASSERT_TRUE(PlaceChildrenInGroupedRows(parent.GetTransform(), layout, random, problem));
    std::set<float> xs;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        xs.insert(parent.GetChild(i).GetTransform().LocalPosition().x);
    }
    EXPECT_EQ(xs, (std::set<float>{-2.5f, 0, 2.5f}));
}

TEST(GroupedRowLayout, ALayoutThatCannotBeMadePlacesNothingAndSaysWhy) {
    struct Case {
        const char* name;
        int children;
        SGroupedRowLayout layout;
        const char* problem;
    };
    // The requirement is counted in whole groups: 7 items in groups of 5 take two groups, hence 10
    // children, and 9 are too few although they exceed 7.
    const Case cases[] = {
        {"too few children", 9, {{0, 0.25f, 0}, 5, 10, {0}}, "fewer children"},
        {"too few for the last group", 9, {{0, 0.25f, 0}, 5, 7, {0}}, "fewer children"},
        {"no x to choose from", 10, {{0, 0.25f, 0}, 5, 10, {}}, "no x position"},
        {"empty groups", 10, {{0, 0.25f, 0}, 0, 10, {0}}, "group size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::World world;
        platform::SceneObject& parent = ParentWith(world, c.children);
        platform::Random random(1);
        const char* problem = "";
        EXPECT_FALSE(PlaceChildrenInGroupedRows(parent.GetTransform(), c.layout, random, problem));
        EXPECT_NE(std::string(problem).find(c.problem), std::string::npos) << problem;
        // Every child still being at -1 shows that the checks come before the first placement, so
        // a refused layout is never half applied.
        EXPECT_EQ(ZOf(parent), std::vector<float>(static_cast<std::size_t>(c.children), -1.0f));
    }
}

TEST(GroupedRowSorter, SortsOnceOnTheFirstFrameItsFlagIsSetAndReportsWhatItCannotDo) {
    testsupport::LogCapture log;
    platform::World world;
    platform::SceneObject& row = ParentWith(world, 10);
    auto& sorter = row.AddComponent<CLuggageSorter>();
    // Only the total and the x list are set. The z values expected below also rely on the sorter's
    // defaults, a group size of 5 and a cursor starting at z 0. A single x makes the random draw
    // predictable.
    sorter.Layout().TotalCount = 10;
    sorter.Layout().SpawnPosX = {1.5f};
    world.Frame();
    EXPECT_EQ(ZOf(row), std::vector<float>(10, -1.0f)) << "not asked yet";

    sorter.SetSortRandomly(true);
    world.Frame();
    EXPECT_FALSE(sorter.GetSortRandomly());
    EXPECT_EQ(ZOf(row), (std::vector<float>{20, 24, 28, 32, 36, 56, 60, 64, 68, 72}));
    EXPECT_EQ(row.GetChild(0).GetTransform().LocalPosition().x, 1.5f);
    // Moving a child by hand exposes a repeated sort: if the flag were still acted on, the next
    // frame would put it back at z 20.
    row.GetChild(0).GetTransform().SetLocalPosition({0, 0, 0});
    world.Frame();
    EXPECT_EQ(row.GetChild(0).GetTransform().LocalPosition(), Vec3(0)) << "once";

    platform::SceneObject& items = ParentWith(world, 4);
    // The error message quotes the object's name, and ParentWith calls both rows "Row", so this
    // one is renamed to be recognisable in the log.
    items.SetName("Items");
    auto& item_sorter = items.AddComponent<CPackableItemSorter>();
    EXPECT_EQ(item_sorter.Layout().Cursor, Vec3(0, 0.25f, 16));
    EXPECT_EQ(item_sorter.Layout().SpawnPosX, (std::vector<float>{-2.5f, 0, 2.5f}));
    EXPECT_EQ(item_sorter.Layout().GroupCount, 5);
    EXPECT_EQ(item_sorter.Layout().TotalCount, 50);
    item_sorter.SetSortRandomly(true);
    world.Frame();
    // The flag is cleared after a failure too, so an impossible layout is not tried and reported
    // again on every frame.
    EXPECT_FALSE(item_sorter.GetSortRandomly());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "'Items': cannot lay out its children"));
    EXPECT_EQ(ZOf(items), std::vector<float>(4, -1.0f));
}

}  // namespace
