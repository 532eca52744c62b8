/*
 * Forwards level events and the game start to the current ZephAnalyticsApi, with each SDK call
 * wrapped in CAnalyticsCallGuard::Run. Start, completion, failure and restart share one event
 * builder, while a skip sends a parameter list. The real level is dropped throughout, and no state
 * is kept between calls.
 */
#include "services/analytics/CZephAnayticsSuiteImplementor.h"

#include "platform/sdk/analytics/ZephAnalyticsApi.h"
#include "services/analytics/CAnalyticsCallGuard.h"
#include "services/analytics/CAnalyticsEventCommonParamName.h"
#include "services/analytics/CAnalyticsEventNames.h"

using platform::ZephAnalyticsApi;
using platform::ZephLevelEvent;
using P = CAnalyticsEventCommonParamName;

namespace {

constexpr const char* BackEnd = "CZephAnayticsSuiteImplementor";

// Level, attempt and score; the reward, collections and mission stay absent, and the suite
// gets a map of its own, empty.
ZephLevelEvent LevelEventOf(int level, int score, const CAnalyticsData& additional_data) {
    ZephLevelEvent event;
    event.Level = level;
    event.AttemptNum = CZephAnayticsSuiteImplementor::AttemptNumberOf(additional_data);
    event.Score = score;
    return event;
}

}  // namespace

// The first entry that has both the right name and an int wins. std::get_if yields null for
// another type, so such an entry is passed over and the search goes on: a string "2" followed by
// an int 4, both under the attempt name, gives 4. Empty data gives 1.
int CZephAnayticsSuiteImplementor::AttemptNumberOf(const CAnalyticsData& additional_data) {
    for (const platform::SdkParam& entry : additional_data) {
        if (entry.Name != P::AttemptCount) continue;
        if (const int* attempt = std::get_if<int>(&entry.Value)) return *attempt;
    }
    return 1;
}

// The event is built inside the lambda, so reading the additional data also runs under the guard.
// The captures are references, so the lambda must not outlive this call.
void CZephAnayticsSuiteImplementor::LevelStarted(int level, int score, int /*real_level*/,
                                                 CAnalyticsData& additional_data) {
    CAnalyticsCallGuard::Run(BackEnd, "LevelStart", [&] {
        ZephAnalyticsApi::Current().LevelStart(LevelEventOf(level, score, additional_data));
    });
}

void CZephAnayticsSuiteImplementor::LevelComplete(int level, int score, int /*real_level*/,
                                                  CAnalyticsData& additional_data) {
    CAnalyticsCallGuard::Run(BackEnd, "LevelComplete", [&] {
        ZephAnalyticsApi::Current().LevelComplete(LevelEventOf(level, score, additional_data));
    });
}

// The label given to the guard names the SDK operation, LevelFail, and not this method.
void CZephAnayticsSuiteImplementor::LevelFailed(int level, int score, int /*real_level*/,
                                                CAnalyticsData& additional_data) {
    CAnalyticsCallGuard::Run(BackEnd, "LevelFail", [&] {
        ZephAnalyticsApi::Current().LevelFail(LevelEventOf(level, score, additional_data));
    });
}

void CZephAnayticsSuiteImplementor::LevelRestarted(int level, int score, int /*real_level*/,
                                                   CAnalyticsData& additional_data) {
    CAnalyticsCallGuard::Run(BackEnd, "LevelRestart", [&] {
        ZephAnalyticsApi::Current().LevelRestart(LevelEventOf(level, score, additional_data));
    });
}

// Level, score and attempt travel as named parameters here, not as a ZephLevelEvent. The attempt
// is always present, because AttemptNumberOf falls back to 1.
void CZephAnayticsSuiteImplementor::LevelSkipped(int level, int score, int /*real_level*/,
                                                 CAnalyticsData& additional_data) {
    CAnalyticsCallGuard::Run(BackEnd, "LogEvent", [&] {
        const platform::SdkParams parameters = {
            {P::Level, level},
            {P::Score, score},
            {P::AttemptCount, AttemptNumberOf(additional_data)}};
        ZephAnalyticsApi::Current().LogEvent(CAnalyticsEventNames::LevelSkipped, false, parameters);
    });
}

void CZephAnayticsSuiteImplementor::LogAppLaunched(int /*level*/, int /*real_level*/) {
    CAnalyticsCallGuard::Run(BackEnd, "GameStart", [] { ZephAnalyticsApi::Current().GameStart(); });
}
