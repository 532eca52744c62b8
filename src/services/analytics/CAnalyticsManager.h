#pragma once
// The analytics fan-out. Until its back-ends are built every report is accepted and dropped;
// callers reach it through AnalyticsManagerInstance and skip it when there is none.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CAnalyticsManager : public platform::Component {
public:
    static inline platform::Ref<CAnalyticsManager> AnalyticsManagerInstance;

    void Awake() override { AnalyticsManagerInstance = platform::Ref<CAnalyticsManager>(this); }

    virtual void OnLevelStarted() {}
    virtual void OnLevelRestarted() {}
    virtual void OnLevelSkipped() {}
    virtual void OnLevelFailed() {}
    virtual void OnLevelCompleted() {}
    virtual void LogPlayTime(bool /*is_win*/, float /*level_play_time_sec*/) {}
    virtual void LogFailReason(int /*fail_reason*/, float /*fail_time_sec*/) {}
    virtual void LogSystemStatus(int /*app_state*/) {}
    virtual void LogButtonClick(const std::string& /*button_name*/) {}
    virtual void LogIngameCurrency(int /*val*/) {}
    virtual void LogGamePlayScreenTouchStart(int /*zone*/) {}
    virtual void LogGamePlayScreenTouchEnd(int /*zone*/) {}
    virtual void LogMainMenuScreenTouchStart(int /*zone*/) {}
    virtual void LogMainMenuScreenTouchEnd(int /*zone*/) {}
    virtual void LogAppLaunched() {}
    virtual void LogLevelLoaded() {}
    virtual void LogSpecialLevelStart(const std::string& /*special_level_name*/) {}
    virtual void LogAppReviewDisplay() {}
    virtual void LogScreenVisit(const std::string& /*screen*/, const std::string& /*from_screen*/) {
    }
    virtual int GetSceenTouchZone(platform::Vec3 /*mouse_pos*/) { return 0; }
};
