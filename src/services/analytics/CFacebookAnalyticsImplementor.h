#pragma once
// The Facebook back-end: level, stage, round, tutorial, upgrade and unlock events as Facebook
// app events with up to three named parameters. Everything else is not sent to Facebook.
// Without an initialised SDK an event is dropped after the error line "FB Not Init".
#include <string>

#include "platform/scene/Component.h"
#include "services/analytics/IAnalytics.h"

class CFacebookAnalyticsImplementor : public platform::Component, public IAnalytics {
public:
    void LevelStarted(int level, int score, int real_level,
                      CAnalyticsData& additional_data) override;
    void LevelComplete(int level, int score, int real_level,
                       CAnalyticsData& additional_data) override;
    void LevelFailed(int level, int score, int real_level,
                     CAnalyticsData& additional_data) override;
    void LevelRestarted(int level, int score, int real_level,
                        CAnalyticsData& additional_data) override;
    void LevelSkipped(int level, int score, int real_level,
                      CAnalyticsData& additional_data) override;
    void HighScoreAchived(int level, int score, int real_level) override;
    void OnStageComplete(int level, int stage, int score, int real_level) override;
    void OnStageFailed(int level, int stage, int fail_param, int score, int real_level) override;
    void RoundStarted(int round, int wins, int loses) override;
    void RoundComplete(int round, int wins, int loses) override;
    void TutorialComplete(const std::string& tutorial_id, int tutorial_step) override;
    void UpdagradePurchased(const std::string& upgrade_name, int upgrade_level, int cost) override;
    void ContentUnlocked(const std::string& content_name, int unlock_number) override;
    // Every event goes out through here: the pairs with a name become the parameters.
    void LogGeneralEvent(const std::string& event_name, const std::string& param_name1,
                         const CAnalyticsValue& value1, const std::string& param_name2,
                         const CAnalyticsValue& value2, const std::string& param_name3,
                         const CAnalyticsValue& value3) override;

private:
    void LevelEvent(const char* event_name, int level, int score);
    void StageEvent(const char* event_name, int level, int stage, int score);
    void RoundEvent(const char* event_name, int round, int wins, int loses);
};
