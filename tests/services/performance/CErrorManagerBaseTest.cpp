/*
 * Checks the list of level fail reasons and the debug log helpers. The error manager keeps the ten
 * newest reasons with their times, hands them to analytics oldest first, and empties the list
 * whether or not analytics is there to take them. The log test follows messages through CError and
 * CLog and their on/off switch.
 */
#include "services/performance/CErrorManagerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/performance/CError.h"
#include "services/performance/CLog.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

namespace {

// Stands in for the real analytics by overriding the call that receives a reason. The test never
// passes it to the error manager; creating it in the world is enough.
class RecordingAnalytics : public CAnalyticsManager {
public:
    void LogFailReason(int fail_reason, float fail_time_sec) override {
        Reasons.emplace_back(fail_reason, fail_time_sec);
    }
    std::vector<std::pair<int, float>> Reasons;
};

TEST(ErrorManager, KeepsTheNewestReasonsAndSendsThemInOrder) {
    platform::World world(testsupport::FixedFrames(0.5));
    auto& analytics = world.CreateObject("Analytics").AddComponent<RecordingAnalytics>();
    auto& errors = world.CreateObject("Errors").AddComponent<CErrorManagerBase>();
    EXPECT_EQ(CErrorManagerBase::Instance.Get(), &errors);
    EXPECT_TRUE(errors.GetSceneObject().IsDontDestroyOnLoad());

    for (int reason = 1; reason <= 10; ++reason) {
        errors.AddLevelFailReason(reason, static_cast<float>(reason) * 0.1f);
    }
    world.Frame();
    world.Frame();
    errors.AddLevelFailReason(11);  // with the unscaled time: 1 s
    ASSERT_EQ(errors.FailReasons.size(), 10u);
    // Ten reasons fill the list, so adding 11 pushes out reason 1 and leaves 2 at the front.
    EXPECT_EQ(errors.FailReasons.front().FailReason, 2);

    errors.SendFailReasonsToAnalyticsAndResetFailReasonList();
    ASSERT_EQ(analytics.Reasons.size(), 10u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(analytics.Reasons[i].first, static_cast<int>(i) + 2);
        EXPECT_FLOAT_EQ(analytics.Reasons[i].second, static_cast<float>(i + 2) * 0.1f);
    }
    // Two frames of 0.5 s give exactly 1, so an exact comparison works here; the multiples of 0.1
    // above need a tolerance.
    EXPECT_EQ(analytics.Reasons[9], (std::pair<int, float>(11, 1.0f)));
    EXPECT_TRUE(errors.FailReasons.empty());

    // Without analytics the reasons are dropped all the same.
    world.Destroy(analytics.GetSceneObject());
    world.Frame();
    errors.AddLevelFailReason(12, 3.0f);
    errors.SendFailReasonsToAnalyticsAndResetFailReasonList();
    EXPECT_TRUE(errors.FailReasons.empty());
}

TEST(ErrorLog, ReportsGoToTheDebugLogAndCLogCanBeSwitchedOff) {
    testsupport::LogCapture log;
    // The switch is global to the process, so its state is put back at the end for the tests that
    // follow.
    const bool was_on = platform::Log::IsEnabled();
    platform::Log::SetEnabled(true);
    CError::GetInstance().ReportError(7);
    CError::GetInstance().ReportError("bad-file");
    CError::GetInstance().LogError("Clamp Entry Not Found");
    CError::GetInstance().Log("through CLog");
    CLog::GetInstance().SetLogEn(false);
    CError::GetInstance().Log("not written");
    CLog::GetInstance().Log("not written");
    CLog::GetInstance().SetLogEn(true);
    platform::Log::SetEnabled(was_on);

    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Error: 7", "Error: bad-file",
                                                   "Clamp Entry Not Found", "through CLog"}));
    // Only LogError writes at error level; the two ReportError lines are ordinary ones despite
    // their "Error: " prefix.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Clamp Entry Not Found"});
}

}  // namespace
