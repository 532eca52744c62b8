#include "services/analytics/CGameAnalyticsImplementor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "app/subjects/CSubjectCreator.h"
#include "platform/scene/World.h"
#include "platform/sdk/analytics/FacebookStandIn.h"
#include "platform/sdk/analytics/GameAnalyticsStandIn.h"
#include "services/analytics/CFacebookAnalyticsImplementor.h"
#include "services/remoteconfig/CRemoteConfigObserverArgs.h"
#include "support/LogCapture.h"

namespace {

using nlohmann::json;
using platform::GameAnalyticsStandIn;

// The calls the shared GameAnalytics stand-in took, as (call, args) without the status lines of
// the start-up.
std::vector<json> AcceptedCalls(const platform::SdkCallLog& log) {
    std::vector<json> calls;
    for (const std::string& line : log.Lines()) {
        json call = json::parse(line);
        // The status is checked before the start-up calls are filtered out, so a refused start-up
        // fails the test too. A refused event is still collected, and the later comparison shows
        // the whole sequence.
        EXPECT_EQ(call["status"], "accepted") << line;
        // Waking the back-end makes these calls in every scene; dropping them lets each expected
        // list hold just the events its test asked for.
        if (call["call"] == "ConfigureAvailableCustomDimensions" || call["call"] == "Initialize") {
            continue;
        }
        calls.push_back({{"call", call["call"]}, {"args", call["args"]}});
    }
    return calls;
}

// Leaves the "value" key out instead of setting it to 0. Whole JSON objects are compared, so an
// event sent with a value of 0 would not match this one.
json Design(const std::string& id) {
    return {{"call", "NewDesignEvent"}, {"args", {{"eventId", id}}}};
}
// nlohmann compares integers and floating-point numbers by value, so 120 given here matches a
// logged 120 as well as 120.0.
json Design(const std::string& id, float value) {
    return {{"call", "NewDesignEvent"}, {"args", {{"eventId", id}, {"value", value}}}};
}

// A fresh GameAnalytics SDK and the back-end woken on "GameAnalytics" with its keys and one
// experiment name allowed in every custom dimension.
struct GameAnalyticsScene {
    GameAnalyticsScene() {
        // The SDK outlives each scene's world, so it is emptied before the back-end wakes; a reset
        // after the wake would wipe out the start-up as well.
        GameAnalyticsStandIn::Shared().Reset();
        world.CreateObject("Subjects").AddComponent<CSubjectCreator>();
        platform::SceneObject& object = world.CreateObject("GameAnalytics");
        // Kept inactive while the fields are filled in: the component wakes when its object is
        // activated, and by then the keys and the allowed dimension values must be in place.
        object.SetActive(false);
        ga = &object.AddComponent<CGameAnalyticsImplementor>();
        ga->GameKey = std::string(32, 'a');
        ga->SecretKey = std::string(40, 'b');
        ga->CustomDimensions01 = ga->CustomDimensions02 = ga->CustomDimensions03 = {"E"};
        object.SetActive(true);
    }
    // The body of a destructor runs before the members are destroyed, so the back-end is still
    // alive while the SDK is reset.
    ~GameAnalyticsScene() { GameAnalyticsStandIn::Shared().Reset(); }
    std::vector<json> Calls() const { return AcceptedCalls(GameAnalyticsStandIn::Shared().Log()); }

    platform::World world;
    CGameAnalyticsImplementor* ga = nullptr;
};

TEST(GameAnalyticsImplementor, DesignIdsJoinTheNameAndTheNamedParts) {
    using Segment = CGameAnalyticsImplementor::SSegment;
    // Each part becomes name_value with a ':' in front, in the order given.
    EXPECT_EQ(CGameAnalyticsImplementor::DesignEventId(
                  "levelskipped", {Segment{"level", "3"}, Segment{"reallevel", "5"}}),
              "levelskipped:level_3:reallevel_5");
    // An empty name drops the whole part, even when it has a value, as "ignored" shows. A space
    // inside a value is kept, so four parts give two segments.
    EXPECT_EQ(CGameAnalyticsImplementor::DesignEventId(
                  "custom", {Segment{"a", "1"}, Segment{"", ""}, Segment{"c", "x y"},
                             Segment{"", "ignored"}}),
              "custom:a_1:c_x y")
        << "unused positions are left out with their ':'";
}

TEST(GameAnalyticsImplementor, SendsTheProgressionAndDesignEventsOfALevel) {
    GameAnalyticsScene scene;
    ASSERT_TRUE(scene.ga->GetIsReady());
    CAnalyticsData data;
    // The three numbers differ to show where each argument goes: 3 is the level, 120 the event's
    // value and 5 the real level, giving level_3:reallevel_5 with value 120.
    scene.ga->LevelSkipped(3, 120, 5, data);
    scene.ga->LevelStarted(2, 40, 2, data);
    scene.ga->LevelRestarted(2, 40, 2, data);
    scene.ga->LogPlayTime(2, true, 12.5f, 2);
    scene.ga->LogIngameCurrency(2, 2, 388);
    scene.ga->LogGamePlayScreenTouchStart(2, 2, 7);
    // The id names the average and the minimum class. The third class, FPS_GET100, shows up in
    // neither the id nor the value.
    scene.ga->LogFPS(2, 2, 58.5f, EFPSClass::FPS_GET55LT60, EFPSClass::FPS_GET30LT35,
                     EFPSClass::FPS_GET100);
    // Of the calls above, only the level start becomes a progression event. Its level 2 and real
    // level 2 fill the second and third progression, and the 40 goes out as the score.
    const json start = {{"call", "NewProgressionEvent"},
                        {"args",
                         {{"status", "Start"},
                          {"progression01", "world01"},
                          {"progression02", "level2"},
                          {"progression03", "reallevel2"},
                          {"score", 40}}}};
    // Ids are compared character for character, spellings such as "currecy" and
    // "gameplytouchstart" included, so respelling one changes the event that is sent and has to be
    // done here too. The currency amount 388 is both in the id and the value, while the touch zone
    // is in the id alone.
    EXPECT_EQ(
        scene.Calls(),
        (std::vector<json>{
            Design("levelskipped:level_3:reallevel_5", 120),
            start,
            Design("levelrestarted:level_2:reallevel_2", 40),
            Design("levelplaytime:level_2:reallevel_2:iswin_True", 12.5f),
            Design("ingamecurrency:level_2:reallevel_2:currecy_388", 388),
            Design("gameplytouchstart:level_2:reallevel_2:zone_7"),
            Design("fps:level_2:reallevel_2:avefpslclass_FPS_GET55LT60:minfpslclass_FPS_GET30LT35",
                   58.5f),
        }));
}

TEST(GameAnalyticsImplementor, AdsAreAdEventsWithTheirDesignEventsExceptAClose) {
    GameAnalyticsScene scene;
    scene.ga->RequestAdDisplay(1, 1, EAdType::RewardedVideo, "CoinMultiplier", 3.0f);
    // The ad event carries the type as "Interstitial", while the design id uses the enumerator's
    // own spelling, "Intersitial"; the two texts must not be merged.
    scene.ga->LogAdDiplayed(1, 1, EAdType::Intersitial, "LevelEndIntersitial", 4.0f);
    scene.ga->LogAdClosed(1, 1, EAdType::Intersitial, "LevelEndIntersitial", 5.0f);
    scene.ga->LogRewardFromRewardedAd(1, 1, 0, "CoinMultiplier", 60, 6.0f);
    const auto ad = [](const char* action, const char* type, const char* placement) {
        return json{{"call", "NewAdEvent"},
                    {"args",
                     {{"adAction", action},
                      {"adType", type},
                      {"adSdkName", "applovin"},
                      {"adPlacement", placement}}}};
    };
    // Four calls give six events: the request sends an ad event alone, the close a design event
    // alone, and the display and the reward send both, ad event first. The last float of a call is
    // the value of its design event, so the request's 3.0 goes nowhere.
    EXPECT_EQ(
        scene.Calls(),
        (std::vector<json>{
            ad("Request", "RewardedVideo", "CoinMultiplier"),
            ad("Show", "Interstitial", "LevelEndIntersitial"),
            Design(
                "adisplay:level_1:reallevel_1:adtype_Intersitial:adplacement_LevelEndIntersitial",
                4.0f),
            Design(
                "adclosed:level_1:reallevel_1:adtype_Intersitial:adplacement_LevelEndIntersitial",
                5.0f),
            ad("RewardReceived", "RewardedVideo", "CoinMultiplier"),
            Design("adrewardreceived:level_1:reallevel_1:adplacement_CoinMultiplier:reward_60",
                   6.0f),
        }));
}

TEST(GameAnalyticsImplementor, TheExperimentNameBecomesEveryCustomDimension) {
    GameAnalyticsScene scene;
    CObserverArgs other;
    CSOA::Publish(CGameSubjects::GameStarted, other);  // another subject: nothing
    CRemoteConfigObserverArgs loaded;
    loaded.ExperimentName = "E";
    CSOA::Publish(CGameSubjects::RemoteConfigDataLoaded, loaded);
    const auto dimension = [](int slot) {
        return json{{"call", "SetCustomDimension"}, {"args", {{"slot", slot}, {"value", "E"}}}};
    };
    // One publish fills slots 1 to 3 in that order. Had the GameStarted publish caused a call, it
    // would stand before these three and fail the comparison.
    EXPECT_EQ(scene.Calls(), (std::vector<json>{dimension(1), dimension(2), dimension(3)}));
}

TEST(FacebookAnalyticsImplementor, SendsAppEventsOnlyOnceTheSdkIsInitialised) {
    testsupport::LogCapture log;
    platform::FacebookStandIn& facebook = platform::FacebookStandIn::Shared();
    facebook.Reset();
    platform::World world;
    auto& backend = world.CreateObject("Facebook").AddComponent<CFacebookAnalyticsImplementor>();
    CAnalyticsData data;
    backend.LevelStarted(1, 10, 1, data);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "FB Not Init"));
    EXPECT_TRUE(facebook.Log().Lines().empty()) << "nothing reaches the SDK before its start";

    facebook.Init("app", {});
    backend.LevelStarted(1, 10, 1, data);
    // The 7 passed here is not among the parameters expected below, which are level, stage and
    // score.
    backend.OnStageFailed(1, 2, 7, 10, 1);
    backend.LogAppLaunched(1, 1);  // not a Facebook event: dropped quietly
    ASSERT_EQ(facebook.Log().Lines().size(), 3u);
    const json started = json::parse(facebook.Log().Lines()[1]);
    EXPECT_EQ(started["args"]["logEvent"], "level_started");
    EXPECT_EQ(started["args"]["parameters"], (json{{"level", 1}, {"score", 10}}));
    const json stage = json::parse(facebook.Log().Lines()[2]);
    EXPECT_EQ(stage["args"]["parameters"], (json{{"level", 1}, {"stage", 2}, {"score", 10}}));
    facebook.Reset();
}

}  // namespace
