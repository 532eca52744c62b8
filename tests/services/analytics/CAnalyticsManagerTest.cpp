/*
 * Checks how CAnalyticsManager spreads each event over its first and additional back-ends, and
 * what happens when one is missing, unready, of the wrong type or throwing. AnalyticsScene
 * prepares a start-up scene list and an inactive manager; a test assigns the back-ends, calls
 * Wake() and then triggers events. The recording back-ends share one journal, so its entries show
 * the order across back-ends as well as the calls made. The touch zones and the suite's attempt
 * number are checked from tables of inputs.
 */
#include "services/analytics/CAnalyticsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/sdk/analytics/GameAnalyticsStandIn.h"
#include "progression/ProgressionTestSupport.h"
#include "services/analytics/CGameAnalyticsImplementor.h"
#include "services/analytics/CZephAnayticsSuiteImplementor.h"
#include "support/LogCapture.h"

namespace {

using Journal = std::vector<std::string>;
using progressiontest::Entry;
using progressiontest::RecordingSceneManager;

// Notes "<name>.<call> level/reallevel/attempt" for each call, and spoils the additional data it
// is given, to show that the next back-end gets a fresh one.
class RecordingBackEnd : public platform::Component, public IAnalytics {
public:
    // The journal is held by reference so that several back-ends can write into the same one.
    RecordingBackEnd(std::string name, Journal& journal)
        : name_(std::move(name)), journal_(journal) {}

    void LevelStarted(int level, int, int real_level, CAnalyticsData& data) override {
        Level("LevelStarted", level, real_level, data);
    }
    void LevelRestarted(int level, int, int real_level, CAnalyticsData& data) override {
        Level("LevelRestarted", level, real_level, data);
    }
    void LogSpecialLevelPlay(int, int, const std::string& level_name) override {
        Note("LogSpecialLevelPlay " + level_name);
    }
    void LogAppState(int, int, const std::string& app_state) override {
        Note("LogAppState " + app_state);
    }
    // The question itself is noted, which lets a test see which back-ends were asked at all.
    bool GetIsReady() override {
        Note("GetIsReady");
        return Ready;
    }

    bool Ready = true;

private:
    void Level(const char* call, int level, int real_level, CAnalyticsData& data) {
        // An attempt is accepted only if the data holds exactly one entry and that entry is an
        // integer; get_if gives null for any other kind.
        const int* attempt = data.size() == 1 ? std::get_if<int>(&data[0].Value) : nullptr;
        Note(std::string(call) + " " + std::to_string(level) + "/" + std::to_string(real_level) +
             "/" + (attempt ? std::to_string(*attempt) : "spoilt"));
        // Were the same data passed on, the next back-end would find two entries and note
        // "spoilt": after "A.LevelStarted 1/2/1" would come "B.LevelStarted 1/2/spoilt".
        data.push_back({"spoilt", true});
    }
    void Note(const std::string& call) { journal_.push_back(name_ + "." + call); }

    std::string name_;
    Journal& journal_;
};

class NotABackEnd : public platform::Component {};

// A start-up with a special scene "Bonus" at position 2 as the scene being played, and the
// manager on "Analytics" with back-ends "A" (the first) and "B" (an additional one).
struct AnalyticsScene {
    AnalyticsScene() {
        RecordingSceneManager& scenes =
            world.CreateObject("SceneManager")
                .AddComponent<RecordingSceneManager>(progressiontest::SceneSetup{
                    {Entry("Startup"), Entry("L1"), Entry("Bonus", ESceneType::Special)}});
        world.Frame();
        // Index 2 is "Bonus", after "Startup" at 0 and "L1" at 1. It is set after the frame so
        // that nothing done during start-up can overwrite it.
        scenes.LastSceneInd = 2;
        platform::SceneObject& object = world.CreateObject("Analytics");
        // Inactive before the manager is added, so a test can fill in the back-end fields before
        // it wakes.
        object.SetActive(false);
        manager = &object.AddComponent<CAnalyticsManager>();
        a = &object.AddComponent<RecordingBackEnd>("A", journal);
        b = &object.AddComponent<RecordingBackEnd>("B", journal);
    }
    void Wake() { manager->GetSceneObject().SetActive(true); }

    // Declared first, so the preferences are set up before the world and outlive it and its
    // components.
    progressiontest::PrefsScope prefs;
    platform::World world;
    Journal journal;
    CAnalyticsManager* manager = nullptr;
    RecordingBackEnd* a = nullptr;
    RecordingBackEnd* b = nullptr;
};

TEST(AnalyticsManager, ARestartInASpecialSceneReachesEveryBackEndStepByStep) {
    testsupport::LogCapture log;
    AnalyticsScene scene;
    scene.manager->AnalyticsProvider = scene.a;
    scene.manager->AdditionalAnalyticsProvider = {{}, scene.b};  // the empty entry is skipped
    scene.Wake();

    // A restart is reported as a start followed by a restart, each with its own special-level
    // call. Each of these four steps goes to A and then B before the next begins, which makes
    // eight entries.
    scene.manager->OnLevelRestarted();

    // The level number counts the regular scenes before; the real level is the scene's index.
    const int level = scene.manager->ReadContext().Level;
    const std::string ctx = std::to_string(level) + "/2/";
    // The same attempt number is expected in both events, so the restart must not count another
    // attempt between them.
    const int attempt = scene.manager->ReadContext().AttemptCount;
    const std::string started = "LevelStarted " + ctx + std::to_string(attempt);
    const std::string restarted = "LevelRestarted " + ctx + std::to_string(attempt);
    EXPECT_EQ(scene.journal,
              (Journal{"A." + started, "B." + started, "A.LogSpecialLevelPlay Bonus",
                       "B.LogSpecialLevelPlay Bonus", "A." + restarted, "B." + restarted,
                       "A.LogSpecialLevelPlay Bonus", "B.LogSpecialLevelPlay Bonus"}));
    EXPECT_EQ(scene.manager->ReadContext().Stage, -1) << "no game manager";
    // One line is logged for each back-end reached: two for the start, and four for the special
    // level because that step runs twice.
    EXPECT_EQ(log.Count("CAnalyticsManager OnLevelStarted Level: " + std::to_string(level) +
                        " score: 0 reallevel: 2"),
              2);
    EXPECT_EQ(log.Count("CAnalyticsManager LogSpecialLevelPlay Level: " + std::to_string(level) +
                        "SpecialLevelName: Bonus reallevel: 2"),
              4);
}

// The log lines belong to the sending, so with no back-end there are none. Readiness is true
// because there is nobody to wait for.
TEST(AnalyticsManager, WithoutBackEndsNothingIsSentOrWrittenAndItIsReady) {
    testsupport::LogCapture log;
    AnalyticsScene scene;
    scene.Wake();
    scene.manager->OnLevelRestarted();
    scene.manager->LogAppLaunched();
    scene.manager->OnApplicationQuit();
    EXPECT_TRUE(scene.journal.empty());
    EXPECT_EQ(log.Count("CAnalyticsManager"), 0);
    EXPECT_TRUE(scene.manager->GetIsReady());
}

TEST(AnalyticsManager, ReadinessStopsAtTheFirstBackEndThatIsNotReady) {
    AnalyticsScene scene;
    scene.manager->AnalyticsProvider = scene.a;
    scene.manager->AdditionalAnalyticsProvider = {scene.b};
    scene.a->Ready = false;
    scene.Wake();
    EXPECT_FALSE(scene.manager->GetIsReady());
    // B is ready but must not even be asked, since A has already settled the answer.
    EXPECT_EQ(scene.journal, Journal{"A.GetIsReady"});
}

TEST(AnalyticsManager, AComponentThatIsNoBackEndIsReportedAndLeftOut) {
    testsupport::LogCapture log;
    AnalyticsScene scene;
    // A component of any type can be put in this field, so whether it implements IAnalytics shows
    // only at run time. The bad first entry must not keep B from being served.
    scene.manager->AnalyticsProvider = &scene.manager->GetSceneObject().AddComponent<NotABackEnd>();
    scene.manager->AdditionalAnalyticsProvider = {scene.b};
    scene.Wake();
    scene.manager->OnApplicationPause(true);
    EXPECT_EQ(scene.journal, Journal{"B.LogAppState paused"});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "does not implement IAnalytics"));
}

TEST(AnalyticsManager, AppStatesAreNamedAsTheServicesExpect) {
    AnalyticsScene scene;
    scene.manager->AnalyticsProvider = scene.a;
    scene.Wake();
    scene.manager->OnApplicationPause(true);
    scene.manager->OnApplicationPause(false);
    scene.manager->OnApplicationFocus(true);
    scene.manager->OnApplicationFocus(false);
    scene.manager->OnApplicationQuit();
    // The exact strings matter, including "notpaused" for the end of a pause; a change to any of
    // them changes what the back-ends receive.
    EXPECT_EQ(scene.journal,
              (Journal{"A.LogAppState paused", "A.LogAppState notpaused", "A.LogAppState focused",
                       "A.LogAppState unfocused", "A.LogAppState quit"}));
}

TEST(AnalyticsManager, TouchZonesCountFromTheBottomLeftStripByStrip) {
    struct Case {
        const char* name;
        platform::Vec3 pixel;
        int zone;
    };
    // The expected zones follow from 4 columns of 270 pixels and 6 strips of 320, numbered as
    // strip * 4 + column + 1. Pixel (1079, 1919) lies in strip 5 and column 3, giving 20 + 3 + 1 =
    // 24. Pixel (1080, 1920) falls into strip 6 and column 4, giving 24 + 4 + 1 = 29, beyond the
    // last real zone.
    const Case cases[] = {
        {"bottom-left corner", {0, 0, 0}, 1},
        {"last of the bottom strip", {1079, 0, 0}, 4},
        {"second column", {270, 0, 0}, 2},
        {"second strip", {0, 320, 0}, 5},
        {"top-right corner", {1079, 1919, 0}, 24},
        {"past the screen: not clamped", {1080, 1920, 0}, 29},
    };
    AnalyticsScene scene;  // the world's screen is 1080 x 1920
    scene.Wake();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scene.manager->GetSceenTouchZone(c.pixel), c.zone);
    }
}

// The GameAnalytics SDK as a service that breaks on every event.
class ThrowingGameAnalytics : public platform::GameAnalyticsStandIn {
public:
    void NewProgressionEvent(platform::GAProgressionStatus, const std::string&, const std::string&,
                             const std::string&, int) override {
        // Thrown from inside the service call, so the exception has to be caught between here and
        // the manager's caller.
        throw std::runtime_error("network down");
    }
};

TEST(AnalyticsManager, ABackEndWhoseServiceThrowsDisturbsNeitherTheCallerNorTheNextBackEnd) {
    testsupport::LogCapture log;
    ThrowingGameAnalytics broken;
    // The API keeps a pointer to this local object. The inner block destroys the scene while the
    // service is still installed, and the pointer is withdrawn before the object goes out of
    // scope.
    platform::GameAnalyticsApi::Install(&broken);
    {
        AnalyticsScene scene;
        auto& ga = scene.manager->GetSceneObject().AddComponent<CGameAnalyticsImplementor>();
        scene.manager->AnalyticsProvider = &ga;
        scene.manager->AdditionalAnalyticsProvider = {scene.b};
        scene.Wake();
        EXPECT_NO_THROW(scene.manager->OnLevelStarted());
        // B still hears of the level, and the special-scene step after the loop still runs.
        ASSERT_EQ(scene.journal.size(), 2u);
        // A search with rfind limited to position 0 tests for a prefix, which leaves the level and
        // attempt numbers open.
        EXPECT_EQ(scene.journal[0].rfind("B.LevelStarted", 0), 0u);
        EXPECT_EQ(scene.journal[1], "B.LogSpecialLevelPlay Bonus");
    }
    platform::GameAnalyticsApi::Install(nullptr);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error,
                     "CGameAnalyticsImplementor: NewProgressionEvent failed (network down)"));
}

TEST(AnalyticsManager, TheSuiteTakesTheAttemptFromTheAdditionalDataOrCountsOne) {
    struct Case {
        const char* name;
        CAnalyticsData data;
        int attempt;
    };
    // The fallback is 1, not 0, and it applies whenever no integer is stored under "attemptcount".
    // The text "4" is a different kind of value and is not converted, so it counts as 1 as well.
    const Case cases[] = {
        {"no entry", {}, 1},
        {"an integer entry", {{"attemptcount", 4}}, 4},
        {"an entry of another kind", {{"attemptcount", std::string("4")}}, 1},
        {"other entries only", {{"score", 9}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CZephAnayticsSuiteImplementor::AttemptNumberOf(c.data), c.attempt);
    }
}

}  // namespace
