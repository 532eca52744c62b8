// The SDK stand-ins' call logs that a native run leaves in its data folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "main/Application.h"
#include "platform/host/ExitCode.h"
#include "platform/sdk/analytics/AdjustStandIn.h"
#include "platform/sdk/analytics/FacebookStandIn.h"
#include "platform/sdk/analytics/GameAnalyticsStandIn.h"
#include "platform/sdk/analytics/ZephAnalyticsStandIn.h"
#include "scenarios/GameSession.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// The file is read whole and then split. getline drops the newline, so a newline at the end of the
// text adds no empty last entry, and an empty text gives an empty list. The check on the other
// SDKs' files below uses that to tell that calls were written.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::istringstream text(testsupport::ReadFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// One run as a process would make it: the SDKs start fresh, the data folder stays.
void RunOnce(const CommandLineOptions& options) {
    platform::GameAnalyticsStandIn::Shared().Reset();
    platform::FacebookStandIn::Shared().Reset();
    platform::AdjustStandIn::Shared().Reset();
    platform::ZephAnalyticsStandIn::Shared().Reset();
    ASSERT_EQ(Application::Run(options), platform::ExitCode::Ok);
}

TEST(AnalyticsCallFiles, AShortRunWritesOneParsableLinePerCallAndTheNextRunAppends) {
    testsupport::LogCapture quiet;
    scenario::ContentCopy content;
    CommandLineOptions options = content.BotOptions(1);
    const std::filesystem::path folder = content.Data() / "analytics";

    RunOnce(options);
    const std::vector<std::string> first = LinesOf(folder / "gameanalytics.jsonl");
    std::set<std::string> calls;
    for (const std::string& line : first) {
        const nlohmann::json call = nlohmann::json::parse(line);
        EXPECT_EQ(call["status"], "accepted") << line;
        // The key is the call's name plus the eventId of its arguments, or their status when there
        // is no eventId, or nothing after the space when both are absent. A progression call whose
        // args hold the status "Start" becomes "NewProgressionEvent Start"; that status is not the
        // outer one compared with "accepted" above.
        calls.insert(call["call"].get<std::string>() + " " +
                     call["args"].value("eventId", call["args"].value("status", "")));
    }
    for (const char* expected : {"NewDesignEvent applaunched:level_1:reallevel_1",
                                 "NewDesignEvent levelloaded:level_1:reallevel_1",
                                 "NewProgressionEvent Start", "NewProgressionEvent Complete"}) {
        // The keys are in a set, so the count is 0 or 1: this asks whether the call was made, not
        // how often.
        EXPECT_EQ(calls.count(expected), 1u) << expected;
    }
    for (const char* sdk : {"facebook", "adjust", "zephanalytics"}) {
        EXPECT_FALSE(LinesOf(folder / (std::string(sdk) + ".jsonl")).empty()) << sdk;
    }

    RunOnce(options);
    const std::vector<std::string> both = LinesOf(folder / "gameanalytics.jsonl");
    // This has to stop the test on failure, because the next check steps first.size() lines into
    // the second list and would run past its end if that were shorter.
    ASSERT_GT(both.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(both.begin(), both.begin() + first.size()), first)
        << "the second run goes on after the first one's lines";
}

}  // namespace
