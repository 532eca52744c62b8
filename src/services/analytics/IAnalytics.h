#pragma once
// An analytics back-end: what the analytics manager sends to each outside analytics service.
// Every operation returns quietly unless the back-end supports it, so a back-end overrides only
// what its service takes; none may let anything escape to the manager's caller.
#include <string>

#include "platform/sdk/analytics/SdkValue.h"
#include "services/ads/EAdType.h"
#include "services/performance/EFPSClass.h"

// A level event's additional data: (name, value) pairs in order; a new one for every call.
using CAnalyticsData = platform::SdkParams;
using CAnalyticsValue = platform::SdkValue;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual bool GetIsReady() { return true; }
    virtual void LevelStarted(int /*level*/, int /*score*/, int /*real_level*/,
                              CAnalyticsData& /*additional_data*/) {}
    virtual void LevelRestarted(int /*level*/, int /*score*/, int /*real_level*/,
                                CAnalyticsData& /*additional_data*/) {}
    virtual void LevelSkipped(int /*level*/, int /*score*/, int /*real_level*/,
                              CAnalyticsData& /*additional_data*/) {}
    virtual void LevelFailed(int /*level*/, int /*score*/, int /*real_level*/,
                             CAnalyticsData& /*additional_data*/) {}
    virtual void LevelComplete(int /*level*/, int /*score*/, int /*real_level*/,
                               CAnalyticsData& /*additional_data*/) {}
    virtual void OnStageComplete(int /*level*/, int /*stage*/, int /*score*/, int /*real_level*/) {}
    virtual void OnStageStart(int /*level*/, int /*stage*/, int /*score*/, int /*real_level*/) {}
    virtual void OnStageFailed(int /*level*/, int /*stage*/, int /*fail_param*/, int /*score*/,
                               int /*real_level*/) {}
    virtual void UpdagradePurchased(const std::string& /*upgrade_name*/, int /*upgrade_level*/,
                                    int /*cost*/) {}
    virtual void ContentUnlocked(const std::string& /*content_name*/, int /*unlock_number*/) {}
    virtual void TutorialComplete(const std::string& /*tutorial_id*/, int /*tutorial_step*/) {}
    virtual void HighScoreAchived(int /*level*/, int /*score*/, int /*real_level*/) {}
    virtual void RoundStarted(int /*round*/, int /*wins*/, int /*loses*/) {}
    virtual void RoundComplete(int /*round*/, int /*wins*/, int /*loses*/) {}
    virtual void LogGeneralEvent(const std::string& /*event_name*/,
                                 const std::string& /*param_name1*/,
                                 const CAnalyticsValue& /*value1*/,
                                 const std::string& /*param_name2*/,
                                 const CAnalyticsValue& /*value2*/,
                                 const std::string& /*param_name3*/,
                                 const CAnalyticsValue& /*value3*/) {}
    virtual void LogFailReason(int /*level*/, int /*fail_reason*/, float /*fail_time_sec*/,
                               int /*stage*/, int /*real_level*/) {}
    virtual void RequestAdDisplay(int /*level*/, int /*real_level*/, EAdType /*ad_type*/,
                                  const std::string& /*placement_id*/,
                                  float /*time_since_from_level_load*/) {}
    virtual void LogAdDiplayed(int /*level*/, int /*real_level*/, EAdType /*ad_type*/,
                               const std::string& /*placement_id*/,
                               float /*time_since_from_level_load*/) {}
    virtual void LogAdClosed(int /*level*/, int /*real_level*/, EAdType /*ad_type*/,
                             const std::string& /*placement_id*/,
                             float /*time_since_from_level_load*/) {}
    virtual void LogAdClicked(int /*level*/, int /*real_level*/, EAdType /*ad_type*/,
                              const std::string& /*placement_id*/,
                              float /*time_since_from_level_load*/) {}
    virtual void LogAdFailed(int /*level*/, int /*real_level*/, EAdType /*ad_type*/,
                             const std::string& /*placement_id*/,
                             float /*time_since_from_level_load*/) {}
    virtual void LogRewardFromRewardedAd(int /*level*/, int /*real_level*/, int /*item_type*/,
                                         const std::string& /*placement_id*/, int /*reward*/,
                                         float /*time_since_from_level_load*/) {}
    virtual void LogButtonClick(int /*level*/, int /*real_level*/, int /*stage*/,
                                const std::string& /*button_name*/,
                                float /*time_since_from_level_load*/) {}
    virtual void LogCheckPoint(int /*level*/, int /*real_level*/, int /*stage*/,
                               const std::string& /*checkpoint*/,
                               float /*time_since_from_level_load*/) {}
    virtual void LogSystemStatus(int /*level*/, int /*real_level*/, int /*stage*/,
                                 int /*app_state*/, float /*time_since_from_level_load*/) {}
    virtual void LogException(int /*level*/, int /*real_level*/, int /*stage*/,
                              const std::string& /*log*/, float /*time_since_from_level_load*/) {}
    virtual void LogPlayTime(int /*level*/, bool /*is_win*/, float /*level_play_time_sec*/,
                             int /*real_level*/) {}
    virtual void LogUpgrade(int /*level*/, int /*real_level*/, const std::string& /*item_name*/,
                            float /*current_val*/) {}
    virtual void LogSpecialLevelPlay(int /*level*/, int /*real_level*/,
                                     const std::string& /*level_name*/) {}
    virtual void LogScreenVisit(int /*level*/, int /*real_level*/,
                                const std::string& /*screen_name*/,
                                const std::string& /*from_screen*/) {}
    virtual void LogItemPurchaseWithInGameCurrency(int /*level*/, int /*real_level*/,
                                                   const std::string& /*item_name*/, int /*coin*/) {
    }
    virtual void LogItemPurchaseWithRewardedAd(int /*level*/, int /*real_level*/,
                                               const std::string& /*item_name*/) {}
    virtual void LogGeneralDesingEvent(
        const std::string& /*event_name*/, float /*event_value*/,
        const std::string& /*param1_name*/, const std::string& /*param1_value*/,
        const std::string& /*param2_name*/, const std::string& /*param2_value*/,
        const std::string& /*param3_name*/, const std::string& /*param3_value*/,
        const std::string& /*param4_name*/, const std::string& /*param4_value*/) {}
    virtual void LogGeneralDesignEventLevelAware(const std::string& /*event_name*/,
                                                 float /*event_value*/, int /*level*/,
                                                 int /*real_level*/, int /*stage*/,
                                                 const std::string& /*param1_name*/,
                                                 const std::string& /*param1_value*/) {}
    virtual void LogIngameCurrency(int /*level*/, int /*real_level*/, int /*val*/) {}
    virtual void LogGamePlayScreenTouchStart(int /*level*/, int /*real_level*/, int /*zone*/) {}
    virtual void LogGamePlayScreenTouchEnd(int /*level*/, int /*real_level*/, int /*zone*/) {}
    virtual void LogMainMenuScreenTouchStart(int /*level*/, int /*real_level*/, int /*zone*/) {}
    virtual void LogMainMenuScreenTouchEnd(int /*level*/, int /*real_level*/, int /*zone*/) {}
    virtual void LogAppLaunched(int /*level*/, int /*real_level*/) {}
    virtual void LogLevelLoaded(int /*level*/, int /*real_level*/) {}
    virtual void LogFPS(int /*level*/, int /*real_level*/, float /*average_fps*/,
                        EFPSClass /*ave_fps_class*/, EFPSClass /*min_fps_class*/,
                        EFPSClass /*max_fps_class*/) {}
    virtual void LogSpecialLevelStart(int /*level*/, int /*real_level*/,
                                      const std::string& /*special_level_name*/) {}
    virtual void LogAppReviewDisplay(int /*level*/, int /*real_level*/) {}
    virtual void LogAppState(int /*level*/, int /*real_level*/, const std::string& /*app_state*/) {}
};
