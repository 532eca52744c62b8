/*
 * Sends game events to Facebook as app events. The level, stage and round methods pass through a
 * small helper that fixes the parameter names, the others call LogGeneralEvent directly, and that
 * method alone talks to the SDK. It fetches the SDK and tests its state anew for each event, so
 * nothing here is stored between calls.
 */
#include "services/analytics/CFacebookAnalyticsImplementor.h"

#include "platform/core/Log.h"
#include "platform/sdk/analytics/FacebookApi.h"
#include "services/analytics/CAnalyticsCallGuard.h"
#include "services/analytics/CGenericAnalyticsEventName.h"

using N = CGenericAnalyticsEventName;

void CFacebookAnalyticsImplementor::LogGeneralEvent(
    const std::string& event_name, const std::string& param_name1, const CAnalyticsValue& value1,
    const std::string& param_name2, const CAnalyticsValue& value2, const std::string& param_name3,
    const CAnalyticsValue& value3) {
    CAnalyticsCallGuard::Run("CFacebookAnalyticsImplementor", "LogAppEvent", [&] {
        platform::FacebookApi& sdk = platform::FacebookApi::Current();
        // Tested per event: one that arrives before the SDK is ready is not queued for later,
        // while those after it go through.
        if (!sdk.IsInitialized()) {
            platform::Log::Error("FB Not Init");
            return;
        }
        platform::SdkParams parameters;
        // An empty name marks an unused slot, and its value is then not looked at. The remaining
        // pairs keep their order, so a level event with an empty third name sends two parameters,
        // level then score.
        if (!param_name1.empty()) parameters.push_back({param_name1, value1});
        if (!param_name2.empty()) parameters.push_back({param_name2, value2});
        if (!param_name3.empty()) parameters.push_back({param_name3, value3});
        // The event carries no overall value; its numbers travel as named parameters instead.
        sdk.LogAppEvent(event_name, std::nullopt, parameters);
    });
}

void CFacebookAnalyticsImplementor::LevelEvent(const char* event_name, int level, int score) {
    // The empty name drops the third slot, so the default value beside it is just a filler.
    LogGeneralEvent(event_name, "level", level, "score", score, "", {});
}

void CFacebookAnalyticsImplementor::StageEvent(const char* event_name, int level, int stage,
                                               int score) {
    LogGeneralEvent(event_name, "level", level, "stage", stage, "score", score);
}

void CFacebookAnalyticsImplementor::RoundEvent(const char* event_name, int round, int wins,
                                               int loses) {
    LogGeneralEvent(event_name, "round", round, "wins", wins, "loses", loses);
}

// The real level and the additional data are not passed on, here and in the other level events;
// Facebook sees just level and score.
void CFacebookAnalyticsImplementor::LevelStarted(int level, int score, int /*real_level*/,
                                                 CAnalyticsData& /*additional_data*/) {
    LevelEvent(N::LevelStarted, level, score);
}

void CFacebookAnalyticsImplementor::LevelComplete(int level, int score, int /*real_level*/,
                                                  CAnalyticsData& /*additional_data*/) {
    LevelEvent(N::LevelComplete, level, score);
}

void CFacebookAnalyticsImplementor::LevelFailed(int level, int score, int /*real_level*/,
                                                CAnalyticsData& /*additional_data*/) {
    LevelEvent(N::LevelFailed, level, score);
}

void CFacebookAnalyticsImplementor::LevelRestarted(int level, int score, int /*real_level*/,
                                                   CAnalyticsData& /*additional_data*/) {
    LevelEvent(N::LevelRestarted, level, score);
}

void CFacebookAnalyticsImplementor::LevelSkipped(int level, int score, int /*real_level*/,
                                                 CAnalyticsData& /*additional_data*/) {
    LevelEvent(N::LevelSkipped, level, score);
}

void CFacebookAnalyticsImplementor::HighScoreAchived(int level, int score, int /*real_level*/) {
    LevelEvent(N::HighScoreAchived, level, score);
}

void CFacebookAnalyticsImplementor::OnStageComplete(int level, int stage, int score,
                                                    int /*real_level*/) {
    StageEvent(N::OnStageComplete, level, stage, score);
}

// The fail parameter stays behind because the three slots are already taken by level, stage and
// score.
void CFacebookAnalyticsImplementor::OnStageFailed(int level, int stage, int /*fail_param*/,
                                                  int score, int /*real_level*/) {
    StageEvent(N::OnStageFailed, level, stage, score);
}

void CFacebookAnalyticsImplementor::RoundStarted(int round, int wins, int loses) {
    RoundEvent(N::RoundStarted, round, wins, loses);
}

void CFacebookAnalyticsImplementor::RoundComplete(int round, int wins, int loses) {
    RoundEvent(N::RoundComplete, round, wins, loses);
}

void CFacebookAnalyticsImplementor::TutorialComplete(const std::string& tutorial_id,
                                                     int /*tutorial_step*/) {
    LogGeneralEvent(N::TutorialComplete, "tutorial_id", tutorial_id, "tutorial_step", true, "", {});
}

void CFacebookAnalyticsImplementor::UpdagradePurchased(const std::string& upgrade_name,
                                                       int upgrade_level, int cost) {
    LogGeneralEvent(N::UpdagradePurchased, "upgrade_name", upgrade_name, "upgrade_level",
                    upgrade_level, "cost", cost);
}

void CFacebookAnalyticsImplementor::ContentUnlocked(const std::string& content_name,
                                                    int unlock_number) {
    // The content name is itself the parameter name: "sword" with number 3 sends sword = 3. An
    // empty content name sends the event without parameters.
    LogGeneralEvent(N::ContentUnlocked, content_name, unlock_number, "", {}, "", {});
}
