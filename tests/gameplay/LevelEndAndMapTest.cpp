/*
 * Covers the end of a level and the ordering of map pieces. A conveyor passes listeners on to the
 * tower it finds, a tower works out how far along the level's track it stands, and a map sorts its
 * environment pieces by depth. Objects are built in a small world per test or case, and the order
 * in which components are added matters where one has to find another. When something needed is
 * absent, the tests expect a logged error rather than a crash.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/map/CEnvironment.h"
#include "gameplay/map/CMap.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"
#include "support/LogCapture.h"

using platform::Vec3;

namespace {

TEST(LevelEndConveyner, FindsItsTowerEvenWhenBuiltBeforeIt) {
    platform::World world;
    platform::SceneObject& belt = world.CreateObject("Belt");
    auto& conveyor = belt.AddComponent<CLevelEndConveyner>();  // wakes now, no tower yet
    auto& tower = world.CreateObject("Tower", &belt).AddComponent<CLevelEndTower>();
    // The tower did not exist when the conveyor woke, so a search made only at that moment would
    // leave null here.
    EXPECT_EQ(conveyor.GetLevelEndTower(), &tower);
    int fell = 0;
    conveyor.AddListenerToOnTowerFalledEvent([&fell] { ++fell; });
    conveyor.AddListenerToOnTowerFalledEvent([&fell] { fell += 10; });
    tower.RaiseTowerFalledAndRewardReceived();
    // The different increments tell the listeners apart: 11 means each ran exactly once, while 1
    // or 10 would mean that one of them was lost.
    EXPECT_EQ(fell, 11);
}

TEST(LevelEndConveyner, WithoutATowerTheRegistrationIsReported) {
    platform::World world;
    auto& conveyor = world.CreateObject("Belt").AddComponent<CLevelEndConveyner>();
    // Capturing starts after the conveyor exists, so the error found below comes from the
    // registration and not from waking up.
    testsupport::LogCapture log;
    conveyor.AddListenerToOnTowerFalledEvent([] {});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no CLevelEndTower"));
}

// A level processor with a straight 50 m track along z, and a tower point.
struct TrackAndTower {
    // Nothing hands the processor or the spline to the tower; it has to find the level's track
    // itself. Passing false keeps the processor but leaves its Spline unassigned.
    explicit TrackAndTower(bool with_track = true) {
        platform::SceneObject& level = world.CreateObject("Level");
        processor = &level.AddComponent<CProductSpecificLevelProcessor>();
        if (with_track) {
            auto& spline =
                world.CreateObject("Spline", &level).AddComponent<platform::TrackSplineComponent>();
            spline.SetControlPoints({{Vec3(0, 0, 0)}, {Vec3(0, 0, 50)}});
            processor->Spline = &spline;
        }
        tower = &world.CreateObject("Tower").AddComponent<CLevelEndTower>();
    }
    testsupport::LogCapture log;  // an empty track reports itself
    // Declared after the log, the world is created later and destroyed earlier, so messages from
    // its whole lifetime can be captured. The two pointers below refer to components in this world
    // and are valid only as long as it is.
    platform::World world;
    CProductSpecificLevelProcessor* processor = nullptr;
    CLevelEndTower* tower = nullptr;
};

TEST(LevelEndTower, DistanceOnTheTrackIsThatOfTheNearestPointClampedToTheTrack) {
    struct Case {
        const char* name;
        Vec3 tower;
        float expected;
    };
    const Case cases[] = {
        {"beside the track", {2, 0, 30}, 30},
        {"past the end", {0, 0, 80}, 50},
        {"before the start", {0, 0, -5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackAndTower l;
        l.tower->GetTransform().SetPosition(c.tower);
        // The distance is stored in the tower rather than computed on reading, so this call has to
        // come after the move. A tower at z 80 is clamped to 50 m, which gives tf 50 / 50 = 1.
        l.tower->CalculateDistanceOnSpline();
        EXPECT_NEAR(l.tower->DistanceOnSpline, c.expected, 1e-3f);
        EXPECT_NEAR(l.tower->GetTfOnSpline(), c.expected / 50.0f, 1e-4f);
    }
}

TEST(LevelEndTower, WithoutALevelTrackTheDistanceStaysAndTheLackIsReported) {
    TrackAndTower l(false);
    // The 7 is neither the default nor a likely result, so finding it again shows that the failed
    // calculation wrote nothing.
    l.tower->DistanceOnSpline = 7;
    l.tower->CalculateDistanceOnSpline();
    EXPECT_EQ(l.tower->DistanceOnSpline, 7);
    EXPECT_TRUE(l.log.Contains(platform::LogLevel::Error, "Spline is not assigned!"));
}

TEST(Map, SortsTheEnvironmentsByWorldZKeepingTheOrderOfEquals) {
    platform::World world;
    std::vector<platform::Ref<CEnvironment>> pieces;
    // The two pieces at 10 make the sort's stability visible: the one created first must stay
    // first.
    for (float z : {30.0f, -5.0f, 10.0f, 10.0f}) {
        platform::SceneObject& o = world.CreateObject("Piece");
        o.GetTransform().SetPosition({0, 0, z});
        pieces.emplace_back(&o.AddComponent<CEnvironment>());
    }
    const CMap map(nullptr, pieces);
    // In creation order the z values are 30, -5, 10, 10, so the sorted indices are 1, 2, 3, 0. The
    // list is read after the map is built, which works only if the map leaves the caller's vector
    // in its order.
    const std::vector<platform::Ref<CEnvironment>> expected{pieces[1], pieces[2], pieces[3],
                                                            pieces[0]};
    EXPECT_EQ(map.GetEnviroments(), expected);
}

}  // namespace
