#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sdk/analytics/AdjustStandIn.h"
#include "platform/sdk/analytics/FacebookStandIn.h"
#include "platform/sdk/analytics/GameAnalyticsStandIn.h"
#include "platform/sdk/analytics/JsonLineWriter.h"

namespace {

using nlohmann::json;
using namespace platform;

// The last recorded call: "accepted", or the reason it was rejected.
std::string Outcome(const SdkCallLog& log) {
    // back() on an empty list is undefined, so an empty log gets its own text, which starts none
    // of the outcomes expected below.
    if (log.Lines().empty()) return "nothing recorded";
    const json call = json::parse(log.Lines().back());
    // The call is a const json, and operator[] on a const object needs the key to exist, so the
    // reason is read only once the status is known to be something else.
    return call["status"] == "accepted" ? "accepted" : call["reason"].get<std::string>();
}

// One table row. The lambda captures the test's locals by reference, which is fine because the
// table is run before the test's scope ends.
struct Case {
    const char* name;
    std::function<void()> call;
    std::string outcome;  // "accepted" or the start of the reason
};

// Runs the rows in order. rfind with position 0 can match only at the very start, so it is a
// prefix test: "event id segment 2" fits any reason that begins that way, and a mismatch gives
// npos instead of 0.
void ExpectOutcomes(const SdkCallLog& log, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the newest line is read afterwards, so each call has to record a line of its own
        // for its row to mean anything.
        c.call();
        EXPECT_EQ(Outcome(log).rfind(c.outcome, 0), 0u) << Outcome(log);
    }
}

class GameAnalyticsChecks : public testing::Test {
protected:
    GameAnalyticsChecks() {
        // Has to come before Initialize, which closes the configuration; the last row of the
        // argument test expects a refusal afterwards. Only slot 1 gets values, which leaves slot 2
        // for the row about a dimension with none.
        ga.ConfigureAvailableCustomDimensions(1, {"control", "variant_a"});
        // The key lengths are the ones a start accepts, 32 and 40; a start with other lengths is
        // refused, as the test further down shows.
        ga.Initialize(std::string(32, 'k'), std::string(40, 's'));
    }
    GameAnalyticsStandIn ga;
};

TEST_F(GameAnalyticsChecks, DesignEventIds) {
    // The longest segment that is accepted. One more character makes the row for a segment that is
    // too long.
    const std::string segment64(64, 'x');
    // Segments are split at colons and counted from 1. "a::b" gives "a", "" and "b", so segment 2
    // is at fault, while an empty id is one empty segment and fails at segment 1. The accepted
    // long id splits into "a", "b c", "d-e_f.g", "(h)!?" and the 64 letters, which is exactly the
    // limit of five.
    ExpectOutcomes(
        ga.Log(),
        {
            {"one segment", [&] { ga.NewDesignEvent("applaunched"); }, "accepted"},
            {"five segments of the allowed characters",
             [&] { ga.NewDesignEvent("a:b c:d-e_f.g:(h)!?:" + segment64, 1.5f); }, "accepted"},
            {"six segments", [&] { ga.NewDesignEvent("a:b:c:d:e:f"); },
             "event id has more than 5 segments"},
            {"an empty segment", [&] { ga.NewDesignEvent("a::b"); }, "event id segment 2 must be"},
            {"a segment too long", [&] { ga.NewDesignEvent("a:" + segment64 + "x"); },
             "event id segment 2"},
            {"a character outside the set", [&] { ga.NewDesignEvent("exception:a/b"); },
             "event id segment 2"},
            {"empty", [&] { ga.NewDesignEvent(""); }, "event id segment 1"},
        });
}

TEST_F(GameAnalyticsChecks, ProgressionAdAndDimensionArguments) {
    const auto start = GAProgressionStatus::Start;
    // An empty string means that a progression segment is not given, so an empty second with a
    // filled third is a gap. The name of 33 and the placement of 65 are each one over their limit.
    // An empty value clears dimension slot 1, yet slot 4 is refused with the same empty value, so
    // the slot number is checked in that case too.
    ExpectOutcomes(
        ga.Log(),
        {
            {"three segments",
             [&] { ga.NewProgressionEvent(start, "world01", "level2", "reallevel2", 5); },
             "accepted"},
            {"one segment", [&] { ga.NewProgressionEvent(start, "world01", "", "", 0); },
             "accepted"},
            {"a gap", [&] { ga.NewProgressionEvent(start, "world01", "", "reallevel2", 0); },
             "progression segments must be given in order"},
            {"no first segment", [&] { ga.NewProgressionEvent(start, "", "level2", "", 0); },
             "progression segments must be given in order"},
            {"no status",
             [&] { ga.NewProgressionEvent(GAProgressionStatus::Undefined, "w", "", "", 0); },
             "progression status must be"},
            {"an ad event",
             [&] { ga.NewAdEvent(GAAdAction::Show, GAAdType::Interstitial, "applovin", "End"); },
             "accepted"},
            {"an action off the list",
             [&] { ga.NewAdEvent(static_cast<GAAdAction>(9), GAAdType::Banner, "applovin", "p"); },
             "ad action must be"},
            {"no ad type",
             [&] { ga.NewAdEvent(GAAdAction::Show, GAAdType::Undefined, "applovin", "p"); },
             "ad type must be"},
            {"an SDK name of 33",
             [&] { ga.NewAdEvent(GAAdAction::Show, GAAdType::Banner, std::string(33, 'a'), "p"); },
             "ad SDK name must be at most 32"},
            {"a placement of 65",
             [&] { ga.NewAdEvent(GAAdAction::Show, GAAdType::Banner, "a", std::string(65, 'p')); },
             "ad placement must be at most 64"},
            {"a configured dimension value", [&] { ga.SetCustomDimension(1, "variant_a"); },
             "accepted"},
            {"clearing a dimension", [&] { ga.SetCustomDimension(1, ""); }, "accepted"},
            {"a value not configured", [&] { ga.SetCustomDimension(1, "variant_b"); },
             "value is not among the configured values"},
            {"a dimension with no values", [&] { ga.SetCustomDimension(2, "control"); },
             "value is not among the configured values"},
            {"a fourth dimension", [&] { ga.SetCustomDimension(4, ""); }, "custom dimension slot"},
            {"dimensions after the start", [&] { ga.ConfigureAvailableCustomDimensions(2, {"x"}); },
             "custom dimensions must be configured before"},
        });
}

TEST(GameAnalyticsStandIn, TakesNoEventBeforeItsStartAndNeverRecordsTheKeys) {
    GameAnalyticsStandIn ga;
    // The order matters: a refused start must leave the object unstarted, or the row with the
    // proper keys would get "already initialised" instead of "accepted".
    ExpectOutcomes(
        ga.Log(),
        {
            {"an event first", [&] { ga.NewDesignEvent("applaunched"); }, "not initialised"},
            {"a short game key", [&] { ga.Initialize("abc", std::string(40, 's')); },
             "game key must be 32 characters, not 3"},
            {"no secret key", [&] { ga.Initialize(std::string(32, 'k'), ""); },
             "secret key must be 40 characters, not 0"},
            {"the keys", [&] { ga.Initialize(std::string(32, 'k'), std::string(40, 's')); },
             "accepted"},
            {"again", [&] { ga.Initialize(std::string(32, 'k'), std::string(40, 's')); },
             "already initialised"},
        });
    // Refused calls are searched as well as accepted ones. Looking for four letters instead of all
    // 32 also catches a key that was cut short before it was written.
    for (const std::string& line : ga.Log().Lines()) {
        EXPECT_EQ(line.find("kkkk"), std::string::npos) << line;
    }
    // The newest line is the refused second start, so the key is replaced by the marker in refused
    // calls too.
    EXPECT_EQ(json::parse(ga.Log().Lines().back())["args"]["gameKey"], "<set>");
}

TEST(FacebookStandIn, AppEventsAreCheckedAsTheSdkChecksThem) {
    FacebookStandIn fb;
    const std::string name40(40, 'n');
    SdkParams many;
    // Counts from 0 to 25, which makes 26 parameters, one over the limit of 25.
    for (int i = 0; i < 26; ++i) many.push_back({"p" + std::to_string(i), i});
    // The first three rows need an unstarted object, and the empty app id must leave it so for the
    // start that follows. The name with a dash and a space is 37 letters plus three characters,
    // exactly 40; the next longer one has 41. A dash is allowed inside a name but not in front,
    // unlike an underscore.
    ExpectOutcomes(
        fb.Log(),
        {
            {"an event first", [&] { fb.LogAppEvent("level_started", std::nullopt, {}); },
             "not initialised"},
            {"activation first", [&] { fb.ActivateApp(); }, "not initialised"},
            {"no app id", [&] { fb.Init("", {}); }, "no app id"},
            {"the start", [&] { fb.Init("1402", {}); }, "accepted"},
            {"a second start", [&] { fb.Init("1402", {}); }, "already initialised"},
            {"activation", [&] { fb.ActivateApp(); }, "accepted"},
            {"string and number values",
             [&] {
                 fb.LogAppEvent("level_started", 2.0f,
                                {{"level", 1}, {"ratio", 0.5f}, {"name", std::string("a")}});
             },
             "accepted"},
            {"a name of 40 with - and space",
             [&] { fb.LogAppEvent(name40.substr(0, 37) + "- x", std::nullopt, {}); }, "accepted"},
            {"a leading underscore", [&] { fb.LogAppEvent("_custom", std::nullopt, {}); },
             "accepted"},
            {"a name of 41", [&] { fb.LogAppEvent(name40 + "n", std::nullopt, {}); },
             "event name must be"},
            {"a leading dash", [&] { fb.LogAppEvent("-level", std::nullopt, {}); },
             "event name must be"},
            {"a dot", [&] { fb.LogAppEvent("level.started", std::nullopt, {}); },
             "event name must be"},
            {"an empty name", [&] { fb.LogAppEvent("", std::nullopt, {}); }, "event name must be"},
            {"a bad key",
             [&] {
                 fb.LogAppEvent("e", std::nullopt, {{"bad key!", 1}});
             },
             "parameter key \"bad key!\""},
            {"a boolean value",
             [&] {
                 fb.LogAppEvent("e", std::nullopt, {{"tutorial_step", true}});
             },
             "parameter \"tutorial_step\" must be a string or a number"},
            {"26 parameters", [&] { fb.LogAppEvent("e", std::nullopt, many); },
             "more than 25 parameters"},
        });
    int activations = 0;
    FacebookStandIn fresh;
    // Uses a second object because the first was given an empty callback. The count is read
    // straight after Init with no other call between, so the callback has to run before Init
    // returns.
    fresh.Init("1402", [&] { ++activations; });
    EXPECT_EQ(activations, 1) << "the completion callback runs once the SDK is ready";
}

TEST(AdjustStandIn, StartsOnceWithATwelveCharacterTokenAndAKnownEnvironment) {
    AdjustStandIn adjust;
    const auto config = [](std::string token, std::string environment) {
        AdjustConfig c;
        c.AppToken = std::move(token);
        c.Environment = std::move(environment);
        return c;
    };
    // Both refused starts must leave the object unstarted for the third row to pass. The last row
    // has a valid token and environment, so being a second start is the only reason left to refuse
    // it.
    ExpectOutcomes(
        adjust.Log(),
        {
            {"a short token", [&] { adjust.Start(config("abc", "production")); },
             "app token must be 12 characters, not 3"},
            {"an unknown environment", [&] { adjust.Start(config("q4z7ke2d9w1s", "staging")); },
             "environment must be sandbox or production"},
            {"production", [&] { adjust.Start(config("q4z7ke2d9w1s", "production")); }, "accepted"},
            {"a second start", [&] { adjust.Start(config("q4z7ke2d9w1s", "sandbox")); },
             "already started"},
        });
    // The refused second start must not undo the first one.
    EXPECT_TRUE(adjust.IsStarted());
    for (const std::string& line : adjust.Log().Lines()) {
        EXPECT_EQ(line.find("q4z7"), std::string::npos) << "the token is never recorded: " << line;
    }
}

TEST(JsonLineWriter, WritesOneParsableLineWhateverTheText) {
    // A raw line break would split the record in two, and JSON allows neither a bare quote nor a
    // bare control character such as the bell inside a string, so each of these has to be escaped
    // and still come back unchanged.
    const std::string awkward = "quote \" backslash \\ newline \n tab \t bell \x07";
    // JSON has no NaN, so null is expected in its place, as it is for a parameter without a value.
    // One third has no exact decimal form and comes back equal only if enough digits are written.
    const std::string line = JsonLineWriter()
                                 .Text("text", awkward)
                                 .Number("nan", std::nanf(""))
                                 .Number("third", 1.0f / 3.0f)
                                 .Params("params", {{"i", 1}, {"b", false}, {"none", {}}})
                                 .TextList("list", {"a", "b"})
                                 .Finished();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const json parsed = json::parse(line);
    EXPECT_EQ(parsed["text"], awkward);
    EXPECT_TRUE(parsed["nan"].is_null());
    EXPECT_EQ(parsed["third"].get<float>(), 1.0f / 3.0f) << "a float comes back exactly";
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(parsed["params"], (json{{"i", 1}, {"b", false}, {"none", nullptr}}));
    EXPECT_EQ(parsed["list"], (json{"a", "b"}));
}

}  // namespace
