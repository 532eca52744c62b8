/*
 * Drives scene managers through launches, steps, reloads and requests, and checks which scenes
 * they load, what their counters say and what ends up in the preferences. A typical test stores
 * values, calls Launch with a scene list, reads the start-up load from Loads and steps on with
 * Next. Preferences carry state from one launch to the next, so the table-driven tests open a new
 * PrefsScope for each case. Stored values and pin requests must be in place before the launch.
 * Special-scene requests use the configured index, while the progression counters use positions in
 * the sorted list, where special scenes stand last.
 */
#include "progression/CSceneManagerBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/level/CLevelManagerBase.h"
#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "app/subjects/CSubjectCreator.h"
#include "platform/scene/World.h"
#include "progression/CProductSpecificSceneManager.h"
#include "progression/CUserPersistentData.h"
#include "progression/ProgressionTestSupport.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/performance/CPerformanceAnalyzerBase.h"
#include "services/remoteconfig/CRemoteConfigManagerBase.h"

namespace {

using progressiontest::Entry;
using progressiontest::LogCapture;
using progressiontest::PrefsScope;
using progressiontest::RecordingSceneManager;
using progressiontest::SceneSetup;
using progressiontest::ThreeLevels;
using Names = std::vector<std::string>;

// A level manager that only reports its position in the scene.
class StubLevelManager : public CLevelManagerBase {
public:
    // Makes itself the current level manager, so GetLevelIndex can read LevelInScene from it;
    // without Instance set, the stub would count like no level manager.
    void Awake() override { Instance = platform::Ref<CLevelManagerBase>(this); }
};

class RecordingAnalytics : public CAnalyticsManager {
public:
    void LogAppLaunched() override { ++AppLaunched; }
    void LogSpecialLevelStart(const std::string& name) override { SpecialStarts.push_back(name); }
    int AppLaunched = 0;
    Names SpecialStarts;
};

// Collects the (current, previous) pairs passed to HandleDifferentAppVersion, so a test sees both
// how often it ran and with which versions. The inherited constructors let AddComponent pass a
// SceneSetup as it does for the base class.
class VersionWatchingSceneManager : public RecordingSceneManager {
public:
    using RecordingSceneManager::RecordingSceneManager;
    void HandleDifferentAppVersion(const std::string& curr, const std::string& prev) override {
        Changes.emplace_back(curr, prev);
    }
    std::vector<std::pair<std::string, std::string>> Changes;
};

// Next returns the loads it caused itself. The start-up load was made by Launch before that, so
// tests check it through manager.Loads.
class SceneProgression : public progressiontest::LaunchTest {
protected:
    // Loads made by the progression, one LoadNextScene() each.
    static Names Next(RecordingSceneManager& manager, int count) {
        Names loads;
        for (int i = 0; i < count; ++i) {
            manager.LoadNextScene();
            loads.push_back(manager.LastLoad());
        }
        return loads;
    }
};

// ThreeLevels gives Startup 0, L1 1, L2 2, L3 3. The start-up load plays position 1, two steps
// reach 2 and 3, and the third passes the end, skips Startup, returns to 1 and raises LoopCount to
// 1. Startup counts as regular, hence a regular count of 4.
TEST_F(SceneProgression, FirstLaunchWalksTheScenesInOrderThenLoops) {
    RecordingSceneManager& manager = Launch(ThreeLevels());
    EXPECT_EQ(manager.Loads, Names{"L1"});
    EXPECT_TRUE(manager.GetIsSessionStart()) << "the start-up load is no progression step";
    EXPECT_EQ(manager.GetRegularSceneCount(), 4);

    EXPECT_EQ(Next(manager, 2), (Names{"L2", "L3"}));
    EXPECT_EQ(manager.GetLoopCount(), 0);
    EXPECT_EQ(Next(manager, 1), Names{"L1"});
    EXPECT_EQ(manager.GetLoopCount(), 1);
    EXPECT_EQ(manager.GetCurrentSceneInd(), 1);
    EXPECT_EQ(manager.GetTotalUniqueLevelPlayed(), 3);
    EXPECT_EQ(manager.GetTotalLevelPlayedInSession(), 3);

    // Every progression step is stored at once.
    EXPECT_EQ(prefs.Int("LoopCount"), 1);
    EXPECT_EQ(prefs.Int("CurrentSceneInd"), 1);
    EXPECT_EQ(prefs.Int("LastSceneInd"), 1);
    EXPECT_EQ(prefs.Int("TotalUniqueLevelPlayed"), 3);
    // L1 shows 1 although it was loaded twice: the start-up load is no show-up, the return after
    // the loop is one.
    EXPECT_EQ(prefs.Int("scene_name_L1_CurrentShowupCount"), 1);
    EXPECT_EQ(prefs.Int("scene_name_L2_CurrentShowupCount"), 1);
}

TEST_F(SceneProgression, SortedListTakesTheLoadableEntriesThenTheSpecialOnes) {
    // Judged on the configured counters: L2 is used up as configured and left out; L3 is used up
    // only by its stored count, so it keeps its place and the search skips it.
    SceneSetup setup{{Entry("Startup"), Entry("L1"), Entry("L2", ESceneType::Regular, 1),
                      Entry("Boss", ESceneType::Special), Entry("L3", ESceneType::Regular, 1),
                      Entry("Gift", ESceneType::Bonus), Entry("Chest", ESceneType::Special)}};
    setup.Entries[2].CurrentShowupCount = 1;
    prefs.Store().SetInt("CurrentSceneInd", 1);  // not a first launch, which stores the entries
    prefs.Store().SetInt("scene_name_L3_CurrentShowupCount", 1);
    RecordingSceneManager& manager = Launch(setup);

    Names sorted;
    std::vector<int> configured_at;
    for (int k = 0; k < manager.GetSortedSceneCount(); ++k) {
        sorted.push_back(manager.GetSortedSceneEntry(k)->SceneName);
        configured_at.push_back(manager.GetSortedSceneEntry(k)->GetSceneInd());
    }
    // Startup, L1, L3 and the bonus scene Gift form the regular part in configured order; the
    // special scenes Boss and Chest follow in theirs. With L2 left out, L3 moves from configured
    // index 4 to sorted position 2, so the two kinds of index must not be mixed.
    EXPECT_EQ(sorted, (Names{"Startup", "L1", "L3", "Gift", "Boss", "Chest"}));
    EXPECT_EQ(configured_at, (std::vector<int>{0, 1, 4, 5, 3, 6}));
    EXPECT_EQ(manager.GetRegularSceneCount(), 4);
    // From L1 at 1 the search meets L3 at 2, whose stored count 1 equals its limit, and takes Gift
    // at 3; the next step runs past the regular part and wraps to L1.
    EXPECT_EQ(Next(manager, 2), (Names{"Gift", "L1"}));
}

TEST_F(SceneProgression, SearchRunsOverTheWholeListSpecialScenesIncluded) {
    // Positions: Startup 0, L1 1, L2 2, L3 3, Boss 4; RegularSceneCount 4. With L2 and L3 used
    // up, the search from 2 looks at 2, 3, 4 and (skipped) 0 and finds nothing: the scene at
    // CurrentSceneInd is played anyway.
    SceneSetup setup{{Entry("Startup"), Entry("L1"), Entry("L2", ESceneType::Regular, 1),
                      Entry("L3", ESceneType::Regular, 1), Entry("Boss", ESceneType::Special)}};
    RecordingSceneManager& manager = Launch(setup);
    // Uses up L2 and L3, one show-up each against a limit of 1, and ends on L1, so the next search
    // starts at 2.
    EXPECT_EQ(Next(manager, 3), (Names{"L2", "L3", "L1"}));
    LogCapture log;
    EXPECT_EQ(Next(manager, 1), Names{"L2"});
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "No more level to to load, just picked next one"));
    // The fallback passes over the limit but still counts the show-up, so 1 becomes 2 with a limit
    // of 1.
    EXPECT_EQ(manager.GetSortedSceneEntry(2)->CurrentShowupCount, 2);
}

TEST_F(SceneProgression, StartupSearchStartsWhereTheOrderSays) {
    // Stored: the debug key left CurrentSceneInd on Boss (position 4), L1 and L2 are used up.
    // In order the search starts after the last found scene, and at the first scene when that
    // was the last regular one; in random order it starts at Boss itself and runs out of steps
    // (one per regular position) before it reaches L3.
    struct Case {
        const char* name;
        bool random;
        int last_found;
        Names loads;
    };
    // With last found 1 the search starts at 2, skips L2 and takes L3. With last found 3, the last
    // regular position, it starts at 1 and skips L1 and L2 first. In random order it has four
    // steps, 4, 0, 1 and 2: Boss is special, Startup is skipped, L1 and L2 are used up, and L3 at
    // 3 is not looked at.
    const Case cases[] = {
        {"in order", false, 1, {"L3"}},
        {"in order, after the last regular scene", false, 3, {"L3"}},
        {"random order", true, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        fresh.Store().SetInt("CurrentSceneInd", 4);
        fresh.Store().SetInt("LastFoundSceneInd", c.last_found);
        fresh.Store().SetInt("scene_name_L1_CurrentShowupCount", 1);
        fresh.Store().SetInt("scene_name_L2_CurrentShowupCount", 1);
        SceneSetup setup{{Entry("Startup"), Entry("L1", ESceneType::Regular, 1),
                          Entry("L2", ESceneType::Regular, 1), Entry("L3"),
                          Entry("Boss", ESceneType::Special)}};
        setup.RandomAfterLoop = c.random;
        LogCapture log;
        RecordingSceneManager& manager = Launch(setup);
        EXPECT_EQ(manager.Loads, c.loads);
        // The error line and an empty load list belong together: a start-up search that finds
        // nothing loads nothing, unlike LoadNextScene, which falls back to the scene at
        // CurrentSceneInd.
        EXPECT_EQ(log.Contains(platform::LogLevel::Error, "No more level to to load"),
                  c.loads.empty());
    }
}

TEST_F(SceneProgression, SceneAtItsShowupLimitIsSkippedAlsoAfterALoop) {
    SceneSetup setup = ThreeLevels();
    setup.Entries[2].MaxShowupCount = 1;  // L2
    RecordingSceneManager& manager = Launch(setup);
    EXPECT_EQ(manager.Loads, Names{"L1"});
    EXPECT_EQ(manager.GetSortedSceneEntry(1)->CurrentShowupCount, 0)
        << "the start-up load is no show-up";

    // L2 appears in the first round alone. After that the walk alternates between L1 and L3, and
    // L3 ends with three show-ups, from steps 2, 4 and 6.
    EXPECT_EQ(Next(manager, 6), (Names{"L2", "L3", "L1", "L3", "L1", "L3"}));
    EXPECT_EQ(prefs.Int("scene_name_L2_CurrentShowupCount"), 1);

    const int showups = manager.GetSortedSceneEntry(3)->CurrentShowupCount;
    manager.ReloadCurrentScene(false);
    EXPECT_EQ(manager.LastLoad(), "L3");
    EXPECT_EQ(manager.GetSortedSceneEntry(3)->CurrentShowupCount, showups)
        << "a reload is no show-up";

    // Quitting in the middle of L3 and launching again plays L3, without a show-up, and L2
    // stays used up.
    RecordingSceneManager& relaunched = Launch(setup);
    EXPECT_EQ(relaunched.Loads, Names{"L3"});
    EXPECT_EQ(relaunched.GetSortedSceneEntry(3)->CurrentShowupCount, showups);
    EXPECT_EQ(Next(relaunched, 2), (Names{"L1", "L3"}));
}

// The stored position 2 is L2 with its one show-up spent. The search starts after the last found
// scene, 1, so it looks at 2, rejects it and settles on 3. Both CurrentSceneInd and LastSceneInd
// must follow, or they would go on pointing at a scene that is not being played.
TEST_F(SceneProgression, StartupLoadSkipsAStoredSceneThatIsUsedUp) {
    SceneSetup setup = ThreeLevels();
    setup.Entries[2].MaxShowupCount = 1;
    prefs.Store().SetInt("CurrentSceneInd", 2);
    prefs.Store().SetInt("LastFoundSceneInd", 1);
    prefs.Store().SetInt("scene_name_L2_CurrentShowupCount", 1);

    RecordingSceneManager& manager = Launch(setup);
    EXPECT_EQ(manager.Loads, Names{"L3"});
    EXPECT_EQ(manager.GetCurrentSceneInd(), 3);
    EXPECT_EQ(manager.GetLastSceneInd(), 3);
    EXPECT_EQ(prefs.Int("CurrentSceneInd"), 3) << "the level info is saved at once";
}

TEST_F(SceneProgression, RandomOrderAfterTheFirstLoopNeverRepeatsTheSceneJustPlayed) {
    SceneSetup setup{{Entry("Startup"), Entry("L1"), Entry("L2"), Entry("L3"), Entry("L4")}};
    setup.RandomAfterLoop = true;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        PrefsScope fresh;
        RecordingSceneManager& manager = Launch(setup, {}, seed);
        EXPECT_EQ(Next(manager, 3), (Names{"L2", "L3", "L4"})) << "the first loop is in order";
        Names later = Next(manager, 40);
        std::string previous = "L4";
        for (const std::string& scene : later) {
            EXPECT_NE(scene, previous);
            EXPECT_NE(scene, "Startup");
            previous = scene;
        }
        // Sorting comes after the neighbour check, since it destroys the play order, and before
        // unique, which removes equal neighbours only. Forty steps leave ample room for four
        // levels to turn up.
        std::sort(later.begin(), later.end());
        later.erase(std::unique(later.begin(), later.end()), later.end());
        EXPECT_EQ(later, (Names{"L1", "L2", "L3", "L4"})) << "every scene comes up";
    }
}

// L2 and L3 spend their single show-up in the first loop. After that L1 is the one scene left, so
// the rule against repeating the scene just played has to give way, or there would be nothing to
// load.
TEST_F(SceneProgression, RandomOrderRepeatsTheOnlySceneLeft) {
    SceneSetup setup{{Entry("Startup"), Entry("L1"), Entry("L2", ESceneType::Regular, 1),
                      Entry("L3", ESceneType::Regular, 1)}};
    setup.RandomAfterLoop = true;
    RecordingSceneManager& manager = Launch(setup);
    EXPECT_EQ(Next(manager, 5), (Names{"L2", "L3", "L1", "L1", "L1"}));
}

TEST_F(SceneProgression, RelaunchReplaysAnUnfinishedSceneAndMovesOnAfterAFinishedOne) {
    struct Case {
        const char* name;
        int next_scenes;  // LoadNextScene() calls before quitting
        bool finished;    // the level was won before quitting
        const char* relaunch_plays;
        int loop_count_after;
    };
    // The steps taken and the stored completion flag decide the relaunch. Two steps lead to L3;
    // when that is finished, moving on wraps to L1 and the loop count becomes 1. Without the flag
    // the scene last played is loaded again.
    const Case cases[] = {
        {"quit during the first scene", 0, false, "L1", 0},
        {"quit after finishing the first scene", 0, true, "L2", 0},
        {"quit during the second scene", 1, false, "L2", 0},
        {"quit after finishing the last scene", 2, true, "L1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        RecordingSceneManager& first = Launch(ThreeLevels());
        Next(first, c.next_scenes);
        if (c.finished) first.SetIsPreviousLevelCompleted(true);
        EXPECT_EQ(fresh.Int("IsPreviousLevelCompleted"), c.finished ? 1 : 0);

        RecordingSceneManager& relaunched = Launch(ThreeLevels());
        EXPECT_EQ(relaunched.Loads, Names{c.relaunch_plays});
        EXPECT_EQ(relaunched.GetLoopCount(), c.loop_count_after);
        // The relaunch clears the flag once it has acted on it; left at 1, another quit and launch
        // would skip a scene the player has not finished.
        EXPECT_EQ(fresh.Int("IsPreviousLevelCompleted"), 0);
        EXPECT_FALSE(relaunched.GetIsPreviousLevelCompleted());
        EXPECT_TRUE(relaunched.GetIsSessionStart())
            << "the start-up load, moving on or not, is the session's first level";
        EXPECT_EQ(relaunched.GetTotalLevelPlayedInSession(), 0);
    }
}

TEST_F(SceneProgression, FirstLaunchStoresTheLevelInfoAtOnce) {
    // A show-up count left from an earlier install is replaced by the configured one.
    prefs.Store().SetInt("scene_name_L2_CurrentShowupCount", 5);
    // No CurrentSceneInd is stored, which makes this a first launch in spite of the left-over
    // count. The configured 0 then overwrites the 5.
    RecordingSceneManager& manager = Launch(ThreeLevels());
    EXPECT_EQ(manager.Loads, Names{"L1"});
    const std::pair<const char*, int> stored[] = {
        {"CurrentSceneInd", 1},
        {"LoopCount", 0},
        {"LastSceneInd", 1},
        {"LastFoundSceneInd", 1},
        {"TotalUniqueLevelPlayed", 0},
        {"IsPreviousSceneSpecialScene", 0},
        {"IsPreviousLevelCompleted", 0},
        {"SceneLevelCounts0", 0},
        {"SceneLevelCounts3", 0},
        {"scene_name_L1_CurrentShowupCount", 0},
        {"scene_name_L2_CurrentShowupCount", 0},
        {"scene_name_L3_AttemptCount", 0},
    };
    for (const auto& [key, value] : stored) {
        SCOPED_TRACE(key);
        // Nine of the twelve expected values are 0, and a lookup of a missing key might give 0 as
        // well, so the presence of the key is checked separately.
        EXPECT_TRUE(prefs.Has(key));
        EXPECT_EQ(prefs.Int(key), value);
    }
    EXPECT_EQ(manager.GetSortedSceneEntry(2)->CurrentShowupCount, 0);
}

// The two flags are stored as integers, and just the value 1 counts as set. With completed at 1
// the relaunch moves from L2 to L3; with 2 it stays on L2. With special at 1 the step after the
// relaunch plays L2 once more; with 2 it goes on to L3.
TEST_F(SceneProgression, OnlyAStoredOneIsTrue) {
    struct Case {
        const char* name;
        int completed;  // stored "IsPreviousLevelCompleted"
        int special;    // stored "IsPreviousSceneSpecialScene"
        const char* relaunch_plays;
        const char* next_plays;
    };
    // Stored: L2 is being played (CurrentSceneInd and LastFoundSceneInd 2).
    const Case cases[] = {
        {"finished: the next scene", 1, 0, "L3", "L1"},
        {"finished stored as 2 is no true", 2, 0, "L2", "L3"},
        {"after a special scene: the same scene again", 0, 1, "L2", "L2"},
        {"special stored as 2 is no true", 0, 2, "L2", "L3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        for (const char* key : {"CurrentSceneInd", "LastSceneInd", "LastFoundSceneInd"}) {
            fresh.Store().SetInt(key, 2);
        }
        fresh.Store().SetInt("IsPreviousLevelCompleted", c.completed);
        fresh.Store().SetInt("IsPreviousSceneSpecialScene", c.special);
        RecordingSceneManager& manager = Launch(ThreeLevels());
        EXPECT_EQ(manager.Loads, Names{c.relaunch_plays});
        EXPECT_EQ(Next(manager, 1), Names{c.next_plays});
    }
}

TEST_F(SceneProgression, RelaunchReplaysTheSceneThatWasPlayedNotTheLoopCounter) {
    struct Case {
        const char* name;
        SceneSetup setup;
        std::function<void(RecordingSceneManager&)> play;
    };
    SceneSetup random{{Entry("Startup"), Entry("L1"), Entry("L2"), Entry("L3"), Entry("L4")}};
    random.RandomAfterLoop = true;
    SceneSetup with_special = ThreeLevels();
    with_special.Entries.push_back(Entry("Boss", ESceneType::Special));
    const Case cases[] = {
        {"a random pick after the first loop", random,
         [](RecordingSceneManager& m) {
             Next(m, 4);
             // Until the pick differs from the loop counter's scene.
             for (int i = 0; i < 50 && m.GetLastSceneInd() == m.GetCurrentSceneInd(); ++i) {
                 Next(m, 1);
             }
             // ASSERT returns from this lambda, not from the test; the code after c.play still
             // runs, with the failure already recorded.
             ASSERT_NE(m.GetLastSceneInd(), m.GetCurrentSceneInd());
         }},
        {"a special scene", with_special,
         [](RecordingSceneManager& m) {
             Next(m, 1);
             m.SetSpecialSceneLoadRequestParams(true, 4);
             Next(m, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        RecordingSceneManager& first = Launch(c.setup);
        c.play(first);
        // Scene and level number are noted before the second launch and must come back unchanged.
        // CurrentSceneInd cannot tell the scene here: after a random pick or a special scene it
        // holds the loop counter, while LastSceneInd holds what was played.
        const std::string playing = first.LastLoad();
        const int level_number = first.GetLevelIndex();

        RecordingSceneManager& relaunched = Launch(c.setup);
        EXPECT_EQ(relaunched.Loads, Names{playing});
        EXPECT_EQ(relaunched.GetCurrentLevelName(), playing);
        EXPECT_EQ(relaunched.GetLevelIndex(), level_number);
    }
}

TEST_F(SceneProgression, SpecialSceneRequestPlaysItOnceWithoutMovingTheProgression) {
    // Configured order: Startup, L1, Boss (special, configured index 2), L2, L3.
    const SceneSetup setup{{Entry("Startup"), Entry("L1"),
                            Entry("Boss", ESceneType::Special, INT_MAX, "Boss Fight"), Entry("L2"),
                            Entry("L3")}};
    // Built by hand instead of through Launch, because the analytics component has to be in the
    // world before the first frame, in which the app launch is reported.
    NewWorld();
    auto& analytics = world->CreateObject("Analytics").AddComponent<RecordingAnalytics>();
    auto& manager = world->CreateObject("SceneManager").AddComponent<RecordingSceneManager>(setup);
    world->Frame();
    EXPECT_EQ(analytics.AppLaunched, 1);
    EXPECT_EQ(Next(manager, 1), Names{"L2"});
    const int current = manager.GetCurrentSceneInd();
    const int last_found = manager.GetLastFoundSceneInd();
    const int unique = manager.GetTotalUniqueLevelPlayed();
    const int session = manager.GetTotalLevelPlayedInSession();

    // The request takes the configured index, where Boss is 2. In the sorted list Boss comes last,
    // at 4, and that is the position GetSortedSceneEntry needs below.
    manager.SetSpecialSceneLoadRequestParams(true, 2);
    EXPECT_EQ(Next(manager, 1), Names{"Boss"});
    EXPECT_TRUE(manager.GetIsCurrentSceneSpecialLevel());
    EXPECT_FALSE(manager.GetIsLevelFailableOrWinable());
    EXPECT_EQ(manager.GetCurrentSceneHumanReadableName(), "Boss Fight");
    // These four values were noted while L2 was playing. A special scene is a detour and must
    // leave them alone, though its own show-up count goes up.
    EXPECT_EQ(manager.GetCurrentSceneInd(), current);
    EXPECT_EQ(manager.GetLastFoundSceneInd(), last_found);
    EXPECT_EQ(manager.GetTotalUniqueLevelPlayed(), unique);
    EXPECT_EQ(manager.GetTotalLevelPlayedInSession(), session);
    EXPECT_EQ(analytics.SpecialStarts, Names{"Boss"});
    EXPECT_EQ(prefs.Int("IsPreviousSceneSpecialScene"), 1);
    bool pending = true;
    int index = 0;
    manager.GetSpecialLevelLoadRequestParams(pending, index);
    EXPECT_FALSE(pending) << "the request is served once";
    EXPECT_EQ(index, -1);

    EXPECT_EQ(manager.GetSortedSceneEntry(4)->CurrentShowupCount, 1);
    EXPECT_EQ(prefs.Int("scene_name_Boss_CurrentShowupCount"), 1);

    // The regular scene played before the special one comes again, then the walk goes on.
    EXPECT_EQ(Next(manager, 1), Names{"L2"});
    EXPECT_EQ(manager.GetCurrentSceneInd(), current) << "the loop counter stays after a special";
    EXPECT_EQ(Next(manager, 1), Names{"L3"});
    EXPECT_TRUE(manager.GetIsLevelFailableOrWinable());
}

TEST_F(SceneProgression, SpecialRequestThatNamesNoSpecialSceneIsDroppedAndTheWalkGoesOn) {
    const SceneSetup setup{{Entry("Startup"), Entry("L1"), Entry("Boss", ESceneType::Special),
                            Entry("L2"), Entry("L3")}};
    struct Case {
        const char* name;
        int configured_index;
    };
    // In the first case index 3 names L2, the very scene the walk plays next, so the load alone
    // proves nothing; the error line shows that the request was refused. Index 9 lies behind the
    // five entries, and -1 is refused although the request flag is true.
    const Case cases[] = {{"a regular scene", 3}, {"no configured scene", 9}, {"negative", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        RecordingSceneManager& manager = Launch(setup);
        LogCapture log;
        manager.SetSpecialSceneLoadRequestParams(true, c.configured_index);
        EXPECT_EQ(Next(manager, 1), Names{"L2"});
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "special-scene request"));
        bool pending = true;
        int index = 0;
        manager.GetSpecialLevelLoadRequestParams(pending, index);
        EXPECT_FALSE(pending);
    }
}

TEST_F(SceneProgression, LevelIndexCountsTheLevelsOfTheScenesBefore) {
    struct Case {
        const char* name;
        std::vector<int> stored_level_counts;  // per build scene
        int loop_count;
        int current_scene_ind;
        int level_in_scene;  // -1: no level manager
        int l1_max_showups;
        int expected;
    };
    // Expected is the levels of the scenes before, plus LevelInScene, plus 1, where a count of 0
    // is taken as one level. Known counts: L1 2 + L2 3 + 1 + 1 = 7. Second loop: 2 + 3 + 1 = 6 for
    // the finished loop, then 0 + 1 gives 7. Used-up L1: 0 + 1 + 0 + 1 = 2. Startup adds nothing.
    const Case cases[] = {
        {"unknown counts, first loop", {0, 0, 0, 0}, 0, 3, 0, INT_MAX, 3},
        {"no level manager", {0, 0, 0, 0}, 0, 3, -1, INT_MAX, 3},
        {"known counts", {0, 2, 3, 1}, 0, 3, 1, INT_MAX, 7},
        {"second loop adds a whole loop", {0, 2, 3, 1}, 1, 1, 0, INT_MAX, 7},
        {"a used-up scene counts nothing", {0, 0, 0, 0}, 0, 3, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        for (std::size_t i = 0; i < c.stored_level_counts.size(); ++i) {
            fresh.Store().SetInt("SceneLevelCounts" + std::to_string(i), c.stored_level_counts[i]);
        }
        fresh.Store().SetInt("LoopCount", c.loop_count);
        fresh.Store().SetInt("CurrentSceneInd", c.current_scene_ind);
        fresh.Store().SetInt("scene_name_L1_CurrentShowupCount", 1);
        SceneSetup setup = ThreeLevels();
        setup.Entries[1].MaxShowupCount = c.l1_max_showups;
        RecordingSceneManager& manager = Launch(setup);
        if (c.level_in_scene >= 0) {
            auto& levels = world->CreateObject("App").AddComponent<StubLevelManager>();
            levels.LevelInScene = c.level_in_scene;
        }
        EXPECT_EQ(manager.GetLevelIndex(), c.expected);
    }
}

TEST_F(SceneProgression, LevelCountReportedByTheLevelManagerIsStoredWithTheNextSave) {
    RecordingSceneManager& manager = Launch(ThreeLevels());
    Next(manager, 1);
    manager.SetCurrentSceneLevelCount(3);
    EXPECT_EQ(prefs.Int("SceneLevelCounts2"), 0) << "not before the next save";
    manager.ReloadCurrentScene(false);
    EXPECT_EQ(prefs.Int("SceneLevelCounts2"), 3);
    EXPECT_EQ(manager.GetLevelIndex(), 2) << "L1 (one level) before, the first level of L2";
    Next(manager, 1);
    // L1 counts as 1 because its level count is unknown, L2 now as 3, and L3 is at its first
    // level, which makes 5.
    EXPECT_EQ(manager.GetLevelIndex(), 1 + 3 + 1);
}

TEST_F(SceneProgression, AttemptsCountRestartsUntilTheSceneIsLeft) {
    RecordingSceneManager& manager = Launch(ThreeLevels());
    manager.ReloadCurrentScene(false);
    manager.ReloadCurrentScene(false);
    EXPECT_FALSE(manager.GetShouldStartGamePlayImmediate());
    manager.ReloadCurrentScene(true);
    EXPECT_TRUE(manager.GetShouldStartGamePlayImmediate());
    EXPECT_EQ(manager.Loads, (Names{"L1", "L1", "L1", "L1"}));
    EXPECT_EQ(manager.GetLevelAttemptCount(), 3);
    EXPECT_EQ(prefs.Int("scene_name_L1_AttemptCount"), 3);
    EXPECT_EQ(manager.GetTotalLevelPlayedInSession(), 3);
    EXPECT_FALSE(manager.GetIsSessionStart());

    EXPECT_EQ(Next(manager, 1), Names{"L2"});
    EXPECT_FALSE(manager.GetShouldStartGamePlayImmediate());
    EXPECT_EQ(manager.GetLevelAttemptCount(), 0);
    // The count of the scene left behind is cleared in the store as well, so L1 starts from 0 when
    // the loop brings it back.
    EXPECT_EQ(prefs.Int("scene_name_L1_AttemptCount"), 0);

    // 7 lies outside the list of four, and yet the current scene L2 is loaded: the argument does
    // not choose the scene here.
    manager.ReloadScene(7);
    EXPECT_EQ(manager.LastLoad(), "L2");
    EXPECT_EQ(manager.GetLevelAttemptCount(), 0) << "ReloadScene is no attempt";
}

TEST_F(SceneProgression, StoredPositionsOutsideTheListAreReplacedAndThePlayGoesOn) {
    // The store of a run that plays L2, with one value spoiled (a longer list in an older
    // build, or damage).
    struct Case {
        const char* name;
        const char* key;
        int stored;
        int build_scene_count;
        const char* error;  // null: none
        const char* relaunch_plays;
        const char* next_plays;
    };
    // An undamaged store holds 2 in the three index keys and plays L2, then L3. Spoiling
    // CurrentSceneInd or LastSceneInd still gives L2, since the others hold 2. LastFoundSceneInd
    // steers the next search instead: -3 is replaced and brings L2 again, while 12 is treated as
    // past the last regular scene, so the search starts over at L1 without an error.
    const Case cases[] = {
        {"CurrentSceneInd beyond the build", "CurrentSceneInd", 99, 4,
         "Current Scene Ind maybe corrupted", "L2", "L3"},
        {"negative CurrentSceneInd", "CurrentSceneInd", -5, 4, "Current Scene Ind maybe corrupted",
         "L2", "L3"},
        {"CurrentSceneInd inside the build, beyond the list", "CurrentSceneInd", 7, 10,
         "Current Scene Ind maybe corrupted", "L2", "L3"},
        {"LastSceneInd beyond the list: the loop counter's scene is replayed", "LastSceneInd", 12,
         4, "LastSceneInd 12", "L2", "L3"},
        {"negative LastSceneInd", "LastSceneInd", -1, 4, "LastSceneInd -1", "L2", "L3"},
        {"negative LastFoundSceneInd", "LastFoundSceneInd", -3, 4, "LastFoundSceneInd -3", "L2",
         "L2"},
        {"LastFoundSceneInd beyond the list restarts the search at the first scene",
         "LastFoundSceneInd", 12, 4, nullptr, "L2", "L1"},
        {"negative LoopCount", "LoopCount", -2, 4, "LoopCount -2", "L2", "L3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        for (const char* key : {"CurrentSceneInd", "LastSceneInd", "LastFoundSceneInd"}) {
            fresh.Store().SetInt(key, 2);
        }
        fresh.Store().SetInt(c.key, c.stored);
        SceneSetup setup = ThreeLevels();
        setup.BuildSceneCount = c.build_scene_count;
        LogCapture log;
        RecordingSceneManager& manager = Launch(setup);
        if (c.error) {
            EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.error));
        } else {
            EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        }
        EXPECT_EQ(manager.Loads, Names{c.relaunch_plays});
        EXPECT_EQ(manager.GetCurrentLevelName(), c.relaunch_plays);
        EXPECT_GE(manager.GetLoopCount(), 0);
        EXPECT_EQ(Next(manager, 1), Names{c.next_plays});
    }
}

TEST_F(SceneProgression, ListsWithoutPlayableScenesReportAndDoNotCrash) {
    struct Case {
        const char* name;
        SceneSetup setup;
    };
    // The last list has a scene with limit 0, which is used up before it was ever played. Index 1,
    // used for the request below, means something different by list: nothing in the first two, a
    // special scene in the third, a regular one in the fourth.
    const Case cases[] = {
        {"empty list", {}},
        {"only the start-up entry", {{Entry("Startup")}}},
        {"only special scenes", {{Entry("Startup"), Entry("S1", ESceneType::Special)}}},
        {"every scene used up", {{Entry("Startup"), Entry("L1", ESceneType::Regular, 0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        LogCapture log;
        RecordingSceneManager& manager = Launch(c.setup);
        EXPECT_FALSE(log.Errors().empty());
        manager.LoadNextScene();
        manager.ReloadCurrentScene(true);
        manager.ReloadScene(0);
        manager.LoadPreviousScene();
        manager.SetSpecialSceneLoadRequestParams(true, 1);
        manager.LoadNextScene();
        manager.SetCurrentSceneLevelCount(2);
        EXPECT_GE(manager.GetLevelIndex(), 1);
        EXPECT_FALSE(manager.GetIsLevelFailableOrWinable());
        // Loads of other scenes are accepted; the point is that the start-up scene does not serve
        // as a stopgap when nothing else fits.
        for (const std::string& load : manager.Loads) EXPECT_NE(load, "Startup") << load;
    }
}

TEST_F(SceneProgression, BuildWithFewerScenesThanTheListKeepsPlaying) {
    SceneSetup setup = ThreeLevels();
    // Levels are loaded by name here, so a build count of 2 against four entries does not stop the
    // walk. Level counts are kept per build scene, though, and exist just for indices 0 and 1.
    setup.BuildSceneCount = 2;
    LogCapture log;
    RecordingSceneManager& manager = Launch(setup);
    EXPECT_EQ(manager.Loads, Names{"L1"});
    EXPECT_EQ(Next(manager, 2), (Names{"L2", "L3"}));
    log.Clear();
    manager.SetCurrentSceneLevelCount(4);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "SetCurrentSceneLevelCount"));
    // L2 at index 2 has no level count of its own and is taken as one level, like L1: 1 + 1 + 1 =
    // 3.
    EXPECT_EQ(manager.GetLevelIndex(), 3);
}

TEST_F(SceneProgression, PreviousAndSpecificScene) {
    RecordingSceneManager& manager = Launch(ThreeLevels());
    manager.LoadPreviousScene();
    // From position 1 the step back passes over Startup at 0 and wraps to 3.
    EXPECT_EQ(manager.LastLoad(), "L3") << "before the first scene comes the last one";
    EXPECT_EQ(manager.GetCurrentSceneInd(), 3);
    manager.LoadPreviousScene();
    EXPECT_EQ(manager.LastLoad(), "L2");
    EXPECT_EQ(manager.GetLastSceneInd(), 2);

    manager.LoadSpecificScene(3);
    EXPECT_EQ(manager.LastLoad(), "#3");
    EXPECT_EQ(manager.GetCurrentLevelName(), "L3");
    EXPECT_EQ(manager.GetCurrentSceneInd(), 3);

    LogCapture log;
    const std::size_t loads = manager.Loads.size();
    // 4 is one past the last build scene and -1 one before the first. Each call gives one log
    // line, no load and no change of the current scene.
    manager.LoadSpecificScene(4);
    manager.LoadSpecificScene(-1);
    EXPECT_EQ(manager.Loads.size(), loads);
    EXPECT_EQ(log.Count("LoadSpecificScene"), 2);
    EXPECT_EQ(manager.GetCurrentLevelName(), "L3");
}

TEST_F(SceneProgression, BonusSceneShowsItsNameAndCannotBeFailed) {
    const SceneSetup setup{
        {Entry("Startup"), Entry("L1"), Entry("Gift", ESceneType::Bonus, INT_MAX, "Bonus Round")}};
    RecordingSceneManager& manager = Launch(setup);
    // Gift belongs to the regular part and comes up by walking, without a request, unlike a
    // special scene; its bonus kind still rules out failing it.
    EXPECT_EQ(Next(manager, 1), Names{"Gift"});
    EXPECT_TRUE(manager.GetIsCurrentSceneBonusLevel());
    EXPECT_FALSE(manager.GetIsLevelFailableOrWinable());
    EXPECT_EQ(manager.GetCurrentSceneHumanReadableName(), "Bonus Round");
}

TEST_F(SceneProgression, DebugResetRestartsTheProgressionAndAnnouncesIt) {
    NewWorld();
    world->CreateObject("Subjects").AddComponent<CSubjectCreator>();
    auto& manager =
        world->CreateObject("SceneManager").AddComponent<RecordingSceneManager>(ThreeLevels());
    auto& user_data = world->CreateObject("App").AddComponent<CUserPersistentData>();
    CSOA::Subscribe(CGameSubjects::ResetAllNonvolatileData, &user_data, true);
    world->Frame();
    Next(manager, 4);
    ASSERT_EQ(manager.GetLoopCount(), 1);
    ASSERT_EQ(prefs.Int("IsInit"), 1);

    platform::Input& input = world->GetInput();
    input.FeedKey(platform::KeyCode::Backspace, true);  // without Shift: nothing
    world->Frame();
    // The key goes up and a frame runs, so the attempt with Shift begins with a new press of
    // Backspace and not with a key still held.
    input.FeedKey(platform::KeyCode::Backspace, false);
    world->Frame();
    EXPECT_EQ(manager.GetLoopCount(), 1);

    input.FeedKey(platform::KeyCode::LeftShift, true);
    input.FeedKey(platform::KeyCode::Backspace, true);
    world->Frame();
    EXPECT_EQ(manager.GetLoopCount(), 0);
    EXPECT_EQ(manager.GetCurrentSceneInd(), 1);
    EXPECT_EQ(manager.GetLastSceneInd(), 1);
    EXPECT_EQ(manager.GetLastFoundSceneInd(), 1);
    EXPECT_EQ(manager.GetTotalUniqueLevelPlayed(), 0);
    for (const char* scene : {"L1", "L2", "L3"}) {
        EXPECT_EQ(prefs.Int(std::string("scene_name_") + scene + "_CurrentShowupCount"), 0);
    }
    EXPECT_EQ(prefs.Int("LoopCount"), 0);
    EXPECT_EQ(prefs.Int("IsInit"), 0) << "the persistent data heard the reset";
    // CSOA is reached through static calls, so a subscription could outlive this test's world and
    // refer to a component that is gone.
    CSOA::Unsubscribe(CGameSubjects::ResetAllNonvolatileData, &user_data);
    CSOA::Reset();
}

TEST_F(SceneProgression, SecondManagerStaysIdleAndOnlyTheFirstSurvivesLoads) {
    RecordingSceneManager& first = Launch(ThreeLevels());
    LogCapture log;
    auto& second =
        world->CreateObject("Another").AddComponent<RecordingSceneManager>(ThreeLevels());
    world->Frame();
    EXPECT_EQ(CSceneManagerBase::Instance.Get(), &first);
    EXPECT_TRUE(second.Loads.empty());
    EXPECT_TRUE(first.GetSceneObject().IsDontDestroyOnLoad());
    EXPECT_FALSE(second.GetSceneObject().IsDontDestroyOnLoad());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "already running"));
    EXPECT_EQ(first.Loads, Names{"L1"});
}

TEST_F(SceneProgression, ResolutionScaleAsksForAFractionOfTheInitialScreen) {
    struct Case {
        const char* name;
        bool active;
        float percent;
        int width;  // 0: nothing asked
        int height;
    };
    // The full case shows a start screen of 1080 x 1920. 33.3 percent gives 359.64 x 639.36, cut
    // to 359 x 639. NaN has its own case because comparisons of less or greater with it are false,
    // so a check for too low or too high alone would let it pass.
    const Case cases[] = {
        {"half", true, 50.0f, 540, 960},
        {"cut toward zero", true, 33.3f, 359, 639},
        {"full", true, 100.0f, 1080, 1920},
        {"switched off", false, 50.0f, 0, 0},
        {"zero", true, 0.0f, 0, 0},
        {"above the screen", true, 150.0f, 0, 0},
        {"not a number", true, std::nanf(""), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        LogCapture log;
        RecordingSceneManager& manager = Launch(ThreeLevels(), [&](RecordingSceneManager& m) {
            m.ResolutionScaleIsActive = c.active;
            m.ResolutionScale = c.percent;
        });
        const platform::Screen& screen = manager.GetWorld().GetScreen();
        EXPECT_EQ(screen.RequestedWidth, c.width);
        EXPECT_EQ(screen.RequestedHeight, c.height);
        EXPECT_EQ(screen.RequestedFullScreen, c.width != 0);
        EXPECT_EQ(log.Contains(platform::LogLevel::Error, "ResolutionScale"),
                  c.active && c.width == 0);
    }
}

TEST_F(SceneProgression, EveryLoadClosesTheRemoteConfigGateAndTheNextStopsMeasuring) {
    NewWorld();
    auto& remote = world->CreateObject("Remote").AddComponent<CRemoteConfigManagerBase>();
    auto& analyzer = world->CreateObject("Perf").AddComponent<CPerformanceAnalyzerBase>();
    auto& manager =
        world->CreateObject("SceneManager").AddComponent<RecordingSceneManager>(ThreeLevels());
    remote.SetCanPublishRemoteConfigData(true);
    world->Frame();
    EXPECT_FALSE(remote.GetCanPublishRemoteConfigData());

    const std::function<void()> loads[] = {
        [&] { manager.LoadNextScene(); },      [&] { manager.ReloadCurrentScene(false); },
        [&] { manager.ReloadScene(0); },       [&] { manager.LoadPreviousScene(); },
        [&] { manager.LoadSpecificScene(2); },
    };
    for (const auto& load : loads) {
        // Opened again before each call, or the gate closed by the call before would make the
        // check pass by itself.
        remote.SetCanPublishRemoteConfigData(true);
        load();
        EXPECT_FALSE(remote.GetCanPublishRemoteConfigData());
    }
    analyzer.SetPerformanceAnalyzerStart(true);
    // A reload stays in the same level and leaves the measurement running; moving on ends it. The
    // analyzer is therefore started once and checked after both, in this order.
    manager.ReloadCurrentScene(false);
    EXPECT_TRUE(analyzer.GetPerformanceAnalyzerStart());
    manager.LoadNextScene();
    EXPECT_FALSE(analyzer.GetPerformanceAnalyzerStart());
}

TEST_F(SceneProgression, AppVersionIsStoredWhenNewOrChanged) {
    struct Case {
        const char* name;
        const char* stored;  // null: none
        int changes;
    };
    const Case cases[] = {{"first run", nullptr, 0}, {"same", "1.0.0", 0}, {"older", "0.9", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope fresh;
        // A null stands for a player without a stored version: the current one is written, but
        // there is nothing it could differ from, so no change is reported.
        if (c.stored) fresh.Store().SetString("AppVersionKey", c.stored);
        NewWorld();
        auto& manager = world->CreateObject("SceneManager")
                            .AddComponent<VersionWatchingSceneManager>(ThreeLevels());
        // The version read in this world is 1.0.0. It is in the store after each case, and 0.9
        // alone leads to a call, with the pair (1.0.0, 0.9).
        manager.LoadAppVersion(1);
        EXPECT_EQ(fresh.Store().GetString("AppVersionKey"), "1.0.0");
        ASSERT_EQ(static_cast<int>(manager.Changes.size()), c.changes);
        if (c.changes) {
            EXPECT_EQ(manager.Changes[0], (std::pair<std::string, std::string>("1.0.0", c.stored)));
        }
    }
}

TEST_F(SceneProgression, WithoutASceneSystemALoadIsAnErrorLine) {
    NewWorld();
    LogCapture log;
    {
        // Holds back Awake until the inner block ends, so the scene list is in place when the
        // manager wakes; otherwise it would wake with an empty list.
        platform::World::AwakeSuspension configure_first(*world);
        world->CreateObject("SceneManager")
            .AddComponent<CProductSpecificSceneManager>()
            .SceneConfigEntries = ThreeLevels().Entries;
    }
    world->Frame();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no scene system to load \"L1\""));
    CSceneManagerBase::Instance->LoadSpecificScene(2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no scene system to load the scene at"));
}

}  // namespace

namespace {

TEST_F(SceneProgression, APinnedSceneIsPlayedByEveryLoadAndTheStoredProgressionStaysAsItWas) {
    struct Case {
        const char* name;
        const char* scene;
        int level_index;
        bool failable;
    };
    // Level numbers leave out the stored LoopCount of 2: L2 is 1 + 1 = 2, where two finished loops
    // of three levels would make it 8. Extra and Boss both come after L1, L2 and L3, so they give
    // 3 + 1 = 4.
    const Case cases[] = {
        {"a scene of the list keeps its place", "L2", 2, true},
        {"a scene out of the list plays as a regular one after it", "Extra", 4, true},
        {"a special scene keeps its kind", "Boss", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsScope stored;
        // A player in the second loop, in the middle of L3.
        for (const char* key : {"CurrentSceneInd", "LastSceneInd", "LastFoundSceneInd"}) {
            stored.Store().SetInt(key, 3);
        }
        stored.Store().SetInt("LoopCount", 2);
        stored.Store().SetInt("IsPreviousLevelCompleted", 1);
        // Taken once the values above are set. The snapshot holds the whole store, so a key that
        // is added counts as a change too.
        const platform::PrefValues before = stored.Store().Values();

        SceneSetup setup = ThreeLevels();
        setup.Entries.push_back(Entry("Boss", ESceneType::Special));
        setup.BuildSceneCount = 6;
        CSceneManagerBase::PinSceneForThisRun(c.scene);
        RecordingSceneManager& manager = Launch(setup);
        EXPECT_EQ(manager.GetPinnedScene(), c.scene);
        EXPECT_EQ(manager.GetCurrentLevelName(), c.scene);
        EXPECT_EQ(manager.GetLevelIndex(), c.level_index);
        EXPECT_EQ(manager.GetIsLevelFailableOrWinable(), c.failable);

        manager.SetIsPreviousLevelCompleted(true);
        manager.LoadNextScene();
        manager.ReloadCurrentScene(true);
        manager.ReloadScene(0);
        manager.LoadSpecificScene(1);
        manager.LoadPreviousScene();
        EXPECT_EQ(manager.Loads, Names(6, c.scene));
        EXPECT_EQ(manager.GetLevelIndex(), c.level_index) << "next plays the same level again";
        EXPECT_EQ(manager.GetTotalLevelPlayedInSession(), 3) << "next and the two reloads";
        EXPECT_EQ(stored.Store().Values(), before);
    }
}

TEST_F(SceneProgression, APinRequestIsTakenOnceByTheManagerThatWakes) {
    CSceneManagerBase::PinSceneForThisRun("L3");
    EXPECT_EQ(Launch(ThreeLevels()).Loads, Names{"L3"});
    // Both launches share the fixture's store. The pinned run left no progression there, so the
    // second counts as a first launch and starts at L1, not at or after L3.
    EXPECT_EQ(Launch(ThreeLevels()).Loads, Names{"L1"}) << "the next launch is the normal game";
}

}  // namespace
