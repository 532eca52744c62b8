#pragma once
// The publisher's analytics suite as the game calls it: the game's start, the four level events
// and a general event with a parameter map. A level event's optional arguments are absent
// unless given. The installed implementation is the recording stand-in unless a test installs
// another.
#include <optional>
#include <string>

#include "platform/sdk/analytics/SdkValue.h"

namespace platform {

struct ZephLevelEvent {
    int Level = 0;
    int AttemptNum = 1;
    std::optional<int> Score;
    std::optional<int> Reward;  // LevelComplete only
    std::optional<std::string> LevelCollection1;
    std::optional<std::string> LevelCollection2;
    std::optional<std::string> MissionType;
    std::optional<std::string> MissionName;
    SdkParams AdditionalData;
};

class ZephAnalyticsApi {
public:
    virtual ~ZephAnalyticsApi() = default;

    virtual void GameStart() = 0;
    virtual void LevelStart(const ZephLevelEvent& event) = 0;
    virtual void LevelComplete(const ZephLevelEvent& event) = 0;
    virtual void LevelFail(const ZephLevelEvent& event) = 0;
    virtual void LevelRestart(const ZephLevelEvent& event) = 0;
    virtual void LogEvent(const std::string& event_name, bool is_ua_event,
                          const SdkParams& parameters) = 0;

    // The implementation in use; null puts the recording stand-in back.
    static ZephAnalyticsApi& Current();
    static void Install(ZephAnalyticsApi* api);
};

}  // namespace platform
