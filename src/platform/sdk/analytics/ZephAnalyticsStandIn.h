#pragma once
// The publisher's analytics suite without the network: every call is recorded
// (platform/sdk/analytics/SdkCallLog); only an event name the suite cannot file (empty) is
// rejected.
#include "platform/sdk/analytics/SdkCallLog.h"
#include "platform/sdk/analytics/ZephAnalyticsApi.h"

namespace platform {

class ZephAnalyticsStandIn : public ZephAnalyticsApi {
public:
    static ZephAnalyticsStandIn& Shared();

    void GameStart() override;
    void LevelStart(const ZephLevelEvent& event) override { Level("LevelStart", event); }
    void LevelComplete(const ZephLevelEvent& event) override { Level("LevelComplete", event); }
    void LevelFail(const ZephLevelEvent& event) override { Level("LevelFail", event); }
    void LevelRestart(const ZephLevelEvent& event) override { Level("LevelRestart", event); }
    void LogEvent(const std::string& event_name, bool is_ua_event,
                  const SdkParams& parameters) override;

    const SdkCallLog& Log() const { return log_; }
    void Reset() { log_.Clear(); }

private:
    void Level(const char* call, const ZephLevelEvent& event);

    SdkCallLog log_{"zephanalytics"};
};

}  // namespace platform
