/*
 * Exercises the coin balance, first-launch flag and reset paths of a persistent-data component
 * against an in-memory preference store. A test builds a scene, acts on the component through
 * calls, observer messages or simulated keys, then compares the balance in memory with the stored
 * values, since the two can differ after a reset. Building another scene over the same store plays
 * the part of a level change or relaunch. The store must be current before a scene is built,
 * because the component reads and seeds it as it wakes.
 */
#include "progression/CUserPersistentData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CObserverArgs.h"
#include "foundation/FoundationTestSupport.h"
#include "platform/scene/World.h"
#include "progression/CPrefKeyManager.h"
#include "progression/ProgressionTestSupport.h"

namespace {

using progressiontest::LogCapture;
using progressiontest::PrefsScope;

// Each level scene makes a new persistent-data component; a "scene" here is a new world over
// the same preference store.
class UserPersistentData : public testing::Test {
protected:
    // Replaces the fixture's world, which destroys the previous one, so a reference returned by an
    // earlier call must not be used after the next call.
    CUserPersistentData& NewScene(int initial_coins = 100, bool force_reset = false) {
        world = std::make_unique<foundationtest::ClockWorld>();
        // Holds back the component's wake-up until this function returns; without it the component
        // would start before InitialCoinValue and ForceReset are set.
        platform::World::AwakeSuspension configure_first(world->world);
        auto& data = world->world.CreateObject("App").AddComponent<CUserPersistentData>();
        data.InitialCoinValue = initial_coins;
        data.ForceReset = force_reset;
        return data;
    }

    // Declared before world so that it is destroyed after it: members go in reverse order.
    PrefsScope prefs;
    std::unique_ptr<foundationtest::ClockWorld> world;
};

TEST(PrefKeyManager, PresenceIsTheKeysAndAnythingElseReadsAsTheTypesDefault) {
    PrefsScope prefs;
    CPrefKeyManager::SetKeyVal("Zero", 0);
    CPrefKeyManager::SetKeyVal("Half", 0.5f);
    CPrefKeyManager::SetKeyVal("Text", std::string("hello"));
    struct Case {
        const char* key;
        bool present;
        int as_int;
        float as_float;
        const char* as_text;
    };
    const Case cases[] = {
        {"Missing", false, 0, 0.0f, ""},
        {"Zero", true, 0, 0.0f, ""},  // a stored 0 is present
        {"Half", true, 0, 0.5f, ""},
        {"Text", true, 0, 0.0f, "hello"},  // held as text: present, and 0 as a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The three outputs start with values no case expects, so a getter that left its output
        // untouched for a missing key would fail.
        int i = 7;
        float f = 7.0f;
        std::string s = "stale";
        EXPECT_EQ(CPrefKeyManager::GetKeyVal(c.key, i), c.present);
        EXPECT_EQ(CPrefKeyManager::GetKeyVal(c.key, f), c.present);
        EXPECT_EQ(CPrefKeyManager::GetKeyVal(c.key, s), c.present);
        EXPECT_EQ(i, c.as_int);
        EXPECT_EQ(f, c.as_float);
        EXPECT_EQ(s, c.as_text);
    }
}

TEST_F(UserPersistentData, FirstLaunchSeedsTheStoreAndTheNextSceneReadsIt) {
    CUserPersistentData& first = NewScene(100);
    EXPECT_TRUE(first.GetIsFirstTimeLaunch());
    EXPECT_EQ(first.GetTotalCoins(), 100);
    EXPECT_EQ(CUserPersistentData::Instance.Get(), &first);
    EXPECT_EQ(prefs.Int("IsInit"), 1);
    EXPECT_EQ(prefs.Int("TotalCoins"), 100);
    EXPECT_TRUE(prefs.Has("VibrationOff"));
    EXPECT_TRUE(prefs.Has("AdsOff"));
    EXPECT_EQ(prefs.Int("VibrationOff"), 0);
    EXPECT_EQ(prefs.Int("AdsOff"), 0);
    first.AddCoins(25);

    // Differs from the seeded 0, so a second seeding would show up as a lost setting.
    prefs.Store().SetInt("VibrationOff", 1);
    CUserPersistentData& next = NewScene(100);
    EXPECT_FALSE(next.GetIsFirstTimeLaunch());
    // 100 seeded plus 25 added; the initial 100 passed to this scene is ignored because IsInit is
    // already set.
    EXPECT_EQ(next.GetTotalCoins(), 125);
    EXPECT_EQ(prefs.Int("VibrationOff"), 1) << "only the first launch seeds the settings";
}

TEST_F(UserPersistentData, SpendCoinsNeverGoesBelowZero) {
    struct Case {
        const char* name;
        int balance;
        int spend;
        bool spent;
        int left;
    };
    const Case cases[] = {
        {"too few", 40, 50, false, 40},
        {"exactly enough", 50, 50, true, 0},
        {"plenty", 80, 50, true, 30},
        {"nothing", 40, 0, true, 40},
        {"negative amount", 40, -10, false, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes over from the fixture's store as the current one, so each case is a first launch
        // seeded with its own balance. Its destructor leaves no current store rather than bringing
        // the fixture's back.
        PrefsScope fresh;
        LogCapture log;
        CUserPersistentData& data = NewScene(c.balance);
        EXPECT_EQ(data.SpendCoins(c.spend), c.spent);
        // Only the negative amount logs an error; a balance that is too small is refused without
        // one.
        EXPECT_EQ(log.Errors().empty(), c.spend >= 0);
        EXPECT_EQ(data.GetTotalCoins(), c.left);
        EXPECT_EQ(fresh.Int("TotalCoins"), c.left);
    }
}

TEST_F(UserPersistentData, AddCoinsStopsAtTheLargestBalance) {
    CUserPersistentData& data = NewScene(INT_MAX - 5);
    // Only 5 below the limit, so a plain addition of 10000 would overflow int; the balance must
    // stop at INT_MAX.
    data.AddCoins(10000);
    EXPECT_EQ(data.GetTotalCoins(), INT_MAX);
    EXPECT_EQ(prefs.Int("TotalCoins"), INT_MAX);
}

TEST_F(UserPersistentData, ResetKeepsTheBalanceUntilTheNextSceneGivesTheInitialCoins) {
    struct Case {
        const char* name;
        std::function<void(CUserPersistentData&)> reset;
    };
    const Case cases[] = {
        {"Reset()", [](CUserPersistentData& d) { d.Reset(); }},
        {"the reset subject",
         [](CUserPersistentData& d) {
             CObserverArgs args;
             args.SetKey(CGameSubjects::ResetAllNonvolatileData);
             d.UpdateObserver(&args);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        // Leaves 500 in the store, which the next scene picks up as its balance.
        NewScene(100).AddCoins(400);
        CUserPersistentData& data = NewScene(100);
        c.reset(data);
        // A reset clears the stored values only; the running scene goes on showing its 500.
        EXPECT_EQ(data.GetTotalCoins(), 500);
        EXPECT_EQ(fresh.Int("TotalCoins"), 0);
        EXPECT_EQ(fresh.Int("IsInit"), 0);

        // Destroys the world that owns data. The stored IsInit of 0 makes this scene a first
        // launch, so it seeds 100 again.
        CUserPersistentData& after = NewScene(100);
        EXPECT_TRUE(after.GetIsFirstTimeLaunch());
        EXPECT_EQ(after.GetTotalCoins(), 100);
    }
}

TEST_F(UserPersistentData, OtherSubjectsAndNoRecordLeaveTheDataAlone) {
    CUserPersistentData& data = NewScene(100);
    CObserverArgs other;
    other.SetKey(CGameSubjects::GameEnded);
    data.UpdateObserver(&other);
    data.UpdateObserver(nullptr);
    EXPECT_EQ(prefs.Int("IsInit"), 1);
    EXPECT_EQ(prefs.Int("TotalCoins"), 100);
}

TEST_F(UserPersistentData, ForceResetRunsTheFirstLaunchAgainAtCreation) {
    NewScene(100).AddCoins(900);
    CUserPersistentData& forced = NewScene(30, true);
    EXPECT_TRUE(forced.GetIsFirstTimeLaunch());
    // The stored 1000 is dropped in favour of this scene's initial 30.
    EXPECT_EQ(forced.GetTotalCoins(), 30);
    EXPECT_FALSE(forced.ForceReset);
}

TEST_F(UserPersistentData, DebugKeys) {
    using platform::KeyCode;
    CUserPersistentData& data = NewScene(100);
    platform::Input& input = world->world.GetInput();
    // Presses the whole chord before one frame, so the keys are seen down together, then releases
    // it and runs another frame so that the next chord starts from keys that are up.
    const auto press = [&](std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) input.FeedKey(k, true);
        world->world.Frame();
        for (KeyCode k : keys) input.FeedKey(k, false);
        world->world.Frame();
    };

    press({KeyCode::C});
    EXPECT_EQ(data.GetTotalCoins(), 100) << "C alone";
    press({KeyCode::LeftShift, KeyCode::C});
    EXPECT_EQ(data.GetTotalCoins(), 10100);
    EXPECT_EQ(prefs.Int("TotalCoins"), 10100);

    press({KeyCode::LeftShift, KeyCode::R});
    EXPECT_EQ(data.GetTotalCoins(), 10100) << "one Shift is not enough";
    press({KeyCode::LeftShift, KeyCode::RightShift, KeyCode::R});
    // Unlike Reset(), this chord also clears the balance held in memory.
    EXPECT_EQ(data.GetTotalCoins(), 0);

    LogCapture log;
    press({KeyCode::LeftCommand, KeyCode::LeftShift, KeyCode::D});
    EXPECT_TRUE(prefs.Store().Values().empty());
    EXPECT_TRUE(log.Contains("-------- All Keys Deleted-------"));
}

TEST_F(UserPersistentData, HoldingRAndTResetsAtMostOncePerFiveSeconds) {
    using platform::KeyCode;
    NewScene(100);
    platform::Input& input = world->world.GetInput();
    LogCapture log;
    // The keys are fed once and never released, so they stay held through the frames that follow.
    input.FeedKey(KeyCode::R, true);
    input.FeedKey(KeyCode::T, true);
    // Runs on from where the last call stopped and returns the total count so far, not the new
    // resets. The four calls end at about 4.75, 5.25, 10 and 10.5 seconds, on either side of the
    // first and second resets.
    const auto resets_after = [&](float seconds) {
        world->Frames(static_cast<int>(seconds / foundationtest::ClockWorld::FrameSec));
        return log.Count("Persistent Data Reset with R & T Key press by user");
    };
    EXPECT_EQ(resets_after(4.75f), 0) << "none in the first five seconds";
    EXPECT_EQ(prefs.Int("IsInit"), 1);
    EXPECT_EQ(resets_after(0.5f), 1);
    EXPECT_EQ(prefs.Int("IsInit"), 0);
    EXPECT_EQ(resets_after(4.75f), 1) << "held on: the next only five seconds later";
    EXPECT_EQ(resets_after(0.5f), 2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Persistent Data Reset"));
}

}  // namespace
