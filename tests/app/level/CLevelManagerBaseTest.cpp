/*
 * Plays levels through CLevelManagerBase and checks which level object is active, which position
 * is current and when the next scene is requested. The fixture tests add their levels before
 * CreateApp, since the tagged objects are counted and put away while the app is created. From then
 * on LoadLevel switches on the level at the current position, and NextLevel switches it off and
 * moves one on; stepping past the last level puts the next scene's name into `loads`. The final
 * test builds its own world, with neither a scene manager nor a game manager.
 */
#include "app/level/CLevelManagerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/level/LevelSceneFixture.h"
#include "progression/CUserPersistentData.h"
#include "services/analytics/CAnalyticsManager.h"
#include "support/LogCapture.h"

namespace {

using leveltest::LevelSceneTest;
using Names = std::vector<std::string>;

// Writes down the currency reports.
class CurrencyAnalytics : public CAnalyticsManager {
public:
    // The base method is not called, so a report is only recorded, in call order.
    void LogIngameCurrency(int val) override { Reported.push_back(val); }
    std::vector<int> Reported;
};

TEST_F(LevelSceneTest, LevelsPlayInNameOrderOneAtATimeThenTheNextSceneIsAsked) {
    // Plain text order: "Level10" comes before "Level2".
    for (const char* name : {"Level2", "Level10", "Level1"}) AddLevel(name);
    CreateApp();

    EXPECT_EQ(level_manager->GetMaxLevelCount(), 3);
    EXPECT_EQ(scenes->ReportedLevelCount(), 3);
    // Creating the app has put all three levels away; the first becomes active with LoadLevel.
    EXPECT_EQ(ActiveLevels(), Names{});

    const Names order = {"Level1", "Level10", "Level2"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(level_manager->GetLevelInScene(), static_cast<int>(i));
        level_manager->LoadLevel();
        EXPECT_EQ(ActiveLevels(), Names{order[i]});
        // The level handed over its own camera rig.
        ASSERT_NE(game_manager->GetVcamCamera(), nullptr);
        EXPECT_EQ(game_manager->GetVcamCamera()->Name(), order[i] + " Rig");
        world.Frame();

        // Checked before each NextLevel, so the single request found after the loop can only come
        // from the third call, the one that leaves "Level2".
        EXPECT_TRUE(loads.empty());
        level_manager->NextLevel();
        EXPECT_EQ(ActiveLevels(), Names{});
    }
    EXPECT_EQ(loads, Names{"LevelB"});
}

TEST_F(LevelSceneTest, ASceneWithoutLevelsAsksForTheNextSceneAtTheFirstLoad) {
    // Tagged, but inactive when the scene is created: not a level.
    AddLevel("Dormant").GetSceneObject().SetActive(false);
    // Tagged, but without a level component: reported, left out of the count, put away.
    platform::SceneObject& bare = world.CreateObject("Bare");
    bare.SetTag("Level");
    testsupport::LogCapture log;
    CreateApp();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "'Bare' is tagged \"Level\""));
    EXPECT_FALSE(bare.ActiveSelf());
    EXPECT_EQ(level_manager->GetMaxLevelCount(), 0);
    EXPECT_EQ(scenes->ReportedLevelCount(), 0);

    // With no level at the current position, the request that otherwise follows the last NextLevel
    // comes from LoadLevel itself.
    level_manager->LoadLevel();
    EXPECT_EQ(loads, Names{"LevelB"});
    // Both objects still carry the tag, so an empty answer means that the lookup skips inactive
    // objects and that the load switched neither of them on.
    EXPECT_FALSE(world.FindWithTag("Level"));
}

TEST_F(LevelSceneTest, ReloadAtRestartFollowsTheCurrentLevel) {
    AddLevel("Level1").RequireSceneReloadAtRestart = false;
    AddLevel("Level2");
    CreateApp();

    level_manager->LoadLevel();
    EXPECT_FALSE(level_manager->ShouldReleadSceneAtRestart());
    level_manager->NextLevel();
    level_manager->LoadLevel();
    EXPECT_TRUE(level_manager->ShouldReleadSceneAtRestart());
}

TEST_F(LevelSceneTest, ChangingTheLevelOnlyMovesThePosition) {
    AddLevel("Level1");
    AddLevel("Level2");
    CreateApp();
    testsupport::LogCapture log;

    // Positions count from 0, so 1 is the second level in name order.
    level_manager->ChangeLevelInScene(1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Next Level: Level2 and Level Number: 1"));
    EXPECT_EQ(ActiveLevels(), Names{});
    level_manager->LoadLevel();
    EXPECT_EQ(ActiveLevels(), Names{"Level2"});
}

// The app calls these only while a level is loaded; anywhere else they must not crash.
TEST_F(LevelSceneTest, PositionsOutsideTheLevelsAreReportedNotFollowed) {
    AddLevel("Level1");
    CreateApp();
    level_manager->LoadLevel();
    level_manager->NextLevel();  // past the only level: the next scene is asked
    ASSERT_EQ(loads, Names{"LevelB"});

    struct Case {
        const char* name;
        int position;
    };
    // With one level, 0 is the only valid position and 1 is the first beyond it. The row with -1
    // has to stay last: the LoadLevel after the loop runs at the position it leaves behind.
    const Case cases[] = {{"past the end", 1}, {"far past the end", 7}, {"before the start", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        level_manager->ChangeLevelInScene(c.position);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ChangeLevelInScene"));
        log.Clear();
        EXPECT_FALSE(level_manager->ShouldReleadSceneAtRestart());
        level_manager->NextLevel();
        // The log was cleared after ChangeLevelInScene, so both errors come from
        // ShouldReleadSceneAtRestart and NextLevel.
        EXPECT_EQ(log.Errors().size(), 2u);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, std::to_string(c.position)));
        // The refused NextLevel does not move on either: 7 stays 7 and does not become 8.
        EXPECT_EQ(level_manager->GetLevelInScene(), c.position);
        EXPECT_EQ(loads.size(), 1u);  // no second request for the next scene
        EXPECT_EQ(ActiveLevels(), Names{});
    }
    // Before the start, loading is refused as well.
    testsupport::LogCapture log;
    level_manager->LoadLevel();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "LoadLevel: no level at position -1"));
    EXPECT_EQ(ActiveLevels(), Names{});
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(LevelSceneTest, LeavingALevelReportsTheCoinTotal) {
    AddLevel("Level1");
    platform::SceneObject& services = world.CreateObject("Services");
    auto& analytics = services.AddComponent<CurrencyAnalytics>();
    CreateApp();
    auto& user_data = game_manager->GetSceneObject().AddComponent<CUserPersistentData>();
    user_data.AddCoins(42);

    level_manager->LoadLevel();
    level_manager->NextLevel();
    // Exactly one entry: loading and leaving the level together report the total once.
    EXPECT_EQ(analytics.Reported, std::vector<int>{42});
}

TEST(LevelManagerAlone, WithoutSceneManagerOrGameManagerItReportsAndGoesOn) {
    foundationtest::ClockWorld clock;
    platform::World& world = clock.world;
    platform::SceneObject& level = world.CreateObject("Level1");
    level.SetTag("Level");
    level.AddComponent<CLevelObject>();
    testsupport::LogCapture log;

    auto& manager = world.CreateObject("App").AddComponent<CLevelManagerBase>();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "scene manager"));
    // The missing scene manager is reported but does not stop the setup, so the instance is still
    // registered.
    EXPECT_EQ(CLevelManagerBase::Instance.Get(), &manager);

    manager.LoadLevel();  // no game manager to hand the level to: it still becomes active
    EXPECT_TRUE(level.ActiveSelf());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "game manager"));
    log.Clear();
    manager.NextLevel();  // the last level: the next scene cannot be asked
    // The level is put away even though there is no scene manager to ask for the next scene.
    EXPECT_FALSE(level.ActiveSelf());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "next scene"));
}

}  // namespace
