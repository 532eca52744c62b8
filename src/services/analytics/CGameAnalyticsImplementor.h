/*
 * Declares one analytics back-end that is reached from three sides: the scene drives its lifecycle
 * and hands it a field reader, the IAnalytics overrides bring in game events, and UpdateObserver
 * takes observer notifications. The private members at the end are shared senders with narrower
 * parameter lists than the public calls, so an override has to select and reorder its arguments
 * before it hands them on. Readiness is a single flag that starts out false.
 */
#pragma once
// The GameAnalytics back-end: progression events for the level start, completion and failure,
// ad events for what the ads manager reports, and a design event (an id of the event name and
// its name_value segments joined by ":") for everything else it takes. The SDK is initialised at
// creation with the keys and custom-dimension values of the scene; the remote configuration's
// experiment name becomes all three custom dimensions.
#include <optional>
#include <string>
#include <vector>

#include "app/subjects/IObserver.h"
#include "platform/scene/Component.h"
#include "platform/sdk/analytics/GameAnalyticsApi.h"
#include "services/analytics/IAnalytics.h"

// LogGeneralEvent is the one IAnalytics operation not overridden here, so such a call ends in the
// base class's empty body and sends nothing from this back-end.
class CGameAnalyticsImplementor : public platform::Component, public IAnalytics, public IObserver {
public:
    // The design-event id of `event_name` and its (name, value) segments: a segment with an empty
    // name is left out, with its ":".
    struct SSegment {
        // A view that owns no characters: the text behind it must outlive the DesignEventId call.
        // Value owns its string, so a number converted on the spot can be moved or copied in.
        std::string_view Name;
        std::string Value;
    };
    // Static, so it needs no instance. By the rule above, "shop" with the segments ("level", "3"),
    // ("", "x") and ("stage", "2") gives "shop:level_3:stage_2".
    static std::string DesignEventId(std::string_view event_name,
                                     std::initializer_list<SSegment> segments);
    // Bridges the game's ad type and the SDK's one; AdEvent takes only the latter, while AdDesign
    // keeps the game's type.
    static platform::GAAdType GAAdTypeOf(EAdType ad_type);

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void UpdateObserver(CObserverArgs* obj) override;

    // The base version answers true; this one ties the answer to the flag, so the back-end does
    // not count as ready from construction.
    bool GetIsReady() override { return IsInit; }
    // Progression has no parameter for additional_data, so nothing in it can reach a progression
    // event through that helper.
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
    void OnStageComplete(int level, int stage, int score, int real_level) override;
    void OnStageStart(int level, int stage, int score, int real_level) override;
    // Five ints in a row: fail_param stands between stage and score, and a swapped pair would
    // still compile.
    void OnStageFailed(int level, int stage, int fail_param, int score, int real_level) override;
    void UpdagradePurchased(const std::string& upgrade_name, int upgrade_level, int cost) override;
    void ContentUnlocked(const std::string& content_name, int unlock_number) override;
    void TutorialComplete(const std::string& tutorial_id, int tutorial_step) override;
    void HighScoreAchived(int level, int score, int real_level) override;
    void RoundStarted(int round, int wins, int loses) override;
    void RoundComplete(int round, int wins, int loses) override;
    void LogFailReason(int level, int fail_reason, float fail_time_sec, int stage,
                       int real_level) override;
    // The ad calls take real_level directly after level, whereas the level and stage calls above
    // take it last. Both are ints, so the compiler does not catch a mix-up.
    void RequestAdDisplay(int level, int real_level, EAdType ad_type,
                          const std::string& placement_id,
                          float time_since_from_level_load) override;
    void LogAdDiplayed(int level, int real_level, EAdType ad_type, const std::string& placement_id,
                       float time_since_from_level_load) override;
    void LogAdClosed(int level, int real_level, EAdType ad_type, const std::string& placement_id,
                     float time_since_from_level_load) override;
    void LogAdClicked(int level, int real_level, EAdType ad_type, const std::string& placement_id,
                      float time_since_from_level_load) override;
    void LogAdFailed(int level, int real_level, EAdType ad_type, const std::string& placement_id,
                     float time_since_from_level_load) override;
    void LogRewardFromRewardedAd(int level, int real_level, int item_type,
                                 const std::string& placement_id, int reward,
                                 float time_since_from_level_load) override;
    void LogButtonClick(int level, int real_level, int stage, const std::string& button_name,
                        float time_since_from_level_load) override;
    void LogCheckPoint(int level, int real_level, int stage, const std::string& checkpoint,
                       float time_since_from_level_load) override;
    void LogSystemStatus(int level, int real_level, int stage, int app_state,
                         float time_since_from_level_load) override;
    void LogException(int level, int real_level, int stage, const std::string& log,
                      float time_since_from_level_load) override;
    // Here real_level comes last again. Implicit conversions to bool and float let wrongly ordered
    // arguments compile, so check the order at each call.
    void LogPlayTime(int level, bool is_win, float level_play_time_sec, int real_level) override;
    void LogUpgrade(int level, int real_level, const std::string& item_name,
                    float current_val) override;
    void LogSpecialLevelPlay(int level, int real_level, const std::string& level_name) override;
    void LogScreenVisit(int level, int real_level, const std::string& screen_name,
                        const std::string& from_screen) override;
    void LogItemPurchaseWithInGameCurrency(int level, int real_level, const std::string& item_name,
                                           int coin) override;
    void LogItemPurchaseWithRewardedAd(int level, int real_level,
                                       const std::string& item_name) override;
    // There are always four name and value pairs; a caller with fewer passes empty names for the
    // rest, which matches the empty-name rule of DesignEventId.
    void LogGeneralDesingEvent(const std::string& event_name, float event_value,
                               const std::string& param1_name, const std::string& param1_value,
                               const std::string& param2_name, const std::string& param2_value,
                               const std::string& param3_name, const std::string& param3_value,
                               const std::string& param4_name,
                               const std::string& param4_value) override;
    // Takes event_value before the level numbers and has room for one pair only.
    void LogGeneralDesignEventLevelAware(const std::string& event_name, float event_value,
                                         int level, int real_level, int stage,
                                         const std::string& param1_name,
                                         const std::string& param1_value) override;
    void LogIngameCurrency(int level, int real_level, int val) override;
    // This and the next three calls have the same parameters, which are also those of Touch, so
    // only the event name tells them apart there.
    void LogGamePlayScreenTouchStart(int level, int real_level, int zone) override;
    void LogGamePlayScreenTouchEnd(int level, int real_level, int zone) override;
    void LogMainMenuScreenTouchStart(int level, int real_level, int zone) override;
    void LogMainMenuScreenTouchEnd(int level, int real_level, int zone) override;
    void LogAppLaunched(int level, int real_level) override;
    void LogLevelLoaded(int level, int real_level) override;
    // The three classes share one enum type and come in the order average, minimum, maximum; the
    // compiler cannot notice a swap.
    void LogFPS(int level, int real_level, float average_fps, EFPSClass ave_fps_class,
                EFPSClass min_fps_class, EFPSClass max_fps_class) override;
    void LogSpecialLevelStart(int level, int real_level,
                              const std::string& special_level_name) override;
    void LogAppReviewDisplay(int level, int real_level) override;
    void LogAppState(int level, int real_level, const std::string& app_state) override;

    // This is what GetIsReady returns, with no question put to the SDK itself.
    bool IsInit = false;
    // Per scene: the first progression level, and the SDK's keys and custom-dimension values.
    std::string GAWorld = "world01";
    std::string GameKey;
    std::string SecretKey;
    // GameAnalytics takes the allowed values of each custom dimension before it is initialised and
    // does not accept others later. An experiment name meant for all three dimensions therefore
    // has to be in all three lists.
    std::vector<std::string> CustomDimensions01;
    std::vector<std::string> CustomDimensions02;
    std::vector<std::string> CustomDimensions03;

private:
    // The order differs from the public level calls: real_level comes before score.
    // LevelStarted(3, 250, 7) has to become Progression(status, 3, 7, 250); passing the arguments
    // straight through would compile and exchange score and real level.
    void Progression(platform::GAProgressionStatus status, int level, int real_level, int score);
    // An empty optional means an event without a value, which is different from a value of 0.
    void Design(const std::string& event_id, std::optional<float> value);
    // The value has no default, so each caller must state std::nullopt when there is none.
    void LevelDesign(const char* event_name, int level, int real_level, std::optional<float> value);
    // Has no place for level or time; an ad report that needs those has to use AdDesign.
    void AdEvent(platform::GAAdAction action, platform::GAAdType type,
                 const std::string& placement_id);
    void AdDesign(const char* event_name, int level, int real_level, EAdType ad_type,
                  const std::string& placement_id, float time_since_from_level_load);
    void Touch(const char* event_name, int level, int real_level, int zone);
    void InitializeSdk();

    // Kept apart from IsInit, because being subscribed and having a ready SDK are separate states.
    bool subscribed_ = false;
};
