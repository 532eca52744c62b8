#pragma once
// The back-end of the publisher's analytics suite: the four level events with the attempt
// number, a skipped level as a general event, the game's start; nothing else.
#include "platform/scene/Component.h"
#include "services/analytics/IAnalytics.h"

class CZephAnayticsSuiteImplementor : public platform::Component, public IAnalytics {
public:
    // The attempt number of a level event: the integer under "attemptcount", else 1.
    static int AttemptNumberOf(const CAnalyticsData& additional_data);

    bool GetIsReady() override { return true; }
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
    void LogAppLaunched(int level, int real_level) override;
};
