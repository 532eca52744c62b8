/*
 * Checks that a CLevelObjectSpace switches its scene object on and off and finds the CLevelObject
 * on it. The second half gives it no object, then an object without that component, and expects
 * error lines and an empty LevelObject instead of a crash.
 */
#include "app/level/CLevelObjectSpace.h"

#include <gtest/gtest.h>

#include "app/game/CGameManagerBase.h"
#include "app/level/CLevelObject.h"
#include "foundation/FoundationTestSupport.h"
#include "support/LogCapture.h"

namespace {

TEST(LevelObjectSpace, SwitchesItsLevelAndFindsItsLevelComponent) {
    foundationtest::ClockWorld clock;
    platform::SceneObject& app = clock.world.CreateObject("App");
    auto& game_manager = app.AddComponent<CGameManagerBase>();
    platform::SceneObject& level = clock.world.CreateObject("Level1");
    auto& level_object = level.AddComponent<CLevelObject>();

    CLevelObjectSpace space;
    space.LevelSceneObjectName = "Level1";
    space.LevelSceneObject = &level;
    space.SetActive(false);
    EXPECT_FALSE(level.ActiveSelf());
    space.SetActive(true);
    EXPECT_TRUE(level.ActiveSelf());
    space.LoadLevelObjects(game_manager);
    EXPECT_EQ(space.LevelObject.Get(), &level_object);

    // Without an object, or with one that is no level, it says so.
    testsupport::LogCapture log;
    CLevelObjectSpace unassigned;
    unassigned.LevelSceneObjectName = "Ghost";
    unassigned.SetActive(true);
    unassigned.LoadLevelObjects(game_manager);
    EXPECT_EQ(log.Errors().size(), 2u);
    // With no object assigned, LevelSceneObjectName is all the message has to tell which space is
    // meant.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Ghost"));
    CLevelObjectSpace not_a_level;
    not_a_level.LevelSceneObject = &app;
    not_a_level.LoadLevelObjects(game_manager);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "has no CLevelObject"));
    EXPECT_FALSE(not_a_level.LevelObject);
}

}  // namespace
