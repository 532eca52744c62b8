#pragma once
// The analytics fan-out: every report of the game goes through here and on, at once, to every
// back-end in list order, with the context each event carries (level, real level, stage, score,
// attempt count, time since the level was loaded) read again for each back-end. There is no
// queue and no readiness gate. After each back-end call one debug line says what was sent.
// Callers reach it through AnalyticsManagerInstance and skip it when there is none.
#include <string>
#include <vector>

#include "platform/core/FunctionRef.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/performance/EFPSClass.h"
#include "services/analytics/IAnalytics.h"

// The context values of one back-end call.
struct SAnalyticsContext {
    int Level = 0;
    int RealLevel = 0;
    int AttemptCount = 0;
    int Stage = -1;
    int Score = 0;
    float TimeSinceLevelLoadSec = 0.0f;
};
#include "services/ads/EAdType.h"

class CAnalyticsManager : public platform::Component {
public:
    static inline platform::Ref<CAnalyticsManager> AnalyticsManagerInstance;

    void ReadFields(platform::FieldReader& fields) override;
    // Becomes the instance and builds the back-end list, which stays as it is from then on.
    void Awake() override;

    virtual void OnLevelStarted();
    virtual void OnLevelRestarted();
    virtual void OnLevelSkipped();
    virtual void OnLevelFailed();
    virtual void OnLevelCompleted();
    virtual void LogPlayTime(bool is_win, float level_play_time_sec);
    virtual void OnStageStart(int stage);
    virtual void OnStageComplete(int stage);
    virtual void OnStageFailed(int stage, int fail_param);
    virtual void LogFailReason(int fail_reason, float fail_time_sec);
    virtual void LogAdRequest(EAdType ad_type, const std::string& placement_id);
    virtual void LogAdDiplayed(EAdType ad_type, const std::string& placement_id);
    virtual void LogAdClosed(EAdType ad_type, const std::string& placement_id);
    virtual void LogAdClicked(EAdType ad_type, const std::string& placement_id);
    virtual void LogAdFailed(EAdType ad_type, const std::string& placement_id);
    virtual void LogRewardFromRewardedAd(const std::string& placement_id, int reward);
    virtual void LogCheckPoint(const std::string& checkpoint_name);
    virtual void LogSystemStatus(int app_state);
    virtual void LogException(const std::string& exception_log);
    virtual void LogUpgrade(const std::string& item_name, float item_upgrade_value);
    virtual void LogSpecialLevelPlay(const std::string& special_level_name);
    virtual void LogScreenVisit(const std::string& screen, const std::string& from_screen);
    virtual void LogButtonClick(const std::string& button_name);
    virtual void LogItemPurchaseInGameCurrency(const std::string& item_name, int coin);
    virtual void LogItemPurchaseRewardedAd(const std::string& item_name);
    virtual void LogGeneralDesignEventLevelAware(const std::string& event_name, float event_value,
                                                 const std::string& param1_name,
                                                 const std::string& param1_val);
    virtual void LogIngameCurrency(int val);
    virtual void LogGamePlayScreenTouchStart(int zone);
    virtual void LogGamePlayScreenTouchEnd(int zone);
    virtual void LogMainMenuScreenTouchStart(int zone);
    virtual void LogMainMenuScreenTouchEnd(int zone);
    virtual void LogAppLaunched();
    virtual void LogLevelLoaded();
    virtual void LogFPS(float average_fps, EFPSClass ave_fps_class, EFPSClass min_fps_class,
                        EFPSClass max_fps_class);
    virtual void LogSpecialLevelStart(const std::string& special_level_name);
    virtual void LogAppReviewDisplay();
    // True when every back-end is ready (true for none); asks no further after one that is not.
    virtual bool GetIsReady();

    // The application's pause, focus and quit, reported as app states ("paused", "notpaused",
    // "focused", "unfocused", "quit").
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();

    // The zone of a pointer position in screen pixels (origin bottom-left): 1 to
    // ScreenTouchZoneRowCount along the bottom strip, counting up strip by strip; not clamped.
    virtual int GetSceenTouchZone(platform::Vec3 mouse_pos);

    // The context values as they are now.
    SAnalyticsContext ReadContext() const;

    // Per scene: the first back-end and the further ones, in order; empty entries are skipped.
    platform::Ref<platform::Component> AnalyticsProvider;
    std::vector<platform::Ref<platform::Component>> AdditionalAnalyticsProvider;
    int ScreenTouchZoneRowCount = 4;  // zones across the width
    int ScreenTouchZoneColCount = 6;  // zones along the height

    // The back-ends as built at creation, with the components they were resolved from.
    struct SBackEnd {
        platform::Ref<platform::Component> Holder;
        IAnalytics* Analytics = nullptr;
    };
    std::vector<SBackEnd> AnalyticsIFs;

private:
    void FanOut(const char* name,
                platform::FunctionRef<void(IAnalytics&, const SAnalyticsContext&)> send,
                platform::FunctionRef<std::string(const SAnalyticsContext&)> tail);
    void AddBackEnd(const platform::Ref<platform::Component>& holder, const char* field);
    void SendLevelStarted();
    void SendSpecialLevelPlayInSpecialScene();
    void AppStateLogger(const std::string& app_state);
};
